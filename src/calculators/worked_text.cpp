// A filled solution line as plain text and as LaTeX. The markup is the formula
// view's: \frac{}{}, \sqrt{}, \vec{}, \neq, ^{} and _{}.
#include <array>
#include <cctype>

#include "calculators/worked.h"

namespace kolvanti {

namespace {

// Reads a {...} group or a single character at `i`; returns its inside.
std::string_view Argument(std::string_view s, size_t& i)
{
    if (i >= s.size()) return {};
    if (s[i] != '{') {
        size_t n = 1;
        while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
        const std::string_view one = s.substr(i, n);
        i += n;
        return one;
    }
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

bool Command(std::string_view s, size_t& i, std::string_view name)
{
    if (s.substr(i, name.size()) != name) return false;
    const size_t end = i + name.size();
    if (end < s.size() && std::isalpha(static_cast<unsigned char>(s[end]))) return false;
    i = end;
    return true;
}

// One term reads without brackets: a bracketed whole, or nothing that binds looser.
bool IsTerm(const std::string& t)
{
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        int depth = 0;
        for (size_t k = 0; k < t.size(); ++k) {
            if (t[k] == '(') ++depth;
            if (t[k] == ')' && --depth == 0 && k + 1 < t.size()) return false;
        }
        return true;
    }
    for (const char* op : {" ", "+", "-", "\xE2\x88\x92", "±", "=", "·", "/", "≈", "<", ">"}) {
        if (t.find(op) != std::string::npos) return false;
    }
    return true;
}

std::string Bracketed(const std::string& t) { return IsTerm(t) ? t : "(" + t + ")"; }

std::string Script(const std::string& t, bool super)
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

}  // namespace

std::string WorkedPlain(std::string_view s)
{
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        if (Command(s, i, "\\frac")) {
            const std::string num = WorkedPlain(Argument(s, i));
            const std::string den = WorkedPlain(Argument(s, i));
            std::string fraction;
            if (num == "1" && den == "2")
                fraction = "½";
            else if (IsTerm(num) && IsTerm(den))
                fraction = num + "/" + den;
            else
                fraction = Bracketed(num) + " / " + Bracketed(den);
            // After a function name the whole fraction is its argument: "tan(π/2n)".
            const bool argument = out.size() >= 4 && (out.ends_with("sin ") || out.ends_with("cos ") ||
                                                      out.ends_with("tan "));
            if (argument && !IsTerm(fraction)) fraction = "(" + fraction + ")";
            out += fraction;
        } else if (Command(s, i, "\\sqrt")) {
            std::string sign = "√";
            if (i < s.size() && s[i] == '[' && s.find(']', i) != std::string_view::npos) {
                const size_t close = s.find(']', i);
                const std::string order(s.substr(i + 1, close - i - 1));
                sign = order == "3" ? "∛" : Script(order, true) + "√";
                i = close + 1;
            }
            out += sign + Bracketed(WorkedPlain(Argument(s, i)));
        } else if (Command(s, i, "\\vec")) {
            out += WorkedPlain(Argument(s, i)) + "\u20D7";
        } else if (Command(s, i, "\\neq")) {
            out += "≠";
        } else if (s[i] == '\\' && i + 1 < s.size() && !std::isalpha(static_cast<unsigned char>(s[i + 1]))) {
            out += s[i + 1];
            i += 2;
        } else if (s[i] == '^' || s[i] == '_') {
            const bool super = s[i] == '^';
            ++i;
            out += Script(WorkedPlain(Argument(s, i)), super);
        } else {
            out += s[i++];
        }
    }
    return out;
}

