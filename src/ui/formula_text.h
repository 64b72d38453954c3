#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace kolvanti {

// A formula line as a screen reader should say it: "A = \frac{1}{2}ab" reads
// "A = 1/2 ab", a root "√(...)", a script "x^2" or "x_1", a vector bar "vektori v".
QString ReadableFormula(std::string_view markup);

// A formula frame's lines as one text: formulas apart with "; ", prose lines run on.
QString ReadableFormulaLines(const std::vector<std::string>& lines);

// A caption without its mnemonic marks and closing colon: "Sivu &a:" is "Sivu a".
QString PlainCaption(const QString& caption);

}  // namespace kolvanti
