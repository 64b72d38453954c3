#pragma once

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QSize>

#include "calculators/registry.h"
#include "ui/page_host.h"

class QScrollArea;
class QStackedWidget;

namespace kolvanti {

class AppServices;
class CalculatorPage;
class LinkLabel;
class MultiRowTabBar;

inline constexpr const char* kWindowTitle = "Zuvarededeza KOLVANTI 2.3";

// Every category window opens at this size on a large screen. It holds the
// largest page of any category and fits a laptop screen with its panel and
// title bar; a smaller screen gets a smaller window whose pages scroll.
inline constexpr QSize kSharedSize(1180, 660);

// The shape all eight category windows share: the category strip `tabAlin`,
// the window's own calculator strip, the status bar, the menus and the host
// services the pages use. Each window is an instance named after its category.
class CategoryWindow : public QMainWindow, public PageHost {
    Q_OBJECT
public:
    CategoryWindow(const Category& category, AppServices& services, QWidget* parent = nullptr);

    const Category& category() const { return category_; }
    MultiRowTabBar* categoryStrip() const { return bottomStrip_; }
    MultiRowTabBar* calculatorStrip() const { return topStrip_; }
    LinkLabel* homeLink() const { return homeLink_; }
    CalculatorPage* currentPage() const;  // nullptr on a tab without a calculator
    CalculatorPage* page(int tab);        // made when first asked for (a tab's first showing)
    void buildAllPages();                 // every page now, as tests and tools want them

    // The start-up window: the first category, centred on the primary screen.
    static CategoryWindow* OpenAtStart(AppServices& services);

    // Fits the window into a screen's available area and centres it there.
    void placeWithin(const QRect& available);
    static QPoint PlacedTopLeft(const QSize& frame, const QRect& available);
    // Moves and shrinks the window the least needed to lie wholly on `available`.
    void keepWithin(const QRect& available);
    QScrollArea* pageScroller() const { return scroller_; }  // the pages scroll in it
    void scrollIntoView(QWidget* control);  // a control of a page; the focus does it itself

    // Opens the category at `index` where this window stands and closes this one.
    // Returns the new window, or nullptr when nothing changes.
    CategoryWindow* switchTo(int index);

    Settings currentSettings() override;
    NumberFormat numberFormat() const override;
    void showMessage(const Message& message) override;
    void setClipboardText(const QString& text) override;
    AngleUnit shownAngleUnit() override;

public slots:
    void cut();
    void copy();
    void paste();
    void openSettings();
    void openAbout();
    void pressDefaultButton();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    QWidget* buildWorkArea();
    void selectTab(int index);
    void watchAsStrip(QWidget* surface);

    const Category& category_;
    AppServices& services_;
    MultiRowTabBar* bottomStrip_ = nullptr;
    MultiRowTabBar* topStrip_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    LinkLabel* homeLink_ = nullptr;
    QList<QKeySequence> windowKeys_;  // keys the window's commands take from text fields
    QList<QWidget*> stripSurfaces_;  // where the mouse is over a tab strip
    bool switching_ = false;
};

}  // namespace kolvanti
