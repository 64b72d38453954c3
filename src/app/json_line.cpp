#include "app/json_line.h"

#include <algorithm>
#include <limits>

namespace kolvanti {
namespace {

// The line's object is depth 1 and a field object inside it is depth 2, so an object at a third
// level fails.
constexpr int kMaxDepth = 2;

// The lead byte sets how many continuation bytes follow and which of its bits start the code
// point. Each continuation byte must look like 10xxxxxx and adds six bits. For example, C3 A9
// gives extra 1 and code (0x03 << 6) | 0x29 = 0xE9. On failure `bad` is the index of the
// sequence's lead byte.
bool ValidUtf8(std::string_view s, size_t& bad)
{
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            bad = i;
            return false;
        }
        // A sequence cut off by the end of the line.
        if (i + extra >= s.size()) {
            bad = i;
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) {
                bad = i;
                return false;
            }
            code = (code << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, which is below kLeast[1] = 0x80, so that overlong form is rejected.
        if (code < kLeast[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            bad = i;
            return false;
        }
        i += extra + 1;
    }
    return true;
}

// The caller passes a code point no greater than 0x10FFFF that is not a surrogate; string() makes
// sure of both. For example, 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}

    // The line must be exactly one object, and only whitespace may follow it.
    bool line(JsonValue& object)
    {
        space();
        if (!at('{')) return fail("a line holds one object, starting with {");
        if (!this->object(object, 1)) return false;
        space();
        if (i_ != s_.size()) return fail("text after the object");
        return true;
    }

    const std::string& error() const { return error_; }

private:
    // Always returns false, so callers can write `return fail(...)`. The column comes from `i_` at
    // the moment of the call, which is why callers move `i_` back to the start of the bad token
    // first.
    bool fail(const std::string& what)
    {
        error_ = "column " + std::to_string(i_ + 1) + ": " + what;
        return false;
    }

    bool at(char c) const { return i_ < s_.size() && s_[i_] == c; }

    void space()
    {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r' || s_[i_] == '\n')) ++i_;
    }

    bool object(JsonValue& v, int depth)
    {
        // Cleared first because the caller's value may still hold earlier members.
        v = JsonValue{};
        v.kind = JsonValue::Kind::Object;
        ++i_;  // {
        space();
        if (at('}')) {
            ++i_;
            return true;
        }
        for (;;) {
            space();
            // This also rejects a trailing comma: in {"a":1,} the loop comes back here and finds
            // }.
            if (!at('"')) return fail("expected a member name in quotes");
            const size_t nameAt = i_;
            std::string name;
            if (!string(name)) return false;
            // The lookup is linear in the members read so far. The error points at the repeated
            // name's opening quote.
            if (v.find(name)) {
                i_ = nameAt;
                return fail("member \"" + name + "\" given twice");
            }
            space();
            if (!at(':')) return fail("expected :");
            ++i_;
            space();
            JsonValue member;
            if (!value(member, depth)) return false;
            v.members.emplace_back(std::move(name), std::move(member));
            space();
            if (at(',')) {
                ++i_;
                continue;
            }
            if (at('}')) {
                ++i_;
                return true;
            }
            return fail("expected , or }");
        }
    }

