// A filled solution line as plain text and as LaTeX, written from the tree
// the formula view draws (calculators/formula_markup.h).
#include <array>
#include <cctype>

#include "calculators/formula_markup.h"
#include "calculators/worked.h"

namespace kolvanti {

namespace {

using markup::Node;
using Kind = Node::Kind;

// One term reads without brackets: a bracketed whole, or nothing that binds looser.
bool IsTerm(const std::string& t)
{
    // A text that opens with "(" is bracketed whole only if that bracket closes at its end:
    // "(a)+(b)" reaches depth 0 at index 2 and is not a term.
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        int depth = 0;
        for (size_t k = 0; k < t.size(); ++k) {
            if (t[k] == '(') ++depth;
            if (t[k] == ')' && --depth == 0 && k + 1 < t.size()) return false;
        }
        return true;
    }
    // Otherwise any blank or operator makes it no term: "3²" is one, "2 · 3" and "−5" are not.
    for (const char* op : {" ", "+", "-", "\xE2\x88\x92", "±", "=", "·", "/", "≈", "<", ">"}) {
        if (t.find(op) != std::string::npos) return false;
    }
    return true;
}

std::string Bracketed(const std::string& t) { return IsTerm(t) ? t : "(" + t + ")"; }

// A string of digits becomes Unicode scripts, "12" as "¹²"; anything else falls back to "^" or "_"
// with Bracketed, so "n+1" gives "^(n+1)". An empty string gives an empty result.
std::string ScriptText(const std::string& t, bool super)
{
    static const std::array<const char*, 10> kSup{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    static const std::array<const char*, 10> kSub{"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string out;
    for (const char c : t) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return super ? "^" + Bracketed(t) : "_" + Bracketed(t);
        out += (super ? kSup : kSub)[static_cast<size_t>(c - '0')];
    }
    return out;
}

// Plain text: what precedes a box in its row is `out`, so a fraction after
// "sin " knows it is the function's argument.
void Plain(const Node& node, std::string& out);

// A fresh buffer, so a box inside a fraction or root sees no text before it.
std::string PlainOf(const Node& node)
{
    std::string out;
    Plain(node, out);
    return out;
}

void Plain(const Node& node, std::string& out)
{
    switch (node.kind) {
    case Kind::Text:
        out += node.text;
        return;
    case Kind::Row:
        for (const Node& item : node.items) Plain(item, out);
        return;
    case Kind::Fraction: {
        const std::string num = PlainOf(node.items[0]);
        const std::string den = PlainOf(node.items[1]);
        std::string fraction;
        // Example: 1 over 2 gives "½", a over b gives "a/b", and a + b over 2 gives "(a + b) / 2".
        if (num == "1" && den == "2")
            fraction = "½";
        else if (IsTerm(num) && IsTerm(den))
            fraction = num + "/" + den;
        else
            fraction = Bracketed(num) + " / " + Bracketed(den);
        // After a function name the whole fraction is its argument: "tan(π/2n)".
        const bool argument = out.ends_with("sin ") || out.ends_with("cos ") || out.ends_with("tan ");
        // Every fraction but "½" contains "/" and so is no term: "sin " followed by π over 2
        // becomes "sin (π/2)", while "sin ½" stays as it is.
        if (argument && !IsTerm(fraction)) fraction = "(" + fraction + ")";
        out += fraction;
        return;
    }
    case Kind::Root: {
        const std::string order = node.index ? PlainOf(*node.index) : "";
        // Order 3 uses "∛", any other a superscript before "√", e.g. "⁴√"; the radicand is
        // bracketed unless it is a term, as in "√(3² + 4²)".
        out += order.empty() ? "√" : order == "3" ? "∛" : ScriptText(order, true) + "√";
        out += Bracketed(PlainOf(node.items[0]));
        return;
    }
    case Kind::Script:
        Plain(node.items[0], out);
        if (node.sub) out += ScriptText(PlainOf(*node.sub), false);
        if (node.sup) out += ScriptText(PlainOf(*node.sup), true);
        return;
    case Kind::VecBar:
    case Kind::VecArrow:
        // Both vector kinds put the combining arrow U+20D7 after their name.
        out += PlainOf(node.items[0]) + "\u20D7";
        return;
    case Kind::NotEqual:
        out += "≠";
        return;
    case Kind::Bars:
        out += "|";
        Plain(node.items[0], out);
        out += "|";
        return;
    case Kind::Cases:
        for (size_t i = 0; i < node.items.size(); ++i) out += (i ? "; " : "") + PlainOf(node.items[i]);
        return;
    }
}

// ASCII letters have length 1 and the listed letters their UTF-8 length of 2 bytes; *length is set
// only when the result is true.
bool IsLetterStart(std::string_view s, size_t i, size_t* length)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (std::isalpha(c)) {
        *length = 1;
        return true;
    }
    // ä ö å Ä Ö Å of Finnish words
    for (const char* l : {"ä", "ö", "å", "Ä", "Ö", "Å"}) {
        const std::string_view letter(l);
        if (s.substr(i, letter.size()) == letter) {
            *length = letter.size();
            return true;
        }
    }
    return false;
}

// Searched in order, the first matching prefix wins. Many replacements end in a blank so a command
// does not run into the next letter, "\pi r" rather than "\pir"; finish collapses the doubles this
// makes.
const std::pair<const char*, const char*> kSymbols[] = {
    {"²", "^2"},         {"³", "^3"},          {"·", "\\cdot"},     {"±", "\\pm "},     {"\xE2\x88\x92", "-"},
    {"≈", "\\approx "},  {"°", "^{\\circ}"},   {"π", "\\pi "},       {"ß", "\\beta "},   {"µ", "\\mu "},
    {"μ", "\\mu "},      {"α", "\\alpha "},    {"β", "\\beta "},     {"γ", "\\gamma "},  {"Δ", "\\Delta "},
    {"≠", "\\neq "},     {"≤", "\\leq "},      {"≥", "\\geq "},      {"½", "\\frac{1}{2}"}, {"₁", "_{1}"},
    {"₂", "_{2}"},       {"₃", "_{3}"},        {"√", "\\sqrt "},     {"∠", "\\angle "},  {"⊥", "\\perp "},
    {"∥", "\\parallel "}, {"×", "\\times "},   {"–", "-"},           {"…", "\\ldots "},  {"\u20D7", ""},
    {"⌊", "\\lfloor "}, {"⌋", "\\rfloor "}, {"λ", "\\lambda "}, {"φ", "\\varphi "}, {"ä", "\\text{ä}"},
    {"∛", "\\sqrt[3]"},
    // Characters TeX would read as its own markup, as a reader typed them.
    {"\\", "\\backslash "}, {"{", "\\{"}, {"}", "\\}"}, {"%", "\\%"}, {"#", "\\#"}, {"&", "\\&"}, {"$", "\\$"},
};

// Exact whole words only; flush passes whole letter runs, so "arccos" is not read as "arc" and
// "cos".
bool IsFunction(std::string_view w)
{
    for (const char* f : {"sin", "cos", "tan", "arccos", "arcsin", "arctan", "ln", "log"}) {
        if (w == f) return true;
    }
    return false;
}

// LaTeX. Text runs are written a run at a time, so a word ("arccos"), the
// radian unit after its number and a decimal comma between digits are seen
// whole even where a script takes the run's last letter as its base.
class Latex {
public:
    explicit Latex(const NumberFormat& format) : format_(format) {}

