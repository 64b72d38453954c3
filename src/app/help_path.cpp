#include "app/help_path.h"

#include <QDir>
#include <QFileInfo>

// The build sets this from the install layout; the default is the usual bin/ beside share/.
#ifndef KOLVANTI_DATA_FROM_BIN
#define KOLVANTI_DATA_FROM_BIN "../share/kolvanti"
#endif

namespace kolvanti {

QString HelpFilePath(const QString& programDir)
{
    const QDir dir(programDir);
    const QString beside = dir.filePath("Ohje.hlp");
    if (QFileInfo(beside).isFile()) return beside;
    // Installed as ohje.html; an older install has only Ohje.hlp.
    for (const char* name : {"ohje.html", "Ohje.hlp"}) {
        const QString installed = QDir::cleanPath(dir.filePath(QStringLiteral(KOLVANTI_DATA_FROM_BIN "/") + name));
        if (QFileInfo(installed).isFile()) return installed;
    }
    return beside;
}

}  // namespace kolvanti