    bool value(JsonValue& v, int depth)
    {
        if (at('{')) {
            // Checked before descending, so the cap holds however deep the input tries to go.
            if (depth >= kMaxDepth) return fail("objects nested too deeply");
            return object(v, depth + 1);
        }
        if (at('"')) {
            v.kind = JsonValue::Kind::String;
            return string(v.text);
        }
        if (at('-') || (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9')) {
            v.kind = JsonValue::Kind::Integer;
            return integer(v.integer);
        }
        // Arrays, true, false and null get their own message instead of the generic one.
        if (i_ < s_.size() && std::string_view("[tfn").find(s_[i_]) != std::string_view::npos) {
            return fail("only objects, strings and whole numbers are read");
        }
        return fail("expected a value");
    }

    bool integer(std::int64_t& out)
    {
        const size_t start = i_;
        auto outOfRange = [&] {
            i_ = start;
            return fail("number out of range");
        };
        const bool negative = at('-');
        if (negative) ++i_;
        auto digit = [&] { return i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9'; };
        if (!digit()) return fail("expected a digit");
        const size_t first = i_;
        // Gathered as a negative number, so that the least int64 fits too.
        std::int64_t value = 0;
        constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
        while (digit()) {
            const int d = s_[i_] - '0';
            // Digits are subtracted because the least int64 has no positive counterpart. This test
            // keeps value * 10 − d from going below that least value.
            if (value < (kLeast + d) / 10) return outOfRange();
            value = value * 10 - d;
            ++i_;
        }
        // A lone "0" or "-0" passes, but "01" fails, pointing at its first digit.
        if (s_[first] == '0' && i_ - first > 1) {
            i_ = first;
            return fail("a number cannot start with 0");
        }
        // A fraction or exponent is rejected with the cursor on the '.', 'e' or 'E'.
        if (at('.') || at('e') || at('E')) return fail("only whole numbers are read");
        // "9223372036854775808" gathers to exactly the least value, but without a minus sign it
        // cannot be negated, so it is out of range.
        if (!negative && value == kLeast) return outOfRange();
        out = negative ? value : -value;
        return true;
    }

    // Moves `i_` past four hex digits, folding A–F to lower case before the lookup.
    bool hex4(std::uint32_t& code)
    {
        code = 0;
        for (int k = 0; k < 4; ++k, ++i_) {
            if (i_ >= s_.size()) return fail("\\u needs four hex digits");
            const char c = s_[i_];
            const size_t d = std::string_view("0123456789abcdef").find(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
            if (d == std::string_view::npos) return fail("\\u needs four hex digits");
            code = code * 16 + static_cast<std::uint32_t>(d);
        }
        return true;
    }

    bool string(std::string& out)
    {
        out.clear();
        ++i_;  // "
        for (;;) {
            if (i_ >= s_.size()) return fail("string not closed");
            const char c = s_[i_];
            if (c == '"') {
                ++i_;
                return true;
            }
            // Bytes below 0x20 must be escaped in JSON. Other bytes, multi-byte UTF-8 included,
            // are copied as they are.
            if (static_cast<unsigned char>(c) < 0x20) return fail("control character in a string");
            if (c != '\\') {
                out += c;
                ++i_;
                continue;
            }
            ++i_;
            if (i_ >= s_.size()) return fail("string not closed");
            const char e = s_[i_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                // The position of the backslash, so that surrogate errors point at the start of
                // the escape.
                const size_t escapeAt = i_ - 2;
                std::uint32_t code;
                if (!hex4(code)) return false;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    std::uint32_t low = 0;
                    if (!(at('\\') && i_ + 1 < s_.size() && s_[i_ + 1] == 'u')) {
                        i_ = escapeAt;
                        return fail("lone surrogate in \\u escape");
                    }
                    i_ += 2;
                    if (!hex4(low)) return false;
                    if (low < 0xDC00 || low > 0xDFFF) {
                        i_ = escapeAt;
                        return fail("lone surrogate in \\u escape");
                    }
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    i_ = escapeAt;
                    return fail("lone surrogate in \\u escape");
                }
                AppendUtf8(out, code);
                break;
            }
            default:
                // Moves back to the backslash so the column names the escape.
                i_ -= 2;
                return fail("unknown escape");
            }
        }
    }

    std::string_view s_;
    size_t i_ = 0;
    std::string error_;
};

}  // namespace

// Linear search returning the first match, or null when no member has that name.
const JsonValue* JsonValue::find(std::string_view name) const
{
    const auto it = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == name; });
    return it == members.end() ? nullptr : &it->second;
}

bool ReadJsonLine(std::string_view line, JsonValue& object, std::string& error)
{
    // A failure here leaves `object` untouched. A parse failure later on may leave it partly
    // filled.
    if (size_t bad = 0; !ValidUtf8(line, bad)) {
        error = "column " + std::to_string(bad + 1) + ": not UTF-8";
        return false;
    }
    Reader reader(line);
    if (reader.line(object)) return true;
    error = reader.error();
    return false;
}

}  // namespace kolvanti
