#pragma once

// The formula markup read into a tree, once for every reader: the formula
// view sets it as boxes, the worked solution writes it as plain text and LaTeX.
//
// Markup: plain text (UTF-8) with \frac{num}{den}, \sqrt{x}, \sqrt[3]{x},
// x^{sup}, x_{sub}, \vec{v} (a bar), \overrightarrow{v} (an arrow), \neq,
// |x| (bars as tall as x) and \cases{eq}{eq}... (equations under a brace).
// "\{", "\}", "\\", "\^", "\_" and "\|" stand for the character itself.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kolvanti::markup {

struct Node {
    enum class Kind { Text, Row, Fraction, Root, Script, VecBar, VecArrow, NotEqual, Bars, Cases };
    Kind kind = Kind::Row;
    std::string text;  // Text: the characters as typed
    // Row: side by side; Fraction: numerator and denominator; Root: the radicand;
    // Script: the base; VecBar, VecArrow: the letters; Bars: the row inside;
    // Cases: one row per equation.
    std::vector<Node> items;
    std::unique_ptr<Node> sup, sub;  // Script
    std::unique_ptr<Node> index;     // Root of another order than 2

    static Node Chars(std::string s) { return Node{.kind = Kind::Text, .text = std::move(s)}; }
};

// Reads one formula line into a row. Never fails: markup it cannot read is
// kept as the characters typed, so a typo shows instead of vanishing.
Node Parse(std::string_view markup);

}  // namespace kolvanti::markup
