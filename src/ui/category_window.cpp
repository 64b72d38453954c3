#include "ui/category_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/about_dialog.h"
#include "ui/app_services.h"
#include "ui/calculator_page.h"
#include "ui/formula_view.h"
#include "ui/help_viewer.h"
#include "ui/link_label.h"
#include "ui/multi_row_tab_bar.h"
#include "ui/settings_dialog.h"

namespace kolvanti {
namespace {

using Slot = void (CategoryWindow::*)();

struct MenuItem {
    const char* name;
    const char* caption;
    const char* shortcut;  // "" for none
    Slot slot;
};

struct MenuInfo {
    const char* name;
    const char* caption;
    bool edit;
    std::vector<MenuItem> items;
};

const std::vector<MenuInfo>& Menus()
{
    static const std::vector<MenuInfo> menus{
        {"mnuTiedosto", "&Tiedosto", false, {{"mnuLopeta", "&Lopeta", "Ctrl+Q", nullptr}}},
        {"mnuMuokkaa", "&Muokkaa", true,
         {{"mnuLeikkaa", "&Leikkaa", "Ctrl+X", &CategoryWindow::cut},
          {"mnuKopioi", "&Kopioi", "Ctrl+C", &CategoryWindow::copy},
          {"mnuLiita", "Lii&tä", "Ctrl+V", &CategoryWindow::paste}}},
        {"mnuAsetuksetYla", "&Asetukset", false,
         {{"mnuAsetukset", "&Asetukset", "Ctrl+A", &CategoryWindow::openSettings}}},
        // The F1 in the caption only names the key; F1 itself is handled application-wide.
        {"mnuOhje", "&Ohje", false,
         {{"mnuSisalto", "&Sisältö     F1", "", nullptr}, {"mnuTietoja", "&Tietoja...", "", &CategoryWindow::openAbout}}},
    };
    return menus;
}

QStringList Captions(const std::vector<std::string>& captions)
{
    QStringList list;
    for (const std::string& c : captions) list << QString::fromStdString(c);
    return list;
}

QStringList BottomCaptions()
{
    QStringList list;
    for (const Category& c : Categories()) list << QString::fromStdString(c.bottomCaption);
    return list;
}

QLineEdit* FocusedLineEdit(QWidget* window) { return qobject_cast<QLineEdit*>(window->focusWidget()); }

}  // namespace

CategoryWindow::CategoryWindow(const Category& category, AppServices& services, QWidget* parent)
    : QMainWindow(parent), category_(category), services_(services)
{
    setObjectName(QString::fromStdString(category.window));
    setWindowTitle(kWindowTitle);
    setAttribute(Qt::WA_DeleteOnClose);
    buildMenus();
    setCentralWidget(buildWorkArea());
    // The title is the same in every window; a screen reader also hears the category.
    setAccessibleName(QStringLiteral("%1 – %2").arg(kWindowTitle, bottomStrip_->tabText(category.index)));

    // Enter computes on every page, also from a text field.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        connect(enter, &QShortcut::activated, this, &CategoryWindow::pressDefaultButton);
        windowKeys_ << enter->key();
    }
    // Ctrl+Tab and Ctrl+PgDown walk the calculator strip from anywhere in the window.
    const std::pair<const char*, int> steps[] = {
        {"Ctrl+Tab", 1}, {"Ctrl+PgDown", 1}, {"Ctrl+Shift+Backtab", -1}, {"Ctrl+PgUp", -1}};
    for (const auto& [key, delta] : steps) {
        auto* step = new QShortcut(QKeySequence(key), this);
        connect(step, &QShortcut::activated, this, [this, delta = delta] { topStrip_->step(delta, true); });
        windowKeys_ << step->key();
    }
    selectTab(0);
    // The layout keeps the window at least as large as its content needs.
    resize(kSharedSize.expandedTo(minimumSizeHint()));
}

