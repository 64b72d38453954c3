#pragma once

// The command line's output pieces, shared by a single run, --batch and --list.
#include <optional>
#include <ostream>
#include <string>

#include "calculators/run.h"

namespace kolvanti::cli {

// A JSON string literal of UTF-8 text.
std::string Json(const std::string& text);

// The result of one run: one line per answer written, message and clipboard text.
void PrintPlain(const Outcome& outcome, std::ostream& out);

// The result of one run as one JSON line; a batch result names its input line.
void PrintJson(const std::string& id, const Outcome& outcome, std::ostream& out, std::optional<long> line = {});

// What a run needs: the typed fields, then the mode. An id, field or mode that
// does not exist gives the reason instead, and `hint` says where to look.
using FieldTexts = std::vector<std::pair<std::string, std::string>>;
std::optional<std::string> Calculate(const std::string& id, const FieldTexts& fields, Inputs inputs,
                                     Outcome& outcome, std::string* hint = nullptr);

// --list: every calculator, or one calculator's window, tab, modes, fields and answers.
void ListAll(bool json, std::ostream& out);
void ListOne(const Calculator& calculator, bool json, std::ostream& out);

// --batch: one JSON request a line from `in`, one JSON result a line to `out`.
int RunBatch(const Inputs& defaults, std::istream& in, std::ostream& out);

}  // namespace kolvanti::cli
