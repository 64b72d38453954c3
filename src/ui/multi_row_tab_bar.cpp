/*
 * Draws and drives a tab strip laid out as rows of perRow_ equally wide tabs, with TabPane framing
 * the page below it. Each tab's place comes from tabRect, which combines its column, a row height
 * measured for the current width, and visualRow, which rotates the rows so the selected one lies
 * at the bottom. Row heights per width and caption widths are cached in mutable members, which
 * setTabs clears and which are also cleared on font or style changes. Selection goes through
 * setCurrentIndex, which repaints, announces the change for accessibility and emits
 * currentChanged; TabPane listens to that signal to redraw its frame.
 */
#include "ui/multi_row_tab_bar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QVBoxLayout>
#include <algorithm>

#include "core/captions.h"
#include "ui/tab_strip_accessible.h"
#include "ui/ui_support.h"

namespace kolvanti {
namespace {

// Padding on each side of a tab's text; the row-height and paint code subtract it twice from the
// column width.
constexpr int kPadX = 8;
constexpr int kPadY = 6;
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
constexpr int kNarrowestTab = 5;  // average characters of text a tab keeps on a small screen
constexpr int kSmallScreenWidth = 80;  // average characters across the smallest screen we fit

}  // namespace

MultiRowTabBar::MultiRowTabBar(QWidget* parent) : QWidget(parent)
{
    InstallTabStripAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);  // the status-bar link turns back to blue over the strips
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void MultiRowTabBar::setTabs(const QStringList& captions, int tabsPerRow)
{
    captions_ = captions;
    // Clamped to at least one, so rowCount and the column arithmetic never divide by zero.
    perRow_ = std::max(1, tabsPerRow);
    forgetMeasures();
    // The captions are replaced wholesale, so the selection returns to the first tab, or to none
    // when there are no tabs.
    current_ = captions_.isEmpty() ? -1 : 0;
    updateGeometry();
    update();
}

// Rounds up: 7 tabs at 3 a row give (7 + 2) / 3 = 3 rows.
int MultiRowTabBar::rowCount() const { return (count() + perRow_ - 1) / perRow_; }

QString MultiRowTabBar::tabText(int index) const
{
    if (index < 0 || index >= count()) return {};
    return WithoutMnemonics(captions_[index]);
}

void MultiRowTabBar::setCurrentIndex(int index)
{
    // Out-of-range and unchanged indexes are ignored, so no signal or announcement fires for them;
    // tabAt's -1 for a miss ends here.
    if (index < 0 || index >= count() || index == current_) return;
    current_ = index;
    update();
    AnnounceSelectedTab(*this);
    emit currentChanged(index);
}

int MultiRowTabBar::visualRow(int index) const
{
    const int rows = rowCount();
    // The selected row must end up at rows - 1; with no selection the rotation is zero.
    const int selectedRow = current_ < 0 ? rows - 1 : current_ / perRow_;
    // Example: with 3 rows and the selection in row 0, row 0 goes to (0 + 2) % 3 = 2, row 1 to 0
    // and row 2 to 1, so the rows keep their order around the rotation.
    return (index / perRow_ + rows - 1 - selectedRow) % rows;
}

int MultiRowTabBar::rowHeight(int width) const
{
    const auto known = rowHeights_.constFind(width);
    if (known != rowHeights_.constEnd()) return *known;
    const int height = measureRowHeight(width);
    // The whole cache is dropped once it passes 512 widths, which bounds its size while a resize
    // runs through many widths.
    if (rowHeights_.size() > 512) rowHeights_.clear();  // a long resize drag
    rowHeights_.insert(width, height);
    return height;
}

void MultiRowTabBar::forgetMeasures()
{
    rowHeights_.clear();
    widths_.clear();
}

const QList<MultiRowTabBar::CaptionWidths>& MultiRowTabBar::captionWidths() const
{
    // The list is rebuilt whenever its length no longer matches the captions; forgetMeasures
    // empties it to force this.
    if (widths_.size() != captions_.size()) {
        const QFontMetrics fm = fontMetrics();
        widths_.clear();
        for (const QString& caption : captions_) {
            const QString text = WithoutMnemonics(caption);
            int widest = 0;
            // The widest word, split on spaces only, decides whether wrapping between words can
            // fit the caption at all.
            for (const QString& word : text.split(u' ')) widest = std::max(widest, fm.horizontalAdvance(word));
            widths_.append({fm.horizontalAdvance(text), widest});
        }
    }
    return widths_;
}

// Captions wrap between words; a word wider than the tab also breaks inside,
// so that a small screen cuts no text off.
int MultiRowTabBar::textFlags(int index, int textWidth) const
{
    const CaptionWidths& widths = captionWidths()[index];
    // When the whole caption fits on one line, word wrap is dropped so it stays on that line.
    if (widths.line < textWidth) return kTextFlags & ~Qt::TextWordWrap;  // whole pixels: keep clear of the edge
    // A word wider than the area cannot fit by wrapping between words, so breaking anywhere is
    // used instead, for example a 120-pixel word in a 90-pixel area.
    if (widths.widestWord > textWidth) return (kTextFlags & ~Qt::TextWordWrap) | Qt::TextWrapAnywhere;
    return kTextFlags;
}

int MultiRowTabBar::measureRowHeight(int width) const
{
    const QFontMetrics fm = fontMetrics();
    // The column width less both paddings, kept at 1 or more; for example width 600 at 4 a row
    // gives 150 - 16 = 134.
    const int textWidth = std::max(1, width / perRow_ - 2 * kPadX);
    // One font line is the floor, even when every caption fits on one line.
    int text = fm.height();
    for (int i = 0; i < captions_.size(); ++i) {
        // A caption on one line is one line high; only wrapped ones are laid out.
        if (captionWidths()[i].line < textWidth) continue;
        text = std::max(text,
                        fm.boundingRect(QRect(0, 0, textWidth, 1000), textFlags(i, textWidth), captions_[i]).height());
    }
    return text + 2 * kPadY;
}

QRect MultiRowTabBar::tabRect(int index) const
{
    if (index < 0 || index >= count()) return {};
    const int col = index % perRow_;
    const int h = rowHeight(width());
    // Edges come from the column index rather than from a fixed tab width, so rounding is spread
    // out and the last tab ends at width(); width 100 at 3 a row gives edges 0, 33, 66 and 100.
    const int x0 = col * width() / perRow_;
    const int x1 = (col + 1) * width() / perRow_;
    return QRect(x0, visualRow(index) * h, x1 - x0, h);
}

int MultiRowTabBar::tabAt(const QPoint& pos) const
{
    for (int i = 0; i < count(); ++i) {
        // The first tab containing the point wins; a point over no tab gives -1.
        if (tabRect(i).contains(pos)) return i;
    }
    return -1;
}

int MultiRowTabBar::heightForWidth(int width) const { return rowCount() * rowHeight(width); }

int MultiRowTabBar::tabWidthFor(int widestText) const { return widestText + 2 * kPadX; }

QSize MultiRowTabBar::sizeHint() const
{
    // Preferred: long captions take at most two lines.
    const QFontMetrics fm = fontMetrics();
    int widest = 0;
    // Each caption counts as half its one-line width plus four average characters, and the widest
    // result sets every tab's width, since all tabs are equally wide.
    for (const CaptionWidths& c : captionWidths()) widest = std::max(widest, c.line / 2 + fm.averageCharWidth() * 4);
    const int w = perRow_ * tabWidthFor(widest);
    return {w, heightForWidth(w)};
}

QSize MultiRowTabBar::minimumSizeHint() const
{
    // A few characters a tab: the strip must not push the window off a small
    // screen, and its captions wrap into as many lines as they need.
    const int w = perRow_ * (kNarrowestTab * fontMetrics().averageCharWidth() + 2 * kPadX);
    // The height the strip needs as wide as a small screen makes it, not at its
    // very narrowest, where every caption would stand a letter or two a line.
    return {w, heightForWidth(std::max(w, kSmallScreenWidth * fontMetrics().averageCharWidth()))};
}

QRect MultiRowTabBar::markerRect(const QRect& tab) const
{
    // A fifth of the font height, but never thinner than 2 pixels.
    const int thickness = std::max(2, fontMetrics().height() / 5);
    return QRect(tab.left() + 2, tab.top() + 1, tab.width() - 4, thickness);
}

QColor MultiRowTabBar::markerColor() const
{
    // Some themes draw the selected tab barely apart from the others: a bar in
    // the highlight colour marks it, at least 3:1 against the tabs around it.
    const QPalette& pal = palette();
    // The highlight is adjusted against the window colour first, and the result then against the
    // button colour of the tab faces.
    QColor marker = Readable(pal.color(QPalette::Highlight), pal.color(QPalette::Window), 3.0);
    return Readable(marker, pal.color(QPalette::Button), 3.0);
}

QRect MultiRowTabBar::textRect(const QRect& tab) const { return tab.adjusted(kPadX / 2, kPadY / 2, -kPadX / 2, -kPadY / 2); }

void MultiRowTabBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab opt;
        opt.initFrom(this);
        // Focus is cleared on every tab and set again only on the selected one while the strip has
        // the focus.
        opt.state &= ~QStyle::State_HasFocus;
        opt.rect = tabRect(i);
        opt.shape = QTabBar::RoundedNorth;
        const int col = i % perRow_;
        // The last tab of a short final row also ends its row, so a row holding one tab draws as
        // OnlyOneTab.
        const bool lastInRow = col == perRow_ - 1 || i == count() - 1;
        opt.position = col == 0 ? (lastInRow ? QStyleOptionTab::OnlyOneTab : QStyleOptionTab::Beginning)
                                : (lastInRow ? QStyleOptionTab::End : QStyleOptionTab::Middle);
        if (i == current_) opt.state |= QStyle::State_Selected;
        if (i == current_ && hasFocus()) opt.state |= QStyle::State_HasFocus;
        style()->drawControl(QStyle::CE_TabBarTabShape, &opt, &p, this);
        // Drawn after the tab shape, so the style's fill does not cover the marker.
        if (i == current_) p.fillRect(markerRect(opt.rect), markerColor());
        const QRect text = textRect(opt.rect);
        // The same text width that measureRowHeight uses, so wrapping matches the height measured
        // for the row.
        const int flags = textFlags(i, std::max(1, width() / perRow_ - 2 * kPadX));
        style()->drawItemText(&p, text, flags, palette(), isEnabled(), captions_[i], QPalette::WindowText);
        if (i == current_ && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = text;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
}

void MultiRowTabBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    // A click over no tab gives -1, which setCurrentIndex ignores.
    setCurrentIndex(tabAt(event->position().toPoint()));
}

