/*
 * Gives every MultiRowTabBar a screen-reader interface. A factory, installed once, builds a
 * page-tab-list interface for any MultiRowTabBar, and that list hands out one page-tab interface
 * per index. Each tab interface is made on first request, registered with QAccessible and cached
 * by its id. Tab interfaces read their caption, state and rectangle live from the bar through a
 * guarded pointer, so they turn invalid once the bar is gone or has fewer tabs than their index.
 * The two announce functions post Selection and Focus events naming the current index as the
 * child.
 */
#include "ui/tab_strip_accessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include "ui/multi_row_tab_bar.h"

namespace kolvanti {
namespace {

// One tab of a strip, as a screen reader sees it.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(MultiRowTabBar* bar, int index) : bar_(bar), index_(index) {}

    // A tab interface made before tabs were removed reports invalid instead of reading past the
    // bar's last tab; a destroyed bar makes bar_ null.
    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    // The tab has no QObject of its own; readers reach it through its parent, the bar's interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    // For a MultiRowTabBar this is the StripAccessible built by StripFactory.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text t) const override
    {
        // Only the Name text is given, the tab's caption; other text kinds and invalid tabs give
        // an empty string.
        return isValid() && t == QAccessible::Name ? bar_->tabText(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) return s;
        s.selectable = true;
        s.focusable = true;
        // Selected means current; focused also needs the bar to hold the keyboard focus, so at
        // most one tab reports focus.
        s.selected = index_ == bar_->currentIndex();
        s.focused = s.selected && bar_->hasFocus();
        s.invisible = !bar_->isVisible();
        s.disabled = !bar_->isEnabled();
        return s;
    }

    QRect rect() const override
    {
        if (!isValid()) return {};
        const QRect r = bar_->tabRect(index_);
        // tabRect is in bar coordinates while readers expect screen coordinates, so the top-left
        // corner is mapped and the size kept.
        return QRect(bar_->mapToGlobal(r.topLeft()), r.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered; every other type gives null.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override
    {
        if (!isValid()) return;
        // SetFocus focuses the bar first and then selects this tab; Press only selects it.
        if (name == setFocusAction()) bar_->setFocus(Qt::OtherFocusReason);
        if (name == pressAction() || name == setFocusAction()) bar_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // QPointer turns null when the bar is deleted, which is what isValid checks.
    QPointer<MultiRowTabBar> bar_;
    int index_;
};

// The strip: a page-tab list whose children are its tabs.
class StripAccessible : public QAccessibleWidget {
public:
    explicit StripAccessible(MultiRowTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

    ~StripAccessible() override
    {
        // Each tab was registered with QAccessible, so it is deleted by its id when the strip's
        // interface goes.
        for (QAccessible::Id id : std::as_const(tabs_)) QAccessible::deleteAccessibleInterface(id);
    }

    MultiRowTabBar* bar() const { return static_cast<MultiRowTabBar*>(object()); }

    // The count comes from the bar, including tabs whose interfaces have not been made yet.
    int childCount() const override { return bar()->count(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= bar()->count()) return nullptr;
        // The same index always returns the same interface: child(2) twice yields one pointer,
        // registered on the first call.
        if (const auto it = tabs_.constFind(index); it != tabs_.cend()) return QAccessible::accessibleInterface(*it);
        auto* tab = new TabAccessible(bar(), index);
        tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only tabs already handed out by child() are found; any other interface gives -1.
        for (auto it = tabs_.cbegin(); it != tabs_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Screen coordinates are mapped into the bar; tabAt gives -1 outside every tab, which
        // yields null.
        const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
        return index < 0 ? nullptr : child(index);
    }

private:
    // Mutable because the const child() fills it on demand.
    mutable QHash<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* StripFactory(const QString&, QObject* object)
{
    // Anything but a MultiRowTabBar gets null, leaving it to the other factories.
    if (auto* bar = qobject_cast<MultiRowTabBar*>(object)) return new StripAccessible(bar);
    return nullptr;
}

}  // namespace

void InstallTabStripAccessibility()
{
    // A static local is initialised once per process, so the factory is installed once however
    // many strips call this.
    static const bool installed = [] {
        QAccessible::installFactory(StripFactory);
        return true;
    }();
    (void)installed;
}

void AnnounceSelectedTab(MultiRowTabBar& bar)
{
    // Nothing is sent without an active accessibility client, or when no tab is selected
    // (currentIndex -1).
    if (!QAccessible::isActive() || bar.currentIndex() < 0) return;
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(&bar);
    if (!strip) return;
    QAccessibleEvent selection(&bar, QAccessible::Selection);
    // The child number is the tab index, which is also the strip's child index as child() assigns
    // it.
    selection.setChild(bar.currentIndex());
    QAccessible::updateAccessibility(&selection);
    // When the strip already has the focus, a Focus event follows so the reader speaks the newly
    // selected tab.
    if (bar.hasFocus()) AnnounceFocusedTab(bar);
}

void AnnounceFocusedTab(MultiRowTabBar& bar)
{
    if (!QAccessible::isActive() || bar.currentIndex() < 0) return;
    QAccessibleEvent focus(&bar, QAccessible::Focus);
    focus.setChild(bar.currentIndex());
    QAccessible::updateAccessibility(&focus);
}

}  // namespace kolvanti