QPoint CategoryWindow::PlacedTopLeft(const QSize& frame, const QRect& available)
{
    // Centred; a window larger than the screen keeps its menus and strips on it.
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(available.center());
    const int x = std::max(available.left(), std::min(placed.left(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(placed.top(), available.bottom() + 1 - frame.height()));
    return {x, y};
}

void CategoryWindow::placeWithin(const QRect& available)
{
    // A small screen gets a smaller window, as far as the content allows.
    const QSize decoration = frameGeometry().size() - geometry().size();
    resize(size().boundedTo(available.size() - decoration).expandedTo(minimumSizeHint()));
    move(PlacedTopLeft(frameGeometry().size(), available));
}

CategoryWindow* CategoryWindow::OpenAtStart(AppServices& services)
{
    auto* window = new CategoryWindow(Categories().front(), services);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen) window->placeWithin(screen->availableGeometry());
    window->show();
    // Now that its frame is known, the whole window goes on the screen.
    if (screen) window->keepWithin(screen->availableGeometry());
    return window;
}

void CategoryWindow::keepWithin(const QRect& available)
{
    // The frame is known once the window is shown; before that it is taken as
    // nothing and the window is fitted again after showing.
    const QSize decoration = frameGeometry().size() - geometry().size();
    const QSize room = (available.size() - decoration).expandedTo(QSize(1, 1));
    if (size().width() > room.width() || size().height() > room.height())
        resize(size().boundedTo(room).expandedTo(minimumSizeHint()));
    const QRect frame = frameGeometry();
    const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    if (QPoint(x, y) != frame.topLeft()) move(x, y);
}

void CategoryWindow::buildMenus()
{
    for (const MenuInfo& info : Menus()) {
        if (info.edit && !category_.hasEditMenu) continue;
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(info.caption));
        menu->setObjectName(info.name);
        for (const MenuItem& item : info.items) {
            QAction* action = menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(item.name);
            if (*item.shortcut) {
                action->setShortcut(QKeySequence(item.shortcut));
                windowKeys_ << action->shortcut();
            }
            if (item.slot) connect(action, &QAction::triggered, this, item.slot);
        }
    }
    connect(findChild<QAction*>("mnuLopeta"), &QAction::triggered, this, &QWidget::close);
    connect(findChild<QAction*>("mnuSisalto"), &QAction::triggered, &services_, &AppServices::showHelp);
}

QWidget* CategoryWindow::buildWorkArea()
{
    // A page is made when its tab is first shown; until then an empty stand-in holds its place.
    pages_ = new QStackedWidget;
    for (int tab = 0; tab < int(category_.tabCaptions.size()); ++tab) pages_->addWidget(new QWidget);

    topStrip_ = new MultiRowTabBar;
    topStrip_->setObjectName(QString::fromStdString(category_.topStrip));
    topStrip_->setTabs(Captions(category_.tabCaptions), category_.tabsPerRow);
    connect(topStrip_, &MultiRowTabBar::currentChanged, this, &CategoryWindow::selectTab);

    homeLink_ = new LinkLabel(kHomePage, QUrl(kHomePage));
    homeLink_->setObjectName("lblStatusBarKotisivut");
    auto* notice = new QLabel("Vapaa koulumatematiikan laskin");
    notice->setObjectName("lblStatusBarCopyright");
    // On a small screen the bar's texts give way rather than widen the window.
    notice->setMinimumWidth(1);
    homeLink_->setMinimumWidth(1);
    // A plain bar: a platform status bar would make a size grip the window does
    // not use, and that alone costs a noticeable part of the start.
    auto* status = new QFrame;
    status->setObjectName("StatusBar");
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(2, 0, 2, 0);
    statusLayout->addWidget(homeLink_, 1);
    statusLayout->addWidget(notice);

    // A page larger than the window scrolls rather than pushing the window off
    // a small screen; the field with the focus is scrolled into view.
    scroller_ = new QScrollArea;
    scroller_->setObjectName("scrSivu");
    scroller_->setWidgetResizable(true);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidget(pages_);
    // Its scroll bars alone would ask for more height than a small screen has to spare.
    scroller_->setMinimumSize(fontMetrics().averageCharWidth() * 20, fontMetrics().height() * 3);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && pages_->isAncestorOf(now)) scrollIntoView(now);
    });

    auto* pageArea = new QWidget;
    auto* pageLayout = new QVBoxLayout(pageArea);
    pageLayout->addWidget(scroller_);
    auto* categoryPage = new QWidget;
    auto* categoryLayout = new QVBoxLayout(categoryPage);
    // Thin margins between the nested strips leave their width to the tabs.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin) / 2;
    categoryLayout->setContentsMargins(margin, margin, margin, margin);
    pageLayout->setContentsMargins(margin, margin, margin, margin);
    categoryLayout->addWidget(new TabPane(topStrip_, pageArea), 1);
    categoryLayout->addWidget(status);

    bottomStrip_ = new MultiRowTabBar;
    bottomStrip_->setObjectName("tabAlin");
    bottomStrip_->setTabs(BottomCaptions(), 6);
    bottomStrip_->setCurrentIndex(category_.index);
    connect(bottomStrip_, &MultiRowTabBar::currentChanged, this, &CategoryWindow::switchTo);

    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(margin, margin, margin, margin);
    auto* bottomPane = new TabPane(bottomStrip_, categoryPage);
    layout->addWidget(bottomPane);

    // A strip is its tab rows and its page's bare area: the link turns blue over
    // any of it that no control covers.
    stripSurfaces_ = {topStrip_, bottomStrip_, bottomPane, categoryPage, pageArea, pages_,
                      topStrip_->parentWidget(), scroller_, scroller_->viewport()};
    for (int i = 0; i < pages_->count(); ++i) stripSurfaces_ << pages_->widget(i);
    for (QWidget* surface : stripSurfaces_) watchAsStrip(surface);
    return area;
}

