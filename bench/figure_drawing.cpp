// A calculation with its figure redrawn, as after a press of a calculate button:
// it has to fit in one 60 Hz frame (16 ms). Drawn at 200 % into an image the
// size of a page's figure frame.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "calculators/registry.h"
#include "calculators/run.h"
#include "ui/painting/scene_painter.h"

namespace kolvanti {
namespace {

void CalculateAndDraw(benchmark::State& state, const char* id, std::vector<std::pair<std::string, std::string>> fields)
{
    const Calculator& page = *FindCalculator(id);
    Inputs in;
    in.format = NumberFormat{","};
    for (const auto& [field, text] : fields) in.fields[field] = text;
    QImage image(QSize(860, 340) * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    const SceneColours colours = ColoursOf(QGuiApplication::palette());
    for (auto _ : state) {
        const Outcome out = RunCalculator(page, in);
        image.fill(Qt::transparent);
        QPainter p(&image);
        PaintScene(p, *out.figure, QRectF(0, 0, 860, 340), colours, QGuiApplication::font());
    }
}

BENCHMARK_CAPTURE(CalculateAndDraw, triangle, "frmKolmiot.cmdKulmanPuolittaja",
                  {{"txtKulmanPuolittajaYlin", "4"}, {"txtKulmanPuolittajaKeskimmainen", "3"},
                   {"txtKulmanPuolittajaAlin", "2"}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculateAndDraw, quadratic, "frmFunktiot.cmdToisenAsteenYhtalo",
                  {{"txtToisenAsteenYhtaloA", "1"}, {"txtToisenAsteenYhtaloB", "-5"}, {"txtToisenAsteenYhtaloC", "6"}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculateAndDraw, ellipse_tangents, "frmAnalyyttinenGeometria.cmdEllipsinTangentit",
                  {{"txtEllipsinTangentitA", "1"}, {"txtEllipsinTangentitB", "4"}, {"txtEllipsinTangentitC", "0"},
                   {"txtEllipsinTangentitD", "0"}, {"txtEllipsinTangentitE", "-4"}, {"txtEllipsinTangentitX", "0"},
                   {"txtEllipsinTangentitY", "2"}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculateAndDraw, polygon_of_720, "frmYmpyrat.cmdMonikulmioYmpyrat",
                  {{"txtMonikulmioYmpyratSivu", "1"}, {"txtMonikulmioYmpyratKulmat", "100000"}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolvanti

int main(int argc, char** argv)
{
    // Text needs a GUI application; the offscreen platform needs no display.
    int qtArgc = 3;
    char name[] = "figure_bench", option[] = "-platform", platform[] = "offscreen";
    char* qtArgv[] = {name, option, platform, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
