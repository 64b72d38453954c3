#pragma once

// The tab strips as a screen reader sees them: a page-tab list whose children
// are the tabs, named by their captions, the selected one marked.
namespace kolvanti {

class MultiRowTabBar;

void InstallTabStripAccessibility();  // once; each strip calls it
void AnnounceSelectedTab(MultiRowTabBar& bar);  // after the selection moved
void AnnounceFocusedTab(MultiRowTabBar& bar);   // after the strip gained the focus

}  // namespace kolvanti
