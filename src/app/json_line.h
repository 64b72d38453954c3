#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kolvanti {

// The little JSON a batch line holds: objects, strings and whole numbers, nothing else.
struct JsonValue {
    enum class Kind { String, Integer, Object };
    Kind kind = Kind::String;
    std::string text;
    std::int64_t integer = 0;
    std::vector<std::pair<std::string, JsonValue>> members;  // in the order written; names are unique

    const JsonValue* find(std::string_view name) const;
};

// Reads a line that holds exactly one object, nested at most two deep (the line and its
// fields). On failure returns false and says what and at which byte column went wrong.
bool ReadJsonLine(std::string_view line, JsonValue& object, std::string& error);

}  // namespace kolvanti
