/*
 * Turns a scene into pixels in two stages. LayOutScene maps every path, angle arc and text into
 * the frame, using a LabelPlacer so that texts keep off each other, the dots and the lines.
 * PaintScene then draws that layout in a fixed order: grid and axes, clipped paths, arcs, dots,
 * and texts on top. The layout is computed again on every paint, measured with the painter's
 * device. SVG and PNG export call PaintScene with print colours on their own devices.
 */
#include "ui/painting/scene_painter.h"

#include "ui/painting/figure_text.h"
#include "ui/painting/label_placement.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace kolvanti {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Far outside the frame a curve only needs to leave it; huge coordinates
// would trouble the rasteriser.
QPointF Clamp(QPointF p)
{
    constexpr double kFar = 1e6;
    return {std::clamp(p.x(), -kFar, kFar), std::clamp(p.y(), -kFar, kFar)};
}

struct Mapper {
    SceneFit fit;
    QPointF origin;
    // The fit's mapping is relative to the frame; origin moves it to the frame's top left.
    QPointF operator()(Pt p) const
    {
        const Pt q = fit.map(p);
        return Clamp(QPointF(q.x, q.y) + origin);
    }
    // A model direction on screen, of unit length.
    QPointF direction(Pt d) const
    {
        // Model y points up and screen y down, hence the minus. A zero direction yields a null
        // point, which the placer reads as centred on the point.
        const double x = d.x * fit.sx, y = -d.y * fit.sy, length = std::hypot(x, y);
        return length > 0 ? QPointF(x / length, y / length) : QPointF(0, 0);
    }
};

