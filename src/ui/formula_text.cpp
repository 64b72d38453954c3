#include "ui/formula_text.h"

#include <string>

namespace kolvanti {
namespace {

// Reads a {...} group starting at `i` (which points at '{'); returns its inside.
std::string_view Group(std::string_view s, size_t& i)
{
    if (i >= s.size() || s[i] != '{') return {};
    int depth = 0;
    const size_t begin = i + 1;
    for (; i < s.size(); ++i) {
        if (s[i] == '{') ++depth;
        if (s[i] == '}' && --depth == 0) break;
    }
    const std::string_view inside = s.substr(begin, i - begin);
    if (i < s.size()) ++i;
    return inside;
}

bool IsSimple(const QString& text) { return text.size() <= 1; }

QString Wrap(const QString& text) { return IsSimple(text) ? text : "(" + text + ")"; }

}  // namespace

QString ReadableFormula(std::string_view s)
{
    QString out;
    size_t i = 0;
    auto command = [&](std::string_view name) {
        if (s.substr(i, name.size()) != name) return false;
        i += name.size();
        return true;
    };
    while (i < s.size()) {
        if (command("\\frac")) {
            const QString num = ReadableFormula(Group(s, i));
            const QString den = ReadableFormula(Group(s, i));
            out += Wrap(num) + "/" + Wrap(den) + " ";
        } else if (command("\\sqrt")) {
            out += "√(" + ReadableFormula(Group(s, i)) + ")";
        } else if (command("\\vec")) {
            out += "vektori " + ReadableFormula(Group(s, i));
        } else if (command("\\neq")) {
            out += "≠";
        } else if (s[i] == '^' || s[i] == '_') {
            const char mark = s[i++];
            const QString script = s.substr(i, 1) == "{" ? ReadableFormula(Group(s, i)) : QString(QChar(s[i++]));
            out += mark + Wrap(script);
        } else {
            // One UTF-8 sequence at a time.
            size_t n = 1;
            while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
            out += QString::fromUtf8(s.data() + i, qsizetype(n));
            i += n;
        }
    }
    return out.simplified();
}

QString ReadableFormulaLines(const std::vector<std::string>& lines)
{
    QString text;
    bool formula = false;
    for (const std::string& line : lines) {
        const QString read = ReadableFormula(line);
        const bool isFormula = read.contains(u'=');
        if (!text.isEmpty()) text += (formula || isFormula) ? QStringLiteral("; ") : QStringLiteral(" ");
        text += read;
        formula = isFormula;
    }
    return text;
}

QString PlainCaption(const QString& caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;  // "&x" is x, "&&" is "&"
        plain += caption[i];
    }
    plain = plain.trimmed();
    if (plain.endsWith(u':')) plain.chop(1);
    return plain.trimmed();
}

}  // namespace kolvanti