    // Renders a child box with its own run and output, giving the braced argument of \frac, \sqrt,
    // a script or a vector.
    std::string of(const Node& node)
    {
        Latex inner(format_);
        inner.add(node);
        return inner.finish();
    }

    // Text waits in run_; each node that writes TeX itself flushes first, so that pending text
    // comes out ahead of it.
    void add(const Node& node)
    {
        switch (node.kind) {
        case Kind::Text:
            run_ += node.text;
            return;
        case Kind::Row:
            for (const Node& item : node.items) add(item);
            return;
        case Kind::Fraction:
            flush();
            out_ += "\\frac{" + of(node.items[0]) + "}{" + of(node.items[1]) + "}";
            return;
        case Kind::Root:
            flush();
            out_ += "\\sqrt" + (node.index ? "[" + of(*node.index) + "]" : std::string()) + "{" + of(node.items[0]) + "}";
            return;
        case Kind::Script:
            // The base goes first and is flushed before the scripts, so they follow its whole
            // written run.
            add(node.items[0]);
            flush();
            if (node.sub) out_ += "_{" + of(*node.sub) + "}";
            if (node.sup) out_ += "^{" + of(*node.sup) + "}";
            return;
        case Kind::VecBar:
        case Kind::VecArrow:
            flush();
            out_ += (node.kind == Kind::VecBar ? "\\vec{" : "\\overrightarrow{") + of(node.items[0]) + "}";
            return;
        case Kind::NotEqual:
            flush();
            out_ += "\\neq ";
            return;
        case Kind::Bars:
            // The bars stay in the run, so flush writes "|" as plain text together with the
            // letters around it.
            run_ += "|";
            add(node.items[0]);
            run_ += "|";
            return;
        case Kind::Cases:
            flush();
            out_ += "\\begin{cases}";
            for (size_t i = 0; i < node.items.size(); ++i) out_ += (i ? " \\\\ " : " ") + of(node.items[i]);
            out_ += " \\end{cases}";
            return;
        }
    }

