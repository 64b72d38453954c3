// The one reading of the formula markup, and the worked solution's plain text
// and LaTeX written from it.
#include <gtest/gtest.h>

#include "calculators/formula_markup.h"
#include "calculators/worked.h"

namespace kolvanti {
namespace {

using markup::Node;
using Kind = Node::Kind;

// The tree in a compact form: kinds by letter, text in quotes.
std::string Shape(const Node& n)
{
    std::string inside;
    for (const Node& item : n.items) inside += (inside.empty() ? "" : " ") + Shape(item);
    switch (n.kind) {
    case Kind::Text: return "'" + n.text + "'";
    case Kind::Row: return "[" + inside + "]";
    case Kind::Fraction: return "frac(" + inside + ")";
    case Kind::Root: return "root" + (n.index ? "<" + Shape(*n.index) + ">" : std::string()) + "(" + inside + ")";
    case Kind::Script:
        return "script(" + inside + (n.sub ? " _" + Shape(*n.sub) : "") + (n.sup ? " ^" + Shape(*n.sup) : "") + ")";
    case Kind::VecBar: return "bar(" + inside + ")";
    case Kind::VecArrow: return "arrow(" + inside + ")";
    case Kind::NotEqual: return "neq";
    case Kind::Bars: return "abs(" + inside + ")";
    case Kind::Cases: return "cases(" + inside + ")";
    }
    return "?";
}

TEST(FormulaMarkup, ReadsEachConstructIntoItsNode)
{
    const std::vector<std::pair<const char*, const char*>> rows{
        {"A = \\frac{1}{2}ab", "['A = ' frac(['1'] ['2']) 'ab']"},
        {"ab^{2}", "['a' script('b' ^['2'])]"},
        {"x_{1}^{2}", "[script('x' _['1'] ^['2'])]"},
        {"\\frac{a}{b}^{2}", "[script(frac(['a'] ['b']) ^['2'])]"},
        {"\\sqrt[3]{−8} + \\sqrt2", "[root<'3'>(['−8']) ' + ' root('2')]"},
        {"|ax + b| = |c|", "[abs(['ax + b']) ' = ' abs(['c'])]"},
        {"\\vec{AB} \\neq \\overrightarrow{s}", "[bar(['AB']) ' ' neq ' ' arrow(['s'])]"},
        {"\\cases{x = 1}{y = 2}", "[cases(['x = 1'] ['y = 2'])]"},
        {"\\{a\\} \\\\ \\| b", "['{a} \\ | b']"},
        // What cannot be read stays as typed.
        {"\\frac{a", "['\\frac' '{' ['a']]"},
        {"x^", "['x' '^']"},
        {"\\unknown{x}", "['\\unknown' '{' ['x'] '}']"},
        {"a | b", "['a ' '|' ' b']"},
    };
    for (const auto& [text, shape] : rows) EXPECT_EQ(Shape(markup::Parse(text)), shape) << text;
}

// Broken markup reads in plain text as the formula view shows it: as typed.
// LaTeX escapes what TeX would take as its own, so the copied text still sets.
TEST(FormulaMarkup, BrokenMarkupIsWrittenAsTyped)
{
    for (const char* m : {"a}b", "{{{", "}}}", "\\", "a\\", "\\frac{a", "\\frac{a}", "\\sqrt", "\\sqrt{x", "x^",
                          "x^{2", "_", "\\unknown{x}", "\\frac}{"}) {
        SCOPED_TRACE(m);
        EXPECT_EQ(WorkedPlain(m), m);
        const std::string latex = WorkedLatex(m, NumberFormat{","});
        int depth = 0;
        for (size_t i = 0; i < latex.size(); ++i) {
            if (latex[i] == '\\') {
                ++i;  // an escaped character or a command's first letter
            } else if (latex[i] == '{') {
                ++depth;
            } else if (latex[i] == '}') {
                EXPECT_GE(--depth, 0) << latex;
            }
        }
        EXPECT_EQ(depth, 0) << latex;
    }
    EXPECT_EQ(WorkedLatex("\\frac{a", NumberFormat{","}), "\\backslash \\text{frac}\\{a");
    EXPECT_EQ(WorkedLatex("50 % · 1,5", NumberFormat{","}), "50 \\% \\cdot 1{,}5");
}

TEST(FormulaMarkup, WorkedTextReadsRootsBarsAndArrows)
{
    const NumberFormat comma{","};
    EXPECT_EQ(WorkedPlain("x = \\sqrt[3]{−q} + \\sqrt[4]{y}"), "x = ∛(−q) + ⁴√y");
    EXPECT_EQ(WorkedLatex("x = \\sqrt[3]{−q}", comma), "x = \\sqrt[3]{-q}");
    EXPECT_EQ(WorkedPlain("d = \\frac{|2 · 1,5 − 1|}{\\sqrt{5}}"), "d = (|2 · 1,5 − 1|) / √5");
    EXPECT_EQ(WorkedLatex("d = \\frac{|2 · 1,5 − 1|}{\\sqrt{5}}", comma), "d = \\frac{|2 \\cdot 1{,}5 - 1|}{\\sqrt{5}}");
    EXPECT_EQ(WorkedPlain("\\overrightarrow{s} = \\vec{AB}"), "s⃗ = AB⃗");
    // A script takes the last letter of a word: the word is still written whole.
    EXPECT_EQ(WorkedLatex("arccos_{1} 2,5^{2} sin x_{0}", comma), "\\arccos _{1} 2{,}5^{2} \\sin x_{0}");
}

}  // namespace
}  // namespace kolvanti
