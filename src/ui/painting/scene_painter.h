#pragma once

// Draws a scene into any paint device: the figure view, an SVG or PNG file and
// the command-line tool share it. Needs Qt GUI only, no widgets.
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPalette>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "calculators/scene.h"

class QPainter;
class QPaintDevice;

namespace kolvanti {

struct SceneColours {
    QColor ink;         // lines and texts
    QColor background;  // behind texts, so lines crossing them stay readable
    QColor accent;
    QColor grid;
};

SceneColours ColoursOf(const QPalette& palette);
SceneColours PrintColours();  // black on white, for files

// The pixels left free around the scene for its texts, and the least size of a
// thin part, for a font: what the view passes to FitScene.
struct SceneSpacing {
    double margin;   // left and right
    double marginY;  // above and below
    double thinnest;
};
SceneSpacing SpacingFor(const Scene& scene, const QFont& font, const QSizeF& frame);

// A text of the figure where it is drawn: an axis number or name, or the text
// of an angle, a mark or a label, with the line to its point when it stands off.
struct PlacedText {
    QString text;
    QRectF box;
    bool axis = false;
    std::optional<QLineF> leader;
};

// Everything of the scene in the frame's pixels, texts placed so that none
// covers another.
struct SceneLayout {
    SceneFit fit;
    QPointF origin;  // the frame's top left
    QRectF area;     // what the range shows, for a plane or graph
    double stepX = 0, stepY = 0, axisX = 0, axisY = 0;  // the axes' ticks and where they cross
    std::vector<QPolygonF> paths;   // each scene path, mapped
    std::vector<QPolygonF> angles;  // each angle's arc or square
    std::vector<PlacedText> texts;
};
SceneLayout LayOutScene(const Scene& scene, const QRectF& frame, const QFont& font,
                        QPaintDevice* device = nullptr);

void PaintScene(QPainter& painter, const Scene& scene, const QRectF& frame, const SceneColours& colours,
                const QFont& font);

// The scene as an SVG document or a PNG file of the given size (device pixels
// ratio `scale` for the PNG).
QByteArray SceneSvg(const Scene& scene, const QSize& size, const QFont& font);
bool SaveScenePng(const Scene& scene, const QSize& size, double scale, const QFont& font, const QString& file);

}  // namespace kolvanti
