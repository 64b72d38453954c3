// How formula boxes read: what a screen reader says and the help file prints.
#include "ui/formula_text.h"

#include <algorithm>
#include <string>

#include "calculators/page_facts.h"
#include "ui/formula_parser.h"

namespace kolvanti {
namespace formula {
namespace {

// A box read on its own, as the inside of a fraction, root, script or vector is.
QString ReadApart(const Box& box, Reading& outer)
{
    Reading inner;
    box.read(inner, nullptr);
    outer.vectors = outer.vectors || inner.vectors;
    return inner.text;
}

// A script of digits in the small digits a reader knows from paper ("d₁", "r²");
// anything else in brackets ("A(segmentti)").
QString ScriptText(const QString& text, bool sub)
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
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.isSpace() || QStringView(u"+-−±=·/").contains(c);
    });
}

// Under a fraction bar only a number or a single letter stands bare: "x/2n" would read as x/2 · n.
bool IsBareDenominator(const QString& text)
{
    if (text.size() == 1) return true;
    const QStringView digits = text.endsWith(u'°') ? QStringView(text).chopped(1) : QStringView(text);
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Letters, digits and the underscore make words, as in a regular expression's \w.
bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

bool EndsWithFunction(const QString& text)
{
    QStringView end(text);
    while (!end.isEmpty() && end.back().isSpace()) end.chop(1);
    for (const char16_t* name : {u"sin", u"cos", u"tan"}) {
        if (end.endsWith(QStringView(name)) && (end.size() == 3 || !IsWordChar(end[end.size() - 4]))) return true;
    }
    return false;
}

// A vector written right after its coefficient ("b" or "r ") is multiplied by it: "b·i".
void MultiplyIfCoefficient(QString& out)
{
    const qsizetype last = out.size() - (out.endsWith(u' ') ? 2 : 1);
    const bool coefficient = last >= 0 && (out[last].isLetter() || (out[last] >= u'0' && out[last] <= u'9')) &&
                             (last == 0 || out[last - 1].isSpace() || QStringView(u"(=+-−").contains(out[last - 1]));
    if (!coefficient) return;
    if (out.endsWith(u' ')) out.chop(1);
    out += u'·';
}

// Whether a line with vectors names them in its words ("vektorin a pituus");
// a leading caption such as "Suuntavektori:" does not count.
bool NamesItsVectors(const std::string& line)
{
    const size_t colon = line.find(':');
    const bool caption = colon != std::string::npos && line.substr(0, colon).find('=') == std::string::npos &&
                         line.find("\\vec") > colon && line.find("\\overrightarrow") > colon;
    return line.find("ektori", caption ? colon : 0) != std::string::npos;
}

}  // namespace

void Text::read(Reading& r, const Box*) const
{
    for (const QChar c : s_) {
        // A minus, not the hyphen of a word.
        const bool minus = c == u'-' && (r.text.isEmpty() || !r.text.back().isLetterOrNumber());
        r.text += minus ? QChar(u'−') : c;
    }
}

void Row::read(Reading& r, const Box* next) const
{
    for (size_t i = 0; i < items_.size(); ++i) items_[i]->read(r, i + 1 < items_.size() ? items_[i + 1].get() : next);
}

void Fraction::read(Reading& r, const Box* next) const
{
    const QString num = ReadApart(*num_, r).simplified();
    const QString den = ReadApart(*den_, r).simplified();
    const QString fraction =
        (IsTerm(num) ? num : "(" + num + ")") + "/" + (IsBareDenominator(den) ? den : "(" + den + ")");
    r.text = EndsWithFunction(r.text) ? r.text.trimmed() + "(" + fraction + ")" : r.text + fraction;
    // Apart from what it multiplies, not from a closing bracket or bar.
    const QString after = next ? next->markup() : QString();
    if (!after.isEmpty() && !after.startsWith(u')') && !after.startsWith(u'|') && !after.startsWith(u' '))
        r.text += u' ';
}

void Root::read(Reading& r, const Box*) const
{
    const QString inside = ReadApart(*r_, r).simplified();
    const QString order = index_ ? ReadApart(*index_, r).simplified() : QString();
    const QString sign = order.isEmpty() ? QStringLiteral("√") : order == u'3' ? QStringLiteral("∛") : ScriptText(order, false) + "√";
    r.text += sign + (inside.size() == 1 || IsBareDenominator(inside) ? inside : "(" + inside + ")");
}

void Script::read(Reading& r, const Box*) const
{
    base_->read(r, nullptr);
    if (sub_) r.text += ScriptText(ReadApart(*sub_, r).simplified(), true);
    if (sup_) r.text += ScriptText(ReadApart(*sup_, r).simplified(), false);
}

void VectorMark::read(Reading& r, const Box*) const
{
    MultiplyIfCoefficient(r.text);
    r.text += ReadApart(*c_, r);
    r.vectors = true;
}

void NotEqual::read(Reading& r, const Box*) const { r.text += u'≠'; }

void Bars::read(Reading& r, const Box*) const
{
    r.text += u'|';
    c_->read(r, nullptr);
    r.text += u'|';
}

void Cases::read(Reading& r, const Box*) const
{
    for (size_t i = 0; i < rows_.size(); ++i) r.text += (i ? "; " : "") + ReadApart(*rows_[i], r).simplified();
}

}  // namespace formula

QString ReadableFormula(std::string_view markup)
{
    formula::Reading reading;
    formula::Parse(markup)->read(reading, nullptr);
    QString read = reading.text.simplified();
    // An operator after a blank has one before its operand too ("+cx" reads "+ cx").
    for (qsizetype i = 0; i + 2 < read.size(); ++i) {
        if (read[i] == u' ' && (read[i + 1] == u'+' || read[i + 1] == u'=') && !read[i + 2].isSpace()) {
            read.insert(i + 2, u' ');
            i += 2;  // go on after the operand's first character, as the text stood
        }
    }
    if (reading.vectors && !formula::NamesItsVectors(std::string(markup))) read += " (vektorit)";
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