void MultiRowTabBar::changeEvent(QEvent* event)
{
    // Font and style changes alter text metrics, so cached widths and row heights are dropped and
    // the next layout measures them again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) forgetMeasures();
    QWidget::changeEvent(event);
}

void MultiRowTabBar::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);  // the strip itself gains the focus first
    AnnounceFocusedTab(*this);
}

void MultiRowTabBar::step(int delta, bool wrap)
{
    if (count() == 0) return;
    int next = current_ + delta;
    // Adding count before the modulo turns -1 from the first tab into count - 1; without wrap, the
    // clamp stops at either end.
    if (wrap) next = (next + count()) % count();
    setCurrentIndex(std::clamp(next, 0, count() - 1));
}

void MultiRowTabBar::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: step(-1, false); break;
    case Qt::Key_Right:
    case Qt::Key_Down: step(1, false); break;
    case Qt::Key_Home: setCurrentIndex(0); break;
    case Qt::Key_End: setCurrentIndex(count() - 1); break;
    case Qt::Key_Tab:
    case Qt::Key_PageDown:
        // Plain Tab and PageDown go to the base class for focus movement; only with Ctrl do they
        // switch tabs, wrapping round.
        if (!ctrl) return QWidget::keyPressEvent(event);
        step(1, true);
        break;
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
        if (!ctrl) return QWidget::keyPressEvent(event);
        step(-1, true);
        break;
    default: return QWidget::keyPressEvent(event);
    }
}

TabPane::TabPane(MultiRowTabBar* bar, QWidget* body, QWidget* parent) : QWidget(parent), bar_(bar), body_(body)
{
    auto* layout = new QVBoxLayout(this);
    // The body is inset by the style's frame width, so it sits inside the frame drawn in
    // paintEvent.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(frame, frame, frame, frame);
    inner->addWidget(body);
    layout->addLayout(inner, 1);
    // The frame's shape depends on where the selected tab is, so the pane repaints on each
    // selection change.
    connect(bar, &MultiRowTabBar::currentChanged, this, qOverload<>(&QWidget::update));
}

void TabPane::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    // The frame starts under the strip, raised by the style's overlap so that the selected tab
    // joins it.
    const int top = bar_->geometry().bottom() + 1 - overlap;
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    opt.rect = QRect(0, top, width(), height() - top);
    opt.shape = QTabBar::RoundedNorth;
    opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    opt.tabBarSize = bar_->size();
    // The tab's rectangle is in the bar's coordinates; moving it by the bar's position puts it in
    // the pane's.
    opt.selectedTabRect = bar_->tabRect(bar_->currentIndex()).translated(bar_->pos());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}

}  // namespace kolvanti
