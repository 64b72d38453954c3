#include "ui/painting/scene_painter.h"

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
    QPointF operator()(Pt p) const
    {
        const Pt q = fit.map(p);
        return Clamp(QPointF(q.x, q.y) + origin);
    }
    // A model direction on screen, of unit length.
    QPointF direction(Pt d) const
    {
        const double x = d.x * fit.sx, y = -d.y * fit.sy, length = std::hypot(x, y);
        return length > 0 ? QPointF(x / length, y / length) : QPointF(0, 0);
    }
};

// 1, 2 or 5 times a power of ten, near `raw`.
double NiceStep(double raw)
{
    if (!(raw > 0) || !std::isfinite(raw)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (raw <= f * power) return f * power;
    return 10 * power;
}

QString TickText(double v, double step, const std::string& decimalSign)
{
    if (std::fabs(v) < step * 1e-6) v = 0;
    const int decimals = std::clamp(-int(std::floor(std::log10(step) + 1e-9)), 0, 10);
    QString text = (std::fabs(v) >= 1e6 || (step < 1e-4 && v != 0)) ? QString::number(v, 'g', 4)
                                                                     : QString::number(v, 'f', decimals);
    text.replace(u'.', Q(decimalSign));
    text.replace(u'-', QChar(0x2212));
    return text;
}

// The text's rectangle beside `at`, pushed off in `direction` and kept in `frame`.
QRectF TextBox(const QFontMetricsF& fm, const QString& text, QPointF at, QPointF direction, double gap,
               const QRectF& frame)
{
    const QSizeF size(fm.horizontalAdvance(text) + 2, fm.height());
    const double push = (direction.isNull() ? 0 : gap) + std::fabs(direction.x()) * size.width() / 2 +
                        std::fabs(direction.y()) * size.height() / 2;
    QRectF box(QPointF(0, 0), size);
    box.moveCenter(at + direction * push);
    // Never cut off at the frame's edge.
    box.moveLeft(std::clamp(box.left(), frame.left(), std::max(frame.left(), frame.right() - box.width())));
    box.moveTop(std::clamp(box.top(), frame.top(), std::max(frame.top(), frame.bottom() - box.height())));
    return box;
}

void DrawText(QPainter& p, const QRectF& box, const QString& text, const SceneColours& c)
{
    QColor behind = c.background;
    behind.setAlpha(200);
    p.fillRect(box, behind);
    p.setPen(c.ink);
    p.drawText(box, Qt::AlignCenter, text);
}

void DrawAxes(QPainter& p, const Scene& scene, const Mapper& map, const QFontMetricsF& fm, const SceneColours& c,
              const QRectF& frame)
{
    const Bounds& b = map.fit.box;
    const QRectF area(map(Pt{b.left, b.top}), map(Pt{b.right, b.bottom}));
    // About one tick per 60 pixels on each axis, each axis its own step.
    double stepX = NiceStep(b.width() / std::max(1.0, area.width() / 60));
    double stepY = NiceStep(b.height() / std::max(1.0, area.height() / 45));
    if (scene.kind == Scene::Kind::Plane) stepX = stepY = std::max(stepX, stepY);  // one unit, one step
    const double axisY = std::clamp(0.0, b.bottom, b.top);
    const double axisX = std::clamp(0.0, b.left, b.right);
    p.setPen(QPen(c.grid, 1));
    for (double x = std::ceil(b.left / stepX) * stepX; x <= b.right; x += stepX)
        p.drawLine(map(Pt{x, b.bottom}), map(Pt{x, b.top}));
    for (double y = std::ceil(b.bottom / stepY) * stepY; y <= b.top; y += stepY)
        p.drawLine(map(Pt{b.left, y}), map(Pt{b.right, y}));
    QPen axis(c.ink, 1.2);
    p.setPen(axis);
    p.drawLine(map(Pt{b.left, axisY}), map(Pt{b.right, axisY}));
    p.drawLine(map(Pt{axisX, b.bottom}), map(Pt{axisX, b.top}));
    // Ticks with their numbers; the origin's own number is left out where the axes cross.
    const double tick = 3;
    for (double x = std::ceil(b.left / stepX) * stepX; x <= b.right; x += stepX) {
        const QPointF at = map(Pt{x, axisY});
        p.setPen(axis);
        p.drawLine(at + QPointF(0, -tick), at + QPointF(0, tick));
        if (std::fabs(x - axisX) < stepX / 2 && axisX == 0) continue;
        const QString text = TickText(x, stepX, scene.decimalSign);
        DrawText(p, TextBox(fm, text, at, QPointF(0, 1), tick + 1, frame), text, c);
    }
    for (double y = std::ceil(b.bottom / stepY) * stepY; y <= b.top; y += stepY) {
        const QPointF at = map(Pt{axisX, y});
        p.setPen(axis);
        p.drawLine(at + QPointF(-tick, 0), at + QPointF(tick, 0));
        if (std::fabs(y - axisY) < stepY / 2 && axisY == 0) continue;
        const QString text = TickText(y, stepY, scene.decimalSign);
        DrawText(p, TextBox(fm, text, at, QPointF(-1, 0), tick + 1, frame), text, c);
    }
    DrawText(p, TextBox(fm, "x", map(Pt{b.right, axisY}), QPointF(-0.6, -1), 2, frame), "x", c);
    DrawText(p, TextBox(fm, "y", map(Pt{axisX, b.top}), QPointF(1, 0.6), 2, frame), "y", c);
}

}  // namespace

