#pragma once

#include <QString>

namespace kolvanti {

// Where the help file is: Ohje.hlp beside the program (the build folder, a copied program
// folder), else ohje.html (or Ohje.hlp) in the installed data folder relative to the program. When neither has it, the path
// beside the program, so that the viewer names the place it looked in.
QString HelpFilePath(const QString& programDir);

}  // namespace kolvanti
