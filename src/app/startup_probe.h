#pragma once

class QWidget;

namespace kolvanti {

class AppServices;

// For bench/startup.sh: with KOLVANTI_PROBE set, the program reports when its
// first window is on screen ("shown_us=<wall-clock microseconds> rss_kib=<n>
// widgets=<n>"); with KOLVANTI_PROBE=switch it then times a switch to every
// category ("switch <window> <ms>"); either way it quits after that.
void ProbeStartupIfAsked(QWidget* firstWindow);

}  // namespace kolvanti