namespace {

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

const std::pair<const char*, const char*> kSymbols[] = {
    {"²", "^2"},         {"³", "^3"},          {"·", "\\cdot"},     {"±", "\\pm "},     {"\xE2\x88\x92", "-"},
    {"≈", "\\approx "},  {"°", "^{\\circ}"},   {"π", "\\pi "},       {"ß", "\\beta "},   {"µ", "\\mu "},
    {"μ", "\\mu "},      {"α", "\\alpha "},    {"β", "\\beta "},     {"γ", "\\gamma "},  {"Δ", "\\Delta "},
    {"≠", "\\neq "},     {"≤", "\\leq "},      {"≥", "\\geq "},      {"½", "\\frac{1}{2}"}, {"₁", "_{1}"},
    {"₂", "_{2}"},       {"₃", "_{3}"},        {"√", "\\sqrt "},     {"∠", "\\angle "},  {"⊥", "\\perp "},
    {"∥", "\\parallel "}, {"×", "\\times "},   {"–", "-"},           {"…", "\\ldots "},  {"\u20D7", ""},
    {"⌊", "\\lfloor "}, {"⌋", "\\rfloor "}, {"λ", "\\lambda "}, {"φ", "\\varphi "}, {"ä", "\\text{ä}"},
};

bool IsFunction(std::string_view w)
{
    for (const char* f : {"sin", "cos", "tan", "arccos", "arcsin", "arctan", "ln", "log"}) {
        if (w == f) return true;
    }
    return false;
}

}  // namespace

std::string WorkedLatex(std::string_view s, const NumberFormat& format)
{
    std::string out;
    size_t i = 0;
    auto group = [&](std::string_view inside) { out += "{" + WorkedLatex(inside, format) + "}"; };
    while (i < s.size()) {
        if (s[i] == '\\') {
            size_t end = i + 1;
            while (end < s.size() && std::isalpha(static_cast<unsigned char>(s[end]))) ++end;
            const std::string_view name = s.substr(i, end - i);
            i = end;
            if (name == "\\frac") {
                out += "\\frac";
                group(Argument(s, i));
                group(Argument(s, i));
            } else if (name == "\\sqrt" || name == "\\vec") {
                out += std::string(name);
                if (name == "\\sqrt" && i < s.size() && s[i] == '[' && s.find(']', i) != std::string_view::npos) {
                    const size_t close = s.find(']', i);
                    out += std::string(s.substr(i, close + 1 - i));
                    i = close + 1;
                }
                group(Argument(s, i));
            } else if (name == "\\neq") {
                out += "\\neq ";
            } else if (name.size() == 1 && i < s.size()) {
                out += std::string("\\") + s[i++];
            }
            continue;
        }
        if (s[i] == '^' || s[i] == '_') {
            out += s[i++];
            group(Argument(s, i));
            continue;
        }
        // The decimal comma is a punctuation mark to TeX unless braced.
        if (format.decimalSign == "," && s[i] == ',' && i > 0 && i + 1 < s.size() &&
            std::isdigit(static_cast<unsigned char>(s[i - 1])) && std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
            out += "{,}";
            ++i;
            continue;
        }
        size_t length = 0;
        if (IsLetterStart(s, i, &length)) {
            // A word: a function, the radian unit, prose, or letters of a formula.
            size_t end = i;
            while (end < s.size() && IsLetterStart(s, end, &length)) end += length;
            const std::string_view word = s.substr(i, end - i);
            const bool afterDigit = !out.empty() && (std::isdigit(static_cast<unsigned char>(out.back())) || out.back() == ' ');
            if (IsFunction(word)) {
                out += "\\" + std::string(word) + " ";
            } else if (word == "rad" && afterDigit) {
                while (!out.empty() && out.back() == ' ') out.pop_back();
                out += "\\,\\mathrm{rad}";
            } else if (word.size() >= 4 || word == "ei" || word == "ja" || word == "on" || word == "ole") {
                out += "\\text{" + std::string(word) + "}";
            } else {
                out += std::string(word);
            }
            i = end;
            continue;
        }
        bool symbol = false;
        for (const auto& [from, to] : kSymbols) {
            const std::string_view f(from);
            if (s.substr(i, f.size()) == f) {
                out += to;
                i += f.size();
                symbol = true;
                break;
            }
        }
        if (!symbol) out += s[i++];
    }
    // The symbols bring their own blank; one between tokens is enough.
    std::string tidy;
    for (const char c : out) {
        if (c == ' ' && !tidy.empty() && tidy.back() == ' ') continue;
        tidy += c;
    }
    return tidy;
}

}  // namespace kolvanti
