#include "calculators/formula_markup.h"

#include <cctype>
#include <optional>

namespace kolvanti::markup {
namespace {

using Kind = Node::Kind;

// Reads the markup left to right. Anything it cannot make sense of goes into
// the line as the literal characters.
class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    Node row(bool group, bool* closed = nullptr)
    {
        Node row;
        row.items.reserve(4);  // most rows hold a few runs of text and a construct or two
        std::string text;
        const auto flush = [&] {
            if (!text.empty()) row.items.push_back(Node::Chars(std::move(text)));
            text.clear();
        };
        // Where an absolute value's opening bar stands, until its closing one comes;
        // an unmatched bar stays a "|" character.
        size_t openBar = std::string_view::npos;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (c == '}' && group) {
                ++i_;
                flush();
                if (closed) *closed = true;
                return row;
            }
            if (c == '{') {
                flush();
                ++i_;
                bool groupClosed = false;
                Node inner = this->row(true, &groupClosed);
                if (!groupClosed) row.items.push_back(Node::Chars("{"));
                row.items.push_back(std::move(inner));
            } else if (c == '|') {
                ++i_;
                flush();
                // A script may have taken the opening bar as its base: then this bar opens anew.
                if (openBar < row.items.size() && row.items[openBar].kind == Kind::Text) {
                    Node inside;
                    for (size_t k = openBar + 1; k < row.items.size(); ++k) inside.items.push_back(std::move(row.items[k]));
                    row.items.resize(openBar);  // the opening bar's stand-in goes too
                    Node bars{.kind = Kind::Bars};
                    bars.items.push_back(std::move(inside));
                    row.items.push_back(std::move(bars));
                    openBar = std::string_view::npos;
                } else {
                    openBar = row.items.size();
                    row.items.push_back(Node::Chars("|"));
                }
            } else if (c == '^' || c == '_') {
                ++i_;
                script(row, text, c == '^');
            } else if (c == '\\') {
                ++i_;
                command(row, text);
            } else {
                text += c;
                ++i_;
            }
        }
        flush();
        if (closed) *closed = false;
        return row;
    }

private:
    struct Arg {
        std::unique_ptr<Node> node;  // null when nothing could be read
        bool braced = false;
        bool closed = false;
        bool ok() const { return node && (!braced || closed); }
    };

    Arg argument()
    {
        Arg a;
        if (i_ >= s_.size()) return a;
        if (s_[i_] == '{') {
            ++i_;
            a.braced = true;
            a.node = std::make_unique<Node>(row(true, &a.closed));
        } else if (std::string_view("}^_\\|").find(s_[i_]) == std::string_view::npos) {
            const size_t n = codePointLength(i_);
            a.node = std::make_unique<Node>(Node::Chars(std::string(s_.substr(i_, n))));
            i_ += n;
        }
        return a;
    }

    // The literal form of a construct that failed: its head, then what was read.
    static void literal(Node& row, std::string head, std::vector<Arg>& args)
    {
        row.items.push_back(Node::Chars(std::move(head)));
        for (Arg& a : args) {
            if (!a.node) continue;
            if (a.braced) row.items.push_back(Node::Chars("{"));
            row.items.push_back(std::move(*a.node));
            if (a.braced && a.closed) row.items.push_back(Node::Chars("}"));
        }
    }

    void script(Node& row, std::string& text, bool super)
    {
        // The script binds to the last character only: "ab^{2}" squares b.
        std::optional<Node> base;
        if (!text.empty()) {
            size_t last = text.size() - 1;
            while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
            base = Node::Chars(text.substr(last));
            text.resize(last);
            if (!text.empty()) row.items.push_back(Node::Chars(text));
            text.clear();
        } else if (!row.items.empty()) {
            base = std::move(row.items.back());
            row.items.pop_back();
        }
        std::vector<Arg> args;
        args.push_back(argument());
        Arg& arg = args.front();
        if (!arg.ok()) {
            if (base) row.items.push_back(std::move(*base));
            literal(row, std::string(1, super ? '^' : '_'), args);
            return;
        }
        std::unique_ptr<Node>& slot = [&]() -> std::unique_ptr<Node>& {
            // x_{1}^{2}: the second script joins the first.
            if (base && base->kind == Kind::Script && !(super ? base->sup : base->sub)) return super ? base->sup : base->sub;
            Node s{.kind = Kind::Script};
            s.items.push_back(base ? std::move(*base) : Node{});
            base = std::move(s);
            return super ? base->sup : base->sub;
        }();
        slot = std::move(arg.node);
        row.items.push_back(std::move(*base));
    }

    // How many arguments a command takes: -1 for a command it does not know,
    // 0 for \cases, which takes every braced group that follows (at least one).
    static int Arity(const std::string& name)
    {
        if (name == "frac") return 2;
        if (name == "sqrt" || name == "vec" || name == "overrightarrow") return 1;
        if (name == "neq" || name == "cases") return 0;
        return -1;
    }

    void command(Node& row, std::string& text)
    {
        size_t end = i_;
        while (end < s_.size() && std::isalpha(static_cast<unsigned char>(s_[end]))) ++end;
        const std::string name(s_.substr(i_, end - i_));
        if (name.empty()) {
            // "\{" and friends stand for the character itself; a lone "\" for itself.
            if (i_ < s_.size() && std::string_view("{}\\^_|").find(s_[i_]) != std::string_view::npos)
                text += s_[i_++];
            else
                text += '\\';
            return;
        }
        const int arity = Arity(name);
        if (!text.empty()) row.items.push_back(Node::Chars(text));
        text.clear();
        i_ = end;
        std::vector<Arg> args;
        const std::string head = '\\' + name;
        if (arity < 0 || name == "cases") {
            bool ok = arity == 0;
            while (i_ < s_.size() && s_[i_] == '{') {
                args.push_back(argument());
                ok = ok && args.back().ok();
            }
            if (!ok || args.empty()) return literal(row, head, args);
            Node cases{.kind = Kind::Cases};
            for (Arg& a : args) cases.items.push_back(std::move(*a.node));
            row.items.push_back(std::move(cases));
            return;
        }
        // \sqrt[3]{x}: the root's order in brackets.
        std::unique_ptr<Node> index;
        if (name == "sqrt" && i_ < s_.size() && s_[i_] == '[') {
            const size_t close = s_.find(']', i_);
            if (close != std::string_view::npos) {
                if (close > i_ + 1) index = std::make_unique<Node>(Node::Chars(std::string(s_.substr(i_ + 1, close - i_ - 1))));
                i_ = close + 1;
            }
        }
        for (int k = 0; k < arity; ++k) {
            args.push_back(argument());
            if (!args.back().ok()) return literal(row, head, args);
        }
        Node made;
        if (name == "frac") {
            made.kind = Kind::Fraction;
        } else if (name == "sqrt") {
            made.kind = Kind::Root;
            made.index = std::move(index);
        } else if (name == "neq") {
            made.kind = Kind::NotEqual;
        } else {
            made.kind = name == "overrightarrow" ? Kind::VecArrow : Kind::VecBar;
        }
        for (Arg& a : args) made.items.push_back(std::move(*a.node));
        row.items.push_back(std::move(made));
    }

    size_t codePointLength(size_t at) const
    {
        size_t n = 1;
        while (at + n < s_.size() && (static_cast<unsigned char>(s_[at + n]) & 0xC0) == 0x80) ++n;
        return n;
    }

    std::string_view s_;
    size_t i_ = 0;
};

}  // namespace

Node Parse(std::string_view markup)
{
    Parser parser(markup);
    return parser.row(false);
}

}  // namespace kolvanti::markup
