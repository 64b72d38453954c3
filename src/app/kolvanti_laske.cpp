// kolvanti-laske: the calculators from the command line, for scripting and checking answers.
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <iostream>

#include "app/cli.h"
#include "core/settings_store.h"
#include "ui/painting/scene_painter.h"

namespace {

// Text needs a GUI application; it is made on the offscreen platform, so the
// tool runs without a display, and only when a figure is written.
bool WriteSvg(const kolvanti::Scene& scene, const std::string& file)
{
    int argc = 3;
    char name[] = "kolvanti-laske", option[] = "-platform", platform[] = "offscreen";
    char* argv[] = {name, option, platform, nullptr};
    QGuiApplication app(argc, argv);
    QFile out(QString::fromStdString(file));
    return out.open(QIODevice::WriteOnly) &&
           out.write(kolvanti::SceneSvg(scene, QSize(480, 360), QGuiApplication::font())) > 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Only the C++ streams are used: a long --batch sheet need not go through stdio.
    std::ios::sync_with_stdio(false);
    kolvanti::CliDefaults defaults;
    defaults.format.decimalSign = QLocale::system().decimalPoint().toStdString();
    // A bad stored value falls back to degrees, as the windows do.
    defaults.angleUnit = kolvanti::SettingsStore().load().settings.angleUnit;
    defaults.writeSvg = WriteSvg;
    return kolvanti::RunCli(std::vector<std::string>(argv + 1, argv + argc), defaults, std::cin, std::cout, std::cerr);
}
