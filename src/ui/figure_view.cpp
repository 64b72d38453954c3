/*
 * Draws a page's figure in one of two ways: a fixed SVG drawing from the figure resources, or a
 * `Scene` drawn to scale after a calculation. A set scene takes over painting, size hints, the
 * accessible description and the save menu, and `setName` or `clearScene` brings the fixed drawing
 * back. Fixed drawings come from a process-wide cache keyed by name and colour, in which the
 * drawing's ink token is replaced by the palette's foreground colour. A palette change reloads the
 * drawing so it follows a light or dark theme.
 */
#include "ui/figure_view.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "ui/painting/scene_painter.h"

// The figures live in a static library, whose resource registration the linker
// would otherwise drop.
static void InitFigureResources() { Q_INIT_RESOURCE(figures); }

namespace kolvanti {
namespace {

// Each drawing is read and parsed once per colour, however many pages and
// windows show it.
std::shared_ptr<QSvgRenderer> Drawing(const QString& name, const QColor& ink)
{
    // Lives for the process, so pages and windows that show the same drawing in the same colour
    // share one parsed renderer.
    static QHash<QString, std::shared_ptr<QSvgRenderer>> drawings;
    // The key is the name followed by the colour's "#rrggbb" form, so each colour gets its own
    // entry.
    const QString key = name + ink.name();
    if (auto found = drawings.find(key); found != drawings.end()) return *found;
    // A file that cannot be opened leaves `drawing` empty, and that empty pointer is cached too,
    // so the read is not tried again.
    QFile file(QStringLiteral(":/figures/%1.svg").arg(name));
    std::shared_ptr<QSvgRenderer> drawing;
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray svg = file.readAll();
        // Swaps the ink token for the colour as text before parsing, since the renderer has no way
        // to recolour a parsed drawing.
        svg.replace(FigureView::kInkToken, ink.name().toLatin1());
        drawing = std::make_shared<QSvgRenderer>(svg);
    }
    drawings.insert(key, drawing);
    return drawing;
}

}  // namespace

FigureView::FigureView(const QString& name, QWidget* parent) : QWidget(parent)
{
    // Registers the figure resources before `setName` reads a drawing from them below.
    InitFigureResources();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setName(name);
}

void FigureView::setName(const QString& name)
{
    name_ = name;
    // Any scene is dropped before the reload, so the new fixed figure is what gets shown.
    scene_.reset();  // a mode's own figure replaces any drawing to scale
    describe();
    reload();
    updateGeometry();
}

FigureView::~FigureView() = default;

bool FigureView::hasFigure() const { return renderer_ && renderer_->isValid(); }

QSize FigureView::sizeHint() const
{
    // A scene asks for exactly its minimum, so the layout gives it room for its texts.
    if (scene_) return minimumSizeHint();
    // With no valid drawing the view asks for no room at all, so a page without a figure loses no
    // space.
    return hasFigure() ? QSize(160, 120) : QSize(0, 0);
}

QSize FigureView::minimumSizeHint() const
{
    // A figure drawn to scale needs room for its texts beside the shape; the
    // page scrolls rather than squeeze it to a strip.
    if (!scene_) return QWidget::minimumSizeHint();
    const int line = fontMetrics().height();
    // The size follows the font, so larger text gets a larger figure; at a line height of 20 px
    // this is 320×300.
    return QSize(16 * line, 15 * line);
}

void FigureView::reload()
{
    // An empty name gives no renderer, so `hasFigure` is false and `paintEvent` draws nothing.
    renderer_ = name_.isEmpty() ? nullptr : Drawing(name_, palette().color(foregroundRole()));
    update();
}

void FigureView::setScene(Scene scene)
{
    scene_ = std::move(scene);
    describe();
    updateGeometry();
    update();
}

void FigureView::clearScene()
{
    if (!scene_) return;
    scene_.reset();
    describe();
    updateGeometry();
    update();
}

void FigureView::describe() { setAccessibleDescription(scene_ ? QString::fromStdString(scene_->description) : QString()); }

bool FigureView::save(const QString& file) const
{
    if (!scene_) return false;
    // The file is never smaller than 320×240; a view of 200×300 saves at 320×300.
    const QSize size = this->size().expandedTo(QSize(320, 240));
    // The suffix test ignores case, so "X.PNG" is written as PNG; every other suffix is written as
    // SVG.
    if (QFileInfo(file).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0)
        return SaveScenePng(*scene_, size, 2, font(), file);
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(SceneSvg(*scene_, size, font())) >= 0;
}

void FigureView::contextMenuEvent(QContextMenuEvent* event)
{
    if (!scene_) return;
    QMenu menu(this);
    QAction* saveAction = menu.addAction(QStringLiteral("Tallenna kuva\u2026"));
    // A menu closed without a choice returns null, which also ends here.
    if (menu.exec(event->globalPos()) != saveAction) return;
    QString selected;
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Tallenna kuva"), QStringLiteral("kuvio.svg"),
                                                      QStringLiteral("SVG-kuva (*.svg);;PNG-kuva (*.png)"), &selected);
    if (file.isEmpty()) return;
    QString path = file;
    // A name without a suffix takes it from the filter the user picked: "kuva" under the PNG
    // filter becomes "kuva.png".
    if (QFileInfo(path).suffix().isEmpty()) path += selected.contains(QStringLiteral("png")) ? ".png" : ".svg";
    if (!save(path))
        QMessageBox::critical(this, QStringLiteral("Virhe!"), QStringLiteral("Kuvaa ei voitu tallentaa."));
}

void FigureView::paintEvent(QPaintEvent*)
{
    if (scene_) {
        QPainter p(this);
        PaintScene(p, *scene_, QRectF(rect()), ColoursOf(palette()), font());
        return;
    }
    if (!hasFigure()) return;
    // Grow with the frame, but not so far that the strokes turn heavy.
    constexpr qreal kMostGrowth = 1.75;
    // The room is capped at 1.75 times the hint, 280×210. In a 400×300 view, a drawing whose
    // default size is 100×50 scales to 280×140 and is centred at (60, 80).
    const QSizeF room(std::min<qreal>(width(), kMostGrowth * sizeHint().width()),
                      std::min<qreal>(height(), kMostGrowth * sizeHint().height()));
    QSizeF size = renderer_->defaultSize();
    size.scale(room, Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                        size);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&p, target);
}

void FigureView::changeEvent(QEvent* event)
{
    // Only the fixed drawing depends on the palette; reloading fetches, or makes, the cached
    // renderer for the new colour.
    if (event->type() == QEvent::PaletteChange) reload();
    QWidget::changeEvent(event);
}

}  // namespace kolvanti
