#pragma once

#include <QString>
#include <utility>

namespace kolvanti {

// Controls that form an array are named by element: "fraKaava(4)", "optLeikepoyta(1)".
inline QString ElementName(const QString& array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

// The program's dialogs block only the window that opened them, so the help stays usable.
template <typename Dialog, typename... Args>
void ShowWindowModal(Args&&... args)
{
    Dialog dialog(std::forward<Args>(args)...);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.exec();
}

}  // namespace kolvanti