void CategoryWindow::watchAsStrip(QWidget* surface)
{
    if (!stripSurfaces_.contains(surface)) stripSurfaces_ << surface;
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
}

void CategoryWindow::scrollIntoView(QWidget* control)
{
    // The whole control, not only a text field's cursor, with a little air; of
    // one wider or taller than the view, its beginning.
    const QRect r(control->mapTo(pages_, QPoint(0, 0)), control->size());
    const int air = fontMetrics().averageCharWidth() / 2;
    const QSize view = scroller_->viewport()->size();
    const int w = std::min(r.width(), view.width()), h = std::min(r.height(), view.height());
    const int airX = std::clamp((view.width() - w) / 2, 0, air), airY = std::clamp((view.height() - h) / 2, 0, air);
    scroller_->ensureVisible(r.left() + w / 2, r.top() + h / 2, (w + 1) / 2 + airX, (h + 1) / 2 + airY);
}

CalculatorPage* CategoryWindow::page(int tab)
{
    if (tab < 0 || tab >= pages_->count()) return nullptr;
    if (auto* built = qobject_cast<CalculatorPage*>(pages_->widget(tab))) return built;
    const auto calculators = CalculatorsOf(category_.window);
    const auto it = std::find_if(calculators.begin(), calculators.end(), [tab](auto* c) { return c->tab == tab; });
    if (it == calculators.end()) return nullptr;  // a tab without a calculator keeps its empty page

    auto* made = new CalculatorPage(**it, *this);
    QWidget* standIn = pages_->widget(tab);
    const bool shown = pages_->currentIndex() == tab;
    pages_->insertWidget(tab, made);
    if (shown) pages_->setCurrentIndex(tab);
    pages_->removeWidget(standIn);
    stripSurfaces_.removeAll(standIn);
    standIn->deleteLater();
    watchAsStrip(made);
    if (QGroupBox* frame = made->optionFrame()) frame->setEnabled(false);
    // Text fields would take the menu keys (Ctrl+A, X, C, V) for themselves.
    for (QLineEdit* field : made->findChildren<QLineEdit*>()) field->installEventFilter(this);
    if (category_.jokesOnRootSign) {
        connect(made, &CalculatorPage::formulaBuilt, this, [this](QWidget* view) {
            connect(static_cast<FormulaView*>(view), &FormulaView::rootSignDoubleClicked, this,
                    [this] { JokesDialog::showModal(this); });
        });
    }
    return made;
}

void CategoryWindow::buildAllPages()
{
    for (int tab = 0; tab < pages_->count(); ++tab) page(tab);
}

CalculatorPage* CategoryWindow::currentPage() const { return qobject_cast<CalculatorPage*>(pages_->currentWidget()); }