// 1, 2 or 5 times a power of ten, near `raw`.
double NiceStep(double raw)
{
    // For example, raw 0.37 has power 0.1 and passes at 0.5, so the step is 0.5; raw 7 gives 10.
    // Zero, negative, NaN or infinite input gives 1.
    if (!(raw > 0) || !std::isfinite(raw)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (raw <= f * power) return f * power;
    return 10 * power;
}

QString TickText(double v, double step, const std::string& decimalSign)
{
    // Snaps rounding leftovers of the accumulated tick value to exactly zero.
    if (std::fabs(v) < step * 1e-6) v = 0;
    // The decimals come from the step's magnitude: step 0.5 gives floor(-0.30) = -1, so 1 decimal;
    // step 20 gives -1, clamped to 0. The 1e-9 guards against log10 of a power of ten landing just
    // below the integer.
    const int decimals = std::clamp(-int(std::floor(std::log10(step) + 1e-9)), 0, 10);
    // Values of a million or more, and nonzero values on steps below 1e-4, go to 4 significant
    // digits and through PowerOfTenText.
    QString text = (std::fabs(v) >= 1e6 || (step < 1e-4 && v != 0))
                       ? Q(PowerOfTenText(QString::number(v, 'g', 4).toStdString()))
                       : QString::number(v, 'f', decimals);
    // The decimal point becomes the scene's own sign, and a hyphen becomes the minus sign U+2212.
    text.replace(u'.', Q(decimalSign));
    text.replace(u'-', QChar(0x2212));
    return text;
}

// The text's rectangle beside `at`, pushed off in `direction` and kept in `frame`.
QRectF BoxBeside(QSizeF size, QPointF at, QPointF direction, double gap, const QRectF& frame)
{
    // The same push as LabelPlacer uses, but the box is placed at once, with no scoring.
    const double push = (direction.isNull() ? 0 : gap) + std::fabs(direction.x()) * size.width() / 2 +
                        std::fabs(direction.y()) * size.height() / 2;
    QRectF box(QPointF(0, 0), size);
    box.moveCenter(at + direction * push);
    // Never cut off at the frame's edge.
    box.moveLeft(std::clamp(box.left(), frame.left(), std::max(frame.left(), frame.right() - box.width())));
    box.moveTop(std::clamp(box.top(), frame.top(), std::max(frame.top(), frame.bottom() - box.height())));
    return box;
}

void DrawText(QPainter& p, const PlacedText& t, const QFont& font, const SceneColours& c)
{
    if (t.leader) {
        p.setPen(QPen(c.ink, 0.8));
        p.drawLine(*t.leader);
    }
    // The background at alpha 200 behind the text, so lines crossing it fade under the letters.
    QColor behind = c.background;
    behind.setAlpha(200);
    p.fillRect(t.box, behind);
    p.setPen(c.ink);
    FigureText(t.text, font, p.device()).draw(p, t.box);
}

// The axes' steps: about one tick per 60 pixels across and 45 up, wider where
// their numbers would not fit between the ticks; one step on both axes of a plane.
void ChooseSteps(SceneLayout& layout, const Scene& scene, const QFontMetricsF& fm)
{
    const Bounds& b = layout.fit.box;
    auto widest = [&](double step, double from, double to) {
        double w = 0;
        for (double v = std::ceil(from / step) * step; v <= to; v += step)
            w = std::max(w, fm.horizontalAdvance(TickText(v, step, scene.decimalSign)));
        return w;
    };
    // For example, 10 model units over 600 pixels ask for 10 ticks, a raw step of 1, giving step
    // 1.
    double stepX = NiceStep(b.width() / std::max(1.0, layout.area.width() / 60));
    double stepY = NiceStep(b.height() / std::max(1.0, layout.area.height() / 45));
    // Widens the step until its pixel spacing exceeds the widest number plus one font height, at
    // most 8 times. Each try is NiceStep(step × 1.5), so steps climb 1 → 2 → 5 → 10.
    for (int i = 0; i < 8 && stepX * layout.fit.sx < widest(stepX, b.left, b.right) + fm.height(); ++i)
        stepX = NiceStep(stepX * 1.5);
    for (int i = 0; i < 8 && stepY * layout.fit.sy < 1.8 * fm.height(); ++i) stepY = NiceStep(stepY * 1.5);
    // The larger step on both axes keeps a plane's grid square.
    if (scene.kind == Scene::Kind::Plane) stepX = stepY = std::max(stepX, stepY);  // one unit, one step
    layout.stepX = stepX;
    layout.stepY = stepY;
}

// The tick numbers and the axes' names, each left out where it would cover
// one already there or a marked point.
void PlaceAxisTexts(SceneLayout& layout, const Scene& scene, const Mapper& map, const QFont& font,
                    QPaintDevice* device, const QRectF& frame, LabelPlacer& placer)
{
    const Bounds& b = layout.fit.box;
    // Axis texts are fixed: a box that would cover an earlier text or a dot is dropped, never
    // moved.
    auto add = [&](const QString& text, QPointF at, QPointF direction, double gap) {
        const QRectF box = BoxBeside(FigureText(text, font, device).size(), at, direction, gap, frame);
        if (placer.collides(box)) return;
        placer.addFixed(box);
        layout.texts.push_back({text, box, true, std::nullopt});
    };
    const double tick = 3;
    for (double x = std::ceil(b.left / layout.stepX) * layout.stepX; x <= b.right; x += layout.stepX) {
        // The number at the crossing is left out only when the axes cross at zero; an axis clamped
        // to the range's edge keeps its number.
        if (std::fabs(x - layout.axisX) < layout.stepX / 2 && layout.axisX == 0) continue;  // the origin
        add(TickText(x, layout.stepX, scene.decimalSign), map(Pt{x, layout.axisY}), QPointF(0, 1), tick + 2);
    }
    for (double y = std::ceil(b.bottom / layout.stepY) * layout.stepY; y <= b.top; y += layout.stepY) {
        if (std::fabs(y - layout.axisY) < layout.stepY / 2 && layout.axisY == 0) continue;
        add(TickText(y, layout.stepY, scene.decimalSign), map(Pt{layout.axisX, y}), QPointF(-1, 0), tick + 2);
    }
    // The axis names sit at the far ends of the axes, pushed up-left and right-down respectively.
    add(QStringLiteral("x"), map(Pt{b.right, layout.axisY}), QPointF(-0.6, -1), 2);
    add(QStringLiteral("y"), map(Pt{layout.axisX, b.top}), QPointF(1, 0.6), 2);
}

void DrawAxes(QPainter& p, const SceneLayout& layout, const Mapper& map, const SceneColours& c)
{
    const Bounds& b = layout.fit.box;
    const double stepX = layout.stepX, stepY = layout.stepY;
    p.setPen(QPen(c.grid, 1));
    // Grid lines start at the first multiple of the step at or above the lower bound, the same
    // sequence PlaceAxisTexts uses for its numbers.
    for (double x = std::ceil(b.left / stepX) * stepX; x <= b.right; x += stepX)
        p.drawLine(map(Pt{x, b.bottom}), map(Pt{x, b.top}));
    for (double y = std::ceil(b.bottom / stepY) * stepY; y <= b.top; y += stepY)
        p.drawLine(map(Pt{b.left, y}), map(Pt{b.right, y}));
    p.setPen(QPen(c.ink, 1.2));
    // axisX and axisY are zero clamped into the box, so an axis outside the range runs along its
    // edge.
    p.drawLine(map(Pt{b.left, layout.axisY}), map(Pt{b.right, layout.axisY}));
    p.drawLine(map(Pt{layout.axisX, b.bottom}), map(Pt{layout.axisX, b.top}));
    const double tick = 3;
    for (double x = std::ceil(b.left / stepX) * stepX; x <= b.right; x += stepX) {
        const QPointF at = map(Pt{x, layout.axisY});
        p.drawLine(at + QPointF(0, -tick), at + QPointF(0, tick));
    }
    for (double y = std::ceil(b.bottom / stepY) * stepY; y <= b.top; y += stepY) {
        const QPointF at = map(Pt{layout.axisX, y});
        p.drawLine(at + QPointF(-tick, 0), at + QPointF(tick, 0));
    }
}

// The drawn radius of a mark; the placer gets one pixel more.
constexpr double kDotRadius = 3.2;

}  // namespace

