#pragma once

#include <QString>

#include "calculators/description.h"

namespace kolvanti {

// The help section of one calculator page, in Finnish HTML, drawn from its
// description: what it computes, what to type in each mode, its answers, its
// formula, the angle units where the page takes angles, and the messages it
// gives (found by running it on a few kinds of input). Its anchor is the
// page's help topic "<window>_<tab>".
QString CalculatorHelp(const Calculator& calculator);

QString HelpTopic(const std::string& window, int tab);

// The help file: the hand-written template with each window's pages put in at
// its "<!-- laskimet frmX -->" mark.
QString HelpFile(const QString& helpTemplate);

}  // namespace kolvanti
