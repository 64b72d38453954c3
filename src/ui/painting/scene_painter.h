#pragma once

// Draws a scene into any paint device: the figure view, an SVG or PNG file and
// the command-line tool share it. Needs Qt GUI only, no widgets.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRectF>
#include <QString>

#include "calculators/scene.h"

class QPainter;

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
    double margin;
    double thinnest;
};
SceneSpacing SpacingFor(const Scene& scene, const QFont& font, const QSizeF& frame);

void PaintScene(QPainter& painter, const Scene& scene, const QRectF& frame, const SceneColours& colours,
                const QFont& font);

// The scene as an SVG document or a PNG file of the given size (device pixels
// ratio `scale` for the PNG).
QByteArray SceneSvg(const Scene& scene, const QSize& size, const QFont& font);
bool SaveScenePng(const Scene& scene, const QSize& size, double scale, const QFont& font, const QString& file);

}  // namespace kolvanti
