#pragma once

#include <QString>
#include <string_view>

namespace kolvanti {

// A formula line as a screen reader should say it: "A = \frac{1}{2}ab" reads
// "A = 1/2 ab", a root "√(...)", a script "x^2" or "x_1", a vector bar "vektori v".
QString ReadableFormula(std::string_view markup);

// A caption without its mnemonic marks and closing colon: "Sivu &a:" is "Sivu a".
QString PlainCaption(const QString& caption);

}  // namespace kolvanti
