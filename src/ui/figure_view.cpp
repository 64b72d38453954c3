#include "ui/figure_view.h"

#include <QEvent>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

// The figures live in a static library, whose resource registration the linker
// would otherwise drop.
static void InitFigureResources() { Q_INIT_RESOURCE(figures); }

namespace kolvanti {
namespace {

// Each drawing is read and parsed once per colour, however many pages and
// windows show it.
std::shared_ptr<QSvgRenderer> Drawing(const QString& name, const QColor& ink)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> drawings;
    const QString key = name + ink.name();
    if (auto found = drawings.find(key); found != drawings.end()) return *found;
    QFile file(QStringLiteral(":/figures/%1.svg").arg(name));
    std::shared_ptr<QSvgRenderer> drawing;
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray svg = file.readAll();
        svg.replace(FigureView::kInkToken, ink.name().toLatin1());
        drawing = std::make_shared<QSvgRenderer>(svg);
    }
    drawings.insert(key, drawing);
    return drawing;
}

}  // namespace

FigureView::FigureView(const QString& name, QWidget* parent) : QWidget(parent)
{
    InitFigureResources();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setName(name);
}

void FigureView::setName(const QString& name)
{
    name_ = name;
    reload();
    updateGeometry();
}

FigureView::~FigureView() = default;

bool FigureView::hasFigure() const { return renderer_ && renderer_->isValid(); }

QSize FigureView::sizeHint() const { return hasFigure() ? QSize(160, 120) : QSize(0, 0); }

void FigureView::reload()
{
    renderer_ = name_.isEmpty() ? nullptr : Drawing(name_, palette().color(foregroundRole()));
    update();
}

void FigureView::paintEvent(QPaintEvent*)
{
    if (!hasFigure()) return;
    // Grow with the frame, but not so far that the strokes turn heavy.
    constexpr qreal kMostGrowth = 1.75;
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
    if (event->type() == QEvent::PaletteChange) reload();
    QWidget::changeEvent(event);
}

}  // namespace kolvanti
