#pragma once

#include <QString>

namespace kolvanti {

// Where the help file is: beside the program (the build folder, a copied program folder),
// else in the installed data folder relative to the program. When neither has it, the path
// beside the program, so that the viewer names the place it looked in.
QString HelpFilePath(const QString& programDir);

}  // namespace kolvanti