    std::string finish()
    {
        // Example: "\pi " followed by " =" leaves one blank between them.
        flush();
        // The symbols bring their own blank; one between tokens is enough.
        std::string tidy;
        for (const char c : out_) {
            if (c == ' ' && !tidy.empty() && tidy.back() == ' ') continue;
            tidy += c;
        }
        return tidy;
    }

private:
    void flush()
    {
        const std::string_view s = run_;
        size_t i = 0;
        while (i < s.size()) {
            // The decimal comma is a punctuation mark to TeX unless braced.
            if (format_.decimalSign == "," && s[i] == ',' && i > 0 && i + 1 < s.size() &&
                std::isdigit(static_cast<unsigned char>(s[i - 1])) && std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
                out_ += "{,}";
                ++i;
                continue;
            }
            size_t length = 0;
            if (IsLetterStart(s, i, &length)) {
                // A word: a function, the radian unit, prose, or letters of a formula.
                size_t end = i;
                while (end < s.size() && IsLetterStart(s, end, &length)) end += length;
                const std::string_view word = s.substr(i, end - i);
                // A blank counts too, as in "1,57 rad", which becomes "1{,}57\,\mathrm{rad}" once
                // the blank is dropped.
                const bool afterDigit =
                    !out_.empty() && (std::isdigit(static_cast<unsigned char>(out_.back())) || out_.back() == ' ');
                if (IsFunction(word)) {
                    out_ += "\\" + std::string(word) + " ";
                } else if (word == "rad" && afterDigit) {
                    while (!out_.empty() && out_.back() == ' ') out_.pop_back();
                    out_ += "\\,\\mathrm{rad}";
                } else if (word.size() >= 4 || word == "ei" || word == "ja" || word == "on" || word == "ole") {
                    out_ += "\\text{" + std::string(word) + "}";
                } else {
                    out_ += std::string(word);
                }
                i = end;
                continue;
            }
            bool symbol = false;
            // Letters were taken above, so only symbols and other bytes reach this table.
            for (const auto& [from, to] : kSymbols) {
                const std::string_view f(from);
                if (s.substr(i, f.size()) == f) {
                    out_ += to;
                    i += f.size();
                    symbol = true;
                    break;
                }
            }
            // Any unmatched byte is copied as it is; a multi-byte character not in the table
            // passes byte by byte and stays intact.
            if (!symbol) out_ += s[i++];
        }
        // Cleared so the next flush starts with only text added after this one.
        run_.clear();
    }

    const NumberFormat& format_;
    std::string run_;  // text not yet written
    std::string out_;
};

}  // namespace

// Parses the markup into the box tree and writes it as plain text from the root.
std::string WorkedPlain(std::string_view markup) { return PlainOf(markup::Parse(markup)); }

std::string WorkedLatex(std::string_view markup, const NumberFormat& format)
{
    Latex latex(format);
    latex.add(markup::Parse(markup));
    return latex.finish();
}

}  // namespace kolvanti
