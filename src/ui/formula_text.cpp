#include "ui/formula_text.h"

#include <QRegularExpression>
#include <string>

#include "calculators/page_facts.h"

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

// A script of digits in the small digits a reader knows from paper ("d₁", "r²");
// anything else in brackets ("A(segmentti)").
QString Script(const QString& text, bool sub)
{
    static const QString kSub = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");
    static const QString kSup = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString small;
    for (const QChar c : text) {
        if (!c.isDigit() || c.unicode() > '9') return sub ? "(" + text + ")" : "^(" + text + ")";
        small += (sub ? kSub : kSup)[c.unicode() - '0'];
    }
    return small;
}

// One term needs no brackets: no blank and no operator inside.
bool IsTerm(const QString& text)
{
    static const QRegularExpression kBreak(QStringLiteral("[\\s+\\-−±=·/]"));
    return !text.contains(kBreak);
}

// Under a fraction bar only a number or a single letter stands bare: "x/2n" would read as x/2 · n.
bool IsBareDenominator(const QString& text)
{
    static const QRegularExpression kNumber(QStringLiteral("^[0-9]+°?$"));
    return text.size() == 1 || kNumber.match(text).hasMatch();
}

bool EndsWithFunction(const QString& text)
{
    static const QRegularExpression kFunction(QStringLiteral("\\b(sin|cos|tan)\\s*$"));
    return kFunction.match(text).hasMatch();
}

// A vector written right after its coefficient ("b" or "r ") is multiplied by it: "b·i".
void MultiplyIfCoefficient(QString& out)
{
    static const QRegularExpression kCoefficient(QStringLiteral("(^|[\\s(=+\\-−])[\\p{L}0-9] ?$"));
    if (!kCoefficient.match(out).hasMatch()) return;
    if (out.endsWith(u' ')) out.chop(1);
    out += u'·';
}

QString Read(std::string_view s, bool& vectors)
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
            const QString num = Read(Group(s, i), vectors).simplified();
            const QString den = Read(Group(s, i), vectors).simplified();
            const QString fraction = (IsTerm(num) ? num : "(" + num + ")") + "/" +
                                     (IsBareDenominator(den) ? den : "(" + den + ")");
            out = EndsWithFunction(out) ? out.trimmed() + "(" + fraction + ")" : out + fraction;
            // Apart from what it multiplies, not from a closing bracket or bar.
            if (i < s.size() && s[i] != ')' && s[i] != '|' && s[i] != ' ') out += ' ';
        } else if (command("\\sqrt")) {
            const QString inside = Read(Group(s, i), vectors).simplified();
            out += "√" + (inside.size() == 1 || IsBareDenominator(inside) ? inside : "(" + inside + ")");
        } else if (command("\\vec")) {
            MultiplyIfCoefficient(out);
            out += Read(Group(s, i), vectors);
            vectors = true;
        } else if (command("\\neq")) {
            out += "≠";
        } else if (s[i] == '^' || s[i] == '_') {
            const bool sub = s[i++] == '_';
            const QString script = s.substr(i, 1) == "{" ? Read(Group(s, i), vectors) : QString(QChar(s[i++]));
            out += Script(script.simplified(), sub);
        } else if (s[i] == '-' && (out.isEmpty() || !out.back().isLetterOrNumber())) {
            out += "−";  // a minus, not the hyphen of a word
            ++i;
        } else {
            // One UTF-8 sequence at a time.
            size_t n = 1;
            while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
            out += QString::fromUtf8(s.data() + i, qsizetype(n));
            i += n;
        }
    }
    return out;
}

// Whether a line with vectors names them in its words ("vektorin a pituus");
// a leading caption such as "Suuntavektori:" does not count.
bool NamesItsVectors(const std::string& line)
{
    const size_t colon = line.find(':');
    const bool caption = colon != std::string::npos && line.substr(0, colon).find('=') == std::string::npos &&
                         line.find("\\vec") > colon;
    return line.find("ektori", caption ? colon : 0) != std::string::npos;
}

}  // namespace

QString ReadableFormula(std::string_view markup)
{
    bool vectors = false;
    QString read = Read(markup, vectors).simplified();
    // An operator after a blank has one before its operand too ("+cx" reads "+ cx").
    static const QRegularExpression kTight(QStringLiteral(" ([+=])(?=[^\\s])"));
    read.replace(kTight, QStringLiteral(" \\1 "));
    if (vectors && !NamesItsVectors(std::string(markup))) read += " (vektorit)";
    return read;
}

QString ReadableFormulaLines(const std::vector<std::string>& lines)
{
    QString text;
    bool formula = false;
    for (const std::string& line : lines) {
        const QString read = ReadableFormula(line);
        const bool isFormula = read.contains(u'=');
        if (!text.isEmpty()) {
            // A caption line ("Keskijana:") runs on into its formula.
            const bool apart = !text.endsWith(u':') && (formula || isFormula);
            text += apart ? QStringLiteral("; ") : QStringLiteral(" ");
        }
        text += read;
        formula = isFormula;
    }
    return text;
}

QString PlainCaption(const QString& caption)
{
    return QString::fromStdString(PlainCaption(caption.toStdString()));
}

}  // namespace kolvanti