SceneColours ColoursOf(const QPalette& palette)
{
    SceneColours c;
    c.ink = palette.color(QPalette::WindowText);
    c.background = palette.color(QPalette::Window);
    // Text lighter than its background is taken as a dark theme, which gets a lighter accent and a
    // stronger grid alpha.
    const bool dark = c.ink.lightness() > c.background.lightness();
    c.accent = dark ? QColor(0x6c, 0xb4, 0xff) : QColor(0x1a, 0x5f, 0xb4);
    c.grid = c.ink;
    c.grid.setAlpha(dark ? 45 : 35);
    return c;
}

SceneColours PrintColours()
{
    // Runs a palette with black text on a white window through the same rules.
    QPalette light;
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::Window, Qt::white);
    return ColoursOf(light);
}

SceneSpacing SpacingFor(const Scene& scene, const QFont& font, const QSizeF& frame)
{
    const QFontMetricsF fm(font);
    double widest = 0;
    auto width = [&](const std::string& text) { return FigureText(Q(text), font).size().width(); };
    for (const auto& l : scene.labels) widest = std::max(widest, width(l.text));
    for (const auto& m : scene.marks) widest = std::max(widest, width(m.text));
    // An angle's text counts with half its width.
    for (const auto& a : scene.angles) widest = std::max(widest, width(a.text) / 2);
    // Beside a shape a text needs its width; above and below it one line, as
    // the texts find their own places around their points.
    double margin = std::max(widest * 0.75, 1.5 * fm.height());
    double marginY = 1.6 * fm.height();
    // With a range, both margins are one line height.
    if (scene.range) margin = marginY = fm.height();  // planes and graphs have their range's own air
    // Neither margin may take more than 30% of the frame's matching side.
    margin = std::min(margin, 0.3 * frame.width());
    marginY = std::min(marginY, 0.3 * frame.height());
    return {margin, marginY, 2.5 * fm.height()};
}