void CategoryWindow::selectTab(int index)
{
    if (index < 0 || index >= pages_->count()) return;
    page(index);
    // Default button first, then the option frames: only the shown page's is enabled.
    auto pageAt = [this](int i) { return qobject_cast<CalculatorPage*>(pages_->widget(i)); };
    if (CalculatorPage* shown = pageAt(index)) shown->calculateButton()->setDefault(true);
    for (int i = 0; i < pages_->count(); ++i) {
        CalculatorPage* other = pageAt(i);
        if (!other) continue;
        if (i != index) other->calculateButton()->setDefault(false);
        if (QGroupBox* frame = other->optionFrame()) frame->setEnabled(i == index);
    }
    pages_->setCurrentIndex(index);
    topStrip_->setCurrentIndex(index);
    setProperty(AppServices::kHelpTopic, QStringLiteral("%1_%2").arg(objectName()).arg(index));
    // Typing goes straight into the shown page.
    if (CalculatorPage* shown = pageAt(index)) shown->focusFirstInput();
}

CategoryWindow* CategoryWindow::switchTo(int index)
{
    if (index == category_.index || index < 0 || index >= int(Categories().size())) return nullptr;
    // The new window takes this one's place and size, as far as the screen
    // this one is on lets it lie wholly on that screen.
    auto* target = new CategoryWindow(Categories()[index], services_);
    target->resize(size());
    target->move(pos());
    const QRect available = screen() ? screen()->availableGeometry() : QRect();
    if (available.isValid()) target->keepWithin(available);
    target->show();
    if (available.isValid()) target->keepWithin(available);
    switching_ = true;
    close();
    return target;
}

void CategoryWindow::pressDefaultButton()
{
    // A focused button takes Enter itself; otherwise the page's calculate button does.
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
        focused->click();
    } else if (CalculatorPage* page = currentPage()) {
        page->calculateButton()->click();
    }
}

void CategoryWindow::cut()
{
    QLineEdit* field = FocusedLineEdit(this);
    if (!field) return;
    QGuiApplication::clipboard()->setText(field->selectedText());
    if (!field->isReadOnly() && field->hasSelectedText()) field->insert({});
}

void CategoryWindow::copy()
{
    if (QLineEdit* field = FocusedLineEdit(this)) QGuiApplication::clipboard()->setText(field->selectedText());
}

void CategoryWindow::paste()
{
    QLineEdit* field = FocusedLineEdit(this);
    if (field && !field->isReadOnly()) field->insert(QGuiApplication::clipboard()->text());
}

void CategoryWindow::openSettings()
{
    SettingsDialog::showModal(services_, this);
    for (CalculatorPage* built : findChildren<CalculatorPage*>()) built->showAngleUnits();
}

AngleUnit CategoryWindow::shownAngleUnit() { return services_.settingsStore().load().settings.angleUnit; }

void CategoryWindow::openAbout() { AboutDialog::showModal(services_, this); }

Settings CategoryWindow::currentSettings() { return services_.currentSettings(this); }

NumberFormat CategoryWindow::numberFormat() const { return services_.numberFormat(); }

void CategoryWindow::showMessage(const Message& message) { services_.presenter().show(message, this); }

void CategoryWindow::setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void CategoryWindow::closeEvent(QCloseEvent* event)
{
    // The settings go with the window; a switch leaves the help open for the next one.
    services_.unloadSettings();
    if (!switching_) HelpViewer::closeInstance();
    QMainWindow::closeEvent(event);
}

bool CategoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The scroll area learns of a page that grew (its formula is made when it
    // is first shown) only when told.
    if (watched == pages_ && event->type() == QEvent::LayoutRequest)
        QCoreApplication::postEvent(scroller_, new QEvent(QEvent::LayoutRequest));
    if (event->type() == QEvent::MouseMove && stripSurfaces_.contains(qobject_cast<QWidget*>(watched))) {
        QWidget* under = QApplication::widgetAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        if (!under || stripSurfaces_.contains(under)) homeLink_->setColor(LinkLabel::kIdle);
    }
    // Declining the override lets the window's shortcut have the key.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (windowKeys_.contains(QKeySequence(key->keyCombination()))) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace kolvanti
