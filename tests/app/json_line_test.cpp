/*
 * Tests ReadJsonLine, which parses one line into a JsonValue tree of objects, strings and whole
 * numbers, or returns false with a message naming a 1-based column. The three tests cover accepted
 * input with member order and lookup, escapes and UTF-8, and a table of rejected lines, each with
 * its exact message.
 */
#include "app/json_line.h"

#include <gtest/gtest.h>

namespace kolvanti {
namespace {

TEST(JsonLine, ReadsObjectsStringsAndWholeNumbers)
{
    JsonValue v;
    std::string error;
    // The line shows that leading spaces, a trailing \r, spaces around the colon, escaped quote,
    // backslash and solidus, an empty string and an empty nested object are all accepted.
    ASSERT_TRUE(ReadJsonLine(" {\"id\" : \"a\\\"b\\\\c\\/\", \"mode\":-12,\"fields\":{\"x\":\"1,5\", \"y\":\"\"}, "
                             "\"e\":{}}\r",
                             v, error))
        << error;
    // members keeps the order of the source, so members[0] is the first name written; find returns
    // null for a name not present.
    ASSERT_EQ(v.members.size(), 4u);
    EXPECT_EQ(v.members[0].first, "id");
    EXPECT_EQ(v.find("id")->text, "a\"b\\c/");
    EXPECT_EQ(v.find("mode")->kind, JsonValue::Kind::Integer);
    EXPECT_EQ(v.find("mode")->integer, -12);
    const JsonValue* fields = v.find("fields");
    ASSERT_EQ(fields->kind, JsonValue::Kind::Object);
    EXPECT_EQ(fields->find("x")->text, "1,5");
    EXPECT_EQ(fields->find("y")->text, "");
    EXPECT_TRUE(v.find("e")->members.empty());
    EXPECT_EQ(v.find("nothing"), nullptr);

    // Both int64 limits parse exactly, and -0 reads as the integer 0.
    ASSERT_TRUE(ReadJsonLine("{\"a\":9223372036854775807,\"b\":-9223372036854775808,\"c\":0,\"d\":-0}", v, error));
    EXPECT_EQ(v.find("a")->integer, INT64_MAX);
    EXPECT_EQ(v.find("b")->integer, INT64_MIN);
    EXPECT_EQ(v.find("d")->integer, 0);
}

TEST(JsonLine, EscapesBecomeUtf8)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("\u0041\u00e4\u20AC")", "A\xC3\xA4\xE2\x82\xAC"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},  // a surrogate pair is one code point
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {"\"\xC3\xA4\xF0\x9F\x98\x80\"", "\xC3\xA4\xF0\x9F\x98\x80"},
        {R"("\u0000")", std::string(1, '\0')},
    };
    for (const auto& [written, text] : cases) {
        JsonValue v;
        std::string error;
        // Each case is wrapped as the value of member s, so only the string rules are exercised.
        ASSERT_TRUE(ReadJsonLine("{\"s\":" + written + "}", v, error)) << written << ": " << error;
        EXPECT_EQ(v.find("s")->text, text) << written;
    }
}

TEST(JsonLine, RejectsAnythingElseAndSaysWhere)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "column 1: a line holds one object, starting with {"},
        {"[1]", "column 1: a line holds one object, starting with {"},
        {"{\"a\":1} x", "column 9: text after the object"},
        {"{\"a\":1}{}", "column 8: text after the object"},
        {"{\"a\":1,}", "column 8: expected a member name in quotes"},
        {"{a:1}", "column 2: expected a member name in quotes"},
        {"{\"a\" 1}", "column 6: expected :"},
        {"{\"a\":1 \"b\":2}", "column 8: expected , or }"},
        {"{\"a\":1", "column 7: expected , or }"},
        {"{\"a\":1,\"a\":2}", "column 8: member \"a\" given twice"},
        {"{\"a\":{\"b\":{}}}", "column 11: objects nested too deeply"},
        {"{\"a\":true}", "column 6: only objects, strings and whole numbers are read"},
        {"{\"a\":null}", "column 6: only objects, strings and whole numbers are read"},
        {"{\"a\":[]}", "column 6: only objects, strings and whole numbers are read"},
        {"{\"a\":'x'}", "column 6: expected a value"},
        {"{\"a\":1.5}", "column 7: only whole numbers are read"},
        {"{\"a\":1e3}", "column 7: only whole numbers are read"},
        {"{\"a\":012}", "column 6: a number cannot start with 0"},
        {"{\"a\":-}", "column 7: expected a digit"},
        {"{\"a\":+1}", "column 6: expected a value"},
        {"{\"a\":9223372036854775808}", "column 6: number out of range"},
        {"{\"a\":-9223372036854775809}", "column 6: number out of range"},
        {"{\"a\":\"x}", "column 9: string not closed"},
        {"{\"a\":\"x\\", "column 9: string not closed"},
        {"{\"a\":\"\t\"}", "column 7: control character in a string"},
        {"{\"a\":\"\\x\"}", "column 7: unknown escape"},
        {"{\"a\":\"\\u12g4\"}", "column 11: \\u needs four hex digits"},
        {"{\"a\":\"\\ud800\"}", "column 7: lone surrogate in \\u escape"},
        {"{\"a\":\"\\ud800\\u0041\"}", "column 7: lone surrogate in \\u escape"},
        {"{\"a\":\"\\udc00\"}", "column 7: lone surrogate in \\u escape"},
        {"{\"a\":\"\xC3\"}", "column 7: not UTF-8"},
        {"{\"a\":\"\xC0\xAF\"}", "column 7: not UTF-8"},          // overlong "/"
        {"{\"a\":\"\xED\xA0\x80\"}", "column 7: not UTF-8"},      // encoded surrogate
        {"{\"a\":\"\xF4\x90\x80\x80\"}", "column 7: not UTF-8"},  // past U+10FFFF
        {"\xEF\xBB\xBF{}", "column 1: a line holds one object, starting with {"},
    };
    for (const auto& [line, message] : cases) {
        JsonValue v;
        std::string error;
        EXPECT_FALSE(ReadJsonLine(line, v, error)) << line;
        // The message is compared as a whole string, so any rewording in ReadJsonLine must be
        // mirrored here.
        EXPECT_EQ(error, message) << line;
    }
}

}  // namespace
}  // namespace kolvanti