SceneLayout LayOutScene(const Scene& scene, const QRectF& frame, const QFont& font, QPaintDevice* device)
{
    SceneLayout layout;
    const QFontMetricsF fm = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    const SceneSpacing spacing = SpacingFor(scene, font, frame.size());
    layout.fit = FitScene(scene, frame.width(), frame.height(), spacing.margin, spacing.thinnest, spacing.marginY);
    layout.origin = frame.topLeft();
    const Mapper map{layout.fit, layout.origin};
    const Bounds& b = layout.fit.box;
    LabelPlacer placer(frame);
    if (scene.range) {
        // The model's top is its largest y, so the mapped (left, top) is the screen's top left.
        layout.area = QRectF(map(Pt{b.left, b.top}), map(Pt{b.right, b.bottom}));
        // The clip is one pixel wider than the range, the same rectangle PaintScene clips its
        // paths to.
        placer.setClip(layout.area.adjusted(-1, -1, 1, 1));
    }

    // Paths are registered before any text is placed. layout.paths stays index-matched with
    // scene.paths, which PaintScene relies on.
    for (const Scene::Path& path : scene.paths) {
        QPolygonF line;
        for (Pt q : path.points) line << map(q);
        placer.addLine(line, path.closed);
        layout.paths.push_back(line);
    }
    // The angles' arcs, and where each text goes: out along the middle of the angle.
    const double radius = 1.4 * fm.height();
    struct Wish {
        QString text;
        QPointF at, direction;
        double gap;
    };
    std::vector<Wish> wishes;
    for (const Scene::Angle& a : scene.angles) {
        const QPointF v = map(a.vertex);
        const QPointF u1 = map.direction({std::cos(a.from), std::sin(a.from)});
        const QPointF u2 = map.direction({std::cos(a.from + a.sweep), std::sin(a.from + a.sweep)});
        QPointF middle = u1 + u2;
        QPolygonF arc;
        // A right angle gets a small square corner of side 0.55 × radius. middle stays u1 + u2
        // here and is normalised below.
        if (a.right) {
            const double side = 0.55 * radius;
            arc << v + u1 * side << v + (u1 + u2) * side << v + u2 * side;
        } else {
            // Screen angles of the arms; y points down, so the model's
            // counter-clockwise turn is a clockwise one here.
            const double t1 = std::atan2(u1.y(), u1.x());
            // The +4π keeps the fmod argument positive. Example: model arms at 0° and 90° are at
            // screen angles 0 and -π/2, so turn = -π/2 and the arc sweeps upward on screen.
            const double turn = -std::fmod(t1 - std::atan2(u2.y(), u2.x()) + 4 * M_PI, 2 * M_PI);
            for (int i = 0; i <= 24; ++i) {
                const double t = t1 + turn * i / 24;
                arc << v + QPointF(std::cos(t), std::sin(t)) * radius;
            }
            // The middle of the swept arc, where the angle's text goes.
            const double tm = t1 + turn / 2;
            middle = QPointF(std::cos(tm), std::sin(tm));
        }
        placer.addLine(arc);
        layout.angles.push_back(arc);
        // An angle without text still has its arc drawn and avoided.
        if (a.text.empty()) continue;
        const double length = std::hypot(middle.x(), middle.y());
        if (length > 0) middle /= length;
        // The text's wished place is on the arc at its middle, pushed outward along it.
        wishes.push_back({Q(a.text), v + middle * radius, middle, 2});
    }
    for (const Scene::Mark& m : scene.marks) {
        placer.addDot(map(m.at), kDotRadius + 1);
        if (!m.text.empty()) wishes.push_back({Q(m.text), map(m.at), map.direction(m.away), 5});
    }
    for (const Scene::Label& l : scene.labels)
        wishes.push_back({Q(l.text), map(l.at), map.direction(l.away), 4});

    // Only non-shape scenes have axes. They are registered as lines before the axis numbers and
    // the figure texts are placed.
    if (scene.kind != Scene::Kind::Shape) {
        layout.axisY = std::clamp(0.0, b.bottom, b.top);
        layout.axisX = std::clamp(0.0, b.left, b.right);
        ChooseSteps(layout, scene, fm);
        placer.addLine({map(Pt{b.left, layout.axisY}), map(Pt{b.right, layout.axisY})});
        placer.addLine({map(Pt{layout.axisX, b.bottom}), map(Pt{layout.axisX, b.top})});
        PlaceAxisTexts(layout, scene, map, font, device, frame, placer);
    }
    // Figure texts are placed after the axis numbers, in the order angles, marks, labels; earlier
    // ones get first choice of room.
    std::vector<QRectF> placed;
    for (const Wish& w : wishes) {
        const LabelPlacer::Placed where =
            placer.place(FigureText(w.text, font, device).size(), w.at, w.direction, w.gap);
        layout.texts.push_back({w.text, where.box, false, where.leader});
        placed.push_back(where.box);
    }
    // An axis number gives way to a text of the figure that found no other room.
    std::erase_if(layout.texts, [&](const PlacedText& t) {
        return t.axis && std::any_of(placed.begin(), placed.end(), [&](const QRectF& r) { return r.intersects(t.box); });
    });
    return layout;
}