SceneColours ColoursOf(const QPalette& palette)
{
    SceneColours c;
    c.ink = palette.color(QPalette::WindowText);
    c.background = palette.color(QPalette::Window);
    const bool dark = c.ink.lightness() > c.background.lightness();
    c.accent = dark ? QColor(0x6c, 0xb4, 0xff) : QColor(0x1a, 0x5f, 0xb4);
    c.grid = c.ink;
    c.grid.setAlpha(dark ? 45 : 35);
    return c;
}

SceneColours PrintColours()
{
    QPalette light;
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::Window, Qt::white);
    return ColoursOf(light);
}

SceneSpacing SpacingFor(const Scene& scene, const QFont& font, const QSizeF& frame)
{
    const QFontMetricsF fm(font);
    double widest = 0;
    for (const auto& l : scene.labels) widest = std::max(widest, fm.horizontalAdvance(Q(l.text)));
    for (const auto& m : scene.marks) widest = std::max(widest, fm.horizontalAdvance(Q(m.text)));
    for (const auto& a : scene.angles) widest = std::max(widest, fm.horizontalAdvance(Q(a.text)) / 2);
    double margin = std::max(widest * 0.75, 1.5 * fm.height());
    if (scene.range) margin = fm.height();  // planes and graphs have their range's own air
    margin = std::min(margin, 0.3 * std::min(frame.width(), frame.height()));
    return {margin, 2.5 * fm.height()};
}

void PaintScene(QPainter& p, const Scene& scene, const QRectF& frame, const SceneColours& c, const QFont& font)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);
    const QFontMetricsF fm(font);
    const SceneSpacing spacing = SpacingFor(scene, font, frame.size());
    const Mapper map{FitScene(scene, frame.width(), frame.height(), spacing.margin, spacing.thinnest),
                     frame.topLeft()};
    if (scene.kind != Scene::Kind::Shape) DrawAxes(p, scene, map, fm, c, frame);

    // Lines and curves of a plane or graph end at its range.
    const Bounds& shown = map.fit.box;
    if (scene.range)
        p.setClipRect(QRectF(map(Pt{shown.left, shown.top}), map(Pt{shown.right, shown.bottom})).adjusted(-1, -1, 1, 1));
    for (const Scene::Path& path : scene.paths) {
        if (path.points.size() < 2) continue;
        QPainterPath shape;
        shape.moveTo(map(path.points.front()));
        for (size_t i = 1; i < path.points.size(); ++i) shape.lineTo(map(path.points[i]));
        if (path.closed) shape.closeSubpath();
        if (path.filled) {
            QColor fill = c.accent;
            fill.setAlpha(40);
            p.fillPath(shape, fill);
        }
        QPen pen(path.stroke == Stroke::Accent ? c.accent : c.ink, path.stroke == Stroke::Main ? 1.6 : 1.3);
        if (path.stroke == Stroke::Accent) pen.setWidthF(2);
        if (path.stroke == Stroke::Helper) pen.setStyle(Qt::DashLine);
        pen.setJoinStyle(Qt::RoundJoin);
        p.strokePath(shape, pen);
    }
    p.setClipping(false);

    const double radius = 1.4 * fm.height();
    for (const Scene::Angle& a : scene.angles) {
        const QPointF v = map(a.vertex);
        const QPointF u1 = map.direction({std::cos(a.from), std::sin(a.from)});
        const QPointF u2 = map.direction({std::cos(a.from + a.sweep), std::sin(a.from + a.sweep)});
        p.setPen(QPen(c.ink, 1.1));
        p.setBrush(Qt::NoBrush);
        QPointF middle = u1 + u2;
        if (a.right) {
            const double side = 0.55 * radius;
            p.drawPolyline(QPolygonF({v + u1 * side, v + (u1 + u2) * side, v + u2 * side}));
        } else {
            // Screen angles of the arms; y points down, so the model's
            // counter-clockwise turn is a clockwise one here.
            const double t1 = std::atan2(u1.y(), u1.x());
            const double turn = -std::fmod(t1 - std::atan2(u2.y(), u2.x()) + 4 * M_PI, 2 * M_PI);
            QPolygonF arc;
            for (int i = 0; i <= 24; ++i) {
                const double t = t1 + turn * i / 24;
                arc << v + QPointF(std::cos(t), std::sin(t)) * radius;
            }
            p.drawPolyline(arc);
            const double tm = t1 + turn / 2;
            middle = QPointF(std::cos(tm), std::sin(tm));
        }
        if (a.text.empty()) continue;
        const double length = std::hypot(middle.x(), middle.y());
        if (length > 0) middle /= length;
        const QString text = Q(a.text);
        DrawText(p, TextBox(fm, text, v + middle * radius, middle, 2, frame), text, c);
    }
    for (const Scene::Label& l : scene.labels) {
        const QString text = Q(l.text);
        DrawText(p, TextBox(fm, text, map(l.at), map.direction(l.away), 4, frame), text, c);
    }
    for (const Scene::Mark& m : scene.marks) {
        const QPointF at = map(m.at);
        p.setPen(Qt::NoPen);
        p.setBrush(c.accent);
        p.drawEllipse(at, 3.2, 3.2);
        p.setBrush(Qt::NoBrush);
        if (m.text.empty()) continue;
        const QString text = Q(m.text);
        DrawText(p, TextBox(fm, text, at, map.direction(m.away), 5, frame), text, c);
    }
    p.restore();
}

QByteArray SceneSvg(const Scene& scene, const QSize& size, const QFont& font)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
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
