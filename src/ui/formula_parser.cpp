#include "ui/formula_parser.h"

#include <cctype>
#include <string>
#include <vector>

namespace kolvanti::formula {
namespace {

// Reads the markup left to right. Anything it cannot make sense of goes into
// the line as the literal characters, so a typo shows instead of vanishing.
class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    std::unique_ptr<Row> row(bool group, bool* closed = nullptr)
    {
        auto row = std::make_unique<Row>();
        std::string text;
        const auto flush = [&] {
            if (!text.empty()) row->add(std::make_unique<Text>(QString::fromUtf8(text)));
            text.clear();
        };
        // Where an absolute value's opening bar stands, until its closing one comes;
        // an unmatched bar stays a "|" character.
        size_t openBar = 0;
        const Box* openBarBox = nullptr;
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
                auto inner = this->row(true, &groupClosed);
                if (!groupClosed) row->add(std::make_unique<Text>(QStringLiteral("{")));
                row->add(std::move(inner));
            } else if (c == '|') {
                ++i_;
                flush();
                // A script may have taken the opening bar as its base: then this bar opens anew.
                if (openBarBox && openBar < row->size() && &row->at(openBar) == openBarBox) {
                    std::unique_ptr<Row> inside = row->takeFrom(openBar + 1);
                    row->takeLast();  // the opening bar's stand-in
                    row->add(std::make_unique<Bars>(std::move(inside)));
                    openBarBox = nullptr;
                } else {
                    openBar = row->size();
                    row->add(std::make_unique<Text>(QStringLiteral("|")));
                    openBarBox = &row->at(openBar);
                }
            } else if (c == '^' || c == '_') {
                ++i_;
                script(*row, text, c == '^');
            } else if (c == '\\') {
                ++i_;
                command(*row, text);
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
        BoxPtr box;  // null when nothing could be read
        bool braced = false;
        bool closed = false;
        bool ok() const { return box && (!braced || closed); }
    };

    Arg argument()
    {
        Arg a;
        if (i_ >= s_.size()) return a;
        if (s_[i_] == '{') {
            ++i_;
            a.braced = true;
            a.box = row(true, &a.closed);
        } else if (std::string_view("}^_\\|").find(s_[i_]) == std::string_view::npos) {
            const size_t n = codePointLength(i_);
            a.box = std::make_unique<Text>(QString::fromUtf8(s_.data() + i_, qsizetype(n)));
            i_ += n;
        }
        return a;
    }

    // The literal form of a construct that failed: its head, then what was read.
    static void literal(Row& row, const QString& head, std::vector<Arg>& args)
    {
        row.add(std::make_unique<Text>(head));
        for (Arg& a : args) {
            if (!a.box) continue;
            if (a.braced) row.add(std::make_unique<Text>(QStringLiteral("{")));
            row.add(std::move(a.box));
            if (a.braced && a.closed) row.add(std::make_unique<Text>(QStringLiteral("}")));
        }
    }

    void script(Row& row, std::string& text, bool super)
    {
        // The script binds to the last character only: "ab^{2}" squares b.
        BoxPtr base;
        if (!text.empty()) {
            size_t last = text.size() - 1;
            while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
            base = std::make_unique<Text>(QString::fromUtf8(text.substr(last)));
            text.resize(last);
            if (!text.empty()) row.add(std::make_unique<Text>(QString::fromUtf8(text)));
            text.clear();
        } else if (!row.empty()) {
            base = row.takeLast();
        }
        std::vector<Arg> args;
        args.push_back(argument());
        Arg& arg = args.front();
        if (!arg.ok()) {
            if (base) row.add(std::move(base));
            literal(row, QString(QLatin1Char(super ? '^' : '_')), args);
            return;
        }
        // x_{1}^{2}: the second script joins the first.
        if (base && base->kind() == Box::Kind::Script) {
            auto* s = static_cast<Script*>(base.get());
            if (!s->has(super)) {
                s->set(super, std::move(arg.box));
                row.add(std::move(base));
                return;
            }
        }
        auto s = std::make_unique<Script>(base ? std::move(base) : std::make_unique<Row>());
        s->set(super, std::move(arg.box));
        row.add(std::move(s));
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

    void command(Row& row, std::string& text)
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
        if (!text.empty()) row.add(std::make_unique<Text>(QString::fromUtf8(text)));
        text.clear();
        i_ = end;
        std::vector<Arg> args;
        const QString head = QString::fromStdString('\\' + name);
        if (arity < 0 || name == "cases") {
            bool ok = arity == 0;
            while (i_ < s_.size() && s_[i_] == '{') {
                args.push_back(argument());
                ok = ok && args.back().ok();
            }
            if (!ok || args.empty()) return literal(row, head, args);
            std::vector<BoxPtr> rows;
            for (Arg& a : args) rows.push_back(std::move(a.box));
            row.add(std::make_unique<Cases>(std::move(rows)));
            return;
        }
        // \sqrt[3]{x}: the root's order in brackets.
        std::string index;
        if (name == "sqrt" && i_ < s_.size() && s_[i_] == '[') {
            const size_t close = s_.find(']', i_);
            if (close != std::string_view::npos) {
                index = s_.substr(i_ + 1, close - i_ - 1);
                i_ = close + 1;
            }
        }
        for (int k = 0; k < arity; ++k) {
            args.push_back(argument());
            if (!args.back().ok()) return literal(row, head, args);
        }
        if (name == "frac")
            row.add(std::make_unique<Fraction>(std::move(args[0].box), std::move(args[1].box)));
        else if (name == "sqrt")
            row.add(std::make_unique<Root>(std::move(args[0].box),
                                           index.empty() ? nullptr : std::make_unique<Text>(QString::fromStdString(index))));
        else if (name == "neq")
            row.add(std::make_unique<NotEqual>());
        else
            row.add(std::make_unique<VectorMark>(std::move(args[0].box), name == "overrightarrow"));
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

BoxPtr Parse(std::string_view markup)
{
    Parser parser(markup);
    std::unique_ptr<Row> row = parser.row(false);
    if (row->size() == 1) return row->takeLast();  // a lone fraction is the fraction itself
    return row;
}

}  // namespace kolvanti::formula