void PaintScene(QPainter& p, const Scene& scene, const QRectF& frame, const SceneColours& c, const QFont& font)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);
    // The layout is measured on the painter's own device, so texts fit what is drawn.
    const SceneLayout layout = LayOutScene(scene, frame, font, p.device());
    const Mapper map{layout.fit, layout.origin};
    if (scene.kind != Scene::Kind::Shape) DrawAxes(p, layout, map, c);

    // Lines and curves of a plane or graph end at its range.
    if (scene.range) p.setClipRect(layout.area.adjusted(-1, -1, 1, 1));
    for (size_t i = 0; i < scene.paths.size(); ++i) {
        const Scene::Path& path = scene.paths[i];
        const QPolygonF& line = layout.paths[i];
        // A path of fewer than two points draws nothing.
        if (line.size() < 2) continue;
        QPainterPath shape;
        shape.addPolygon(line);
        if (path.closed) shape.closeSubpath();
        if (path.filled) {
            QColor fill = c.accent;
            fill.setAlpha(40);
            p.fillPath(shape, fill);
        }
        // Main lines are 1.6 wide and accent ones 2 in the accent colour; the others are 1.3.
        // Helper lines are also dashed.
        QPen pen(path.stroke == Stroke::Accent ? c.accent : c.ink, path.stroke == Stroke::Main ? 1.6 : 1.3);
        if (path.stroke == Stroke::Accent) pen.setWidthF(2);
        if (path.stroke == Stroke::Helper) pen.setStyle(Qt::DashLine);
        pen.setJoinStyle(Qt::RoundJoin);
        p.strokePath(shape, pen);
    }
    // Clipping is lifted, so arcs, dots and texts near the range's edge are drawn whole.
    p.setClipping(false);

    p.setPen(QPen(c.ink, 1.1));
    p.setBrush(Qt::NoBrush);
    for (const QPolygonF& arc : layout.angles) p.drawPolyline(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    for (const Scene::Mark& m : scene.marks) p.drawEllipse(map(m.at), kDotRadius, kDotRadius);
    p.setBrush(Qt::NoBrush);
    // Texts are drawn last, each over its own half-opaque background.
    for (const PlacedText& t : layout.texts) DrawText(p, t, font, c);
    p.restore();
}

QByteArray SceneSvg(const Scene& scene, const QSize& size, const QFont& font)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // At the generator's own 72 dpi a font of points would come out three
    // quarters of its size on screen beside the same lines.
    svg.setResolution(96);
    svg.setSize(size);
    // A view box equal to the size gives one SVG unit per pixel.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Kuvio"));
    svg.setDescription(Q(scene.description));
    {
        QPainter p(&svg);
        const SceneColours c = PrintColours();
        p.fillRect(QRect(QPoint(0, 0), size), c.background);
        PaintScene(p, scene, QRectF(QPointF(0, 0), size), c, font);
    }
    return buffer.data();
}

bool SaveScenePng(const Scene& scene, const QSize& size, double scale, const QFont& font, const QString& file)
{
    // The image holds size × scale device pixels. The ratio lets the scene be painted in the
    // logical size.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    const SceneColours c = PrintColours();
    image.fill(c.background);
    {
        QPainter p(&image);
        PaintScene(p, scene, QRectF(QPointF(0, 0), size), c, font);
    }
    return image.save(file, "PNG");
}

}  // namespace kolvanti
