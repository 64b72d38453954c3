#pragma once

// The command line's output pieces, shared by a single run, --batch and --list.
#include <optional>
#include <ostream>
#include <string>

#include "calculators/run.h"
#include "calculators/worked.h"

namespace kolvanti::cli {

// A JSON string literal of UTF-8 text.
std::string Json(const std::string& text);

// The result of one run: one line per answer written, message and clipboard text.
// With a worked solution, one "worked: LINE" per line of it after them.
void PrintPlain(const Outcome& outcome, std::ostream& out, const WorkedSolution* worked = nullptr);

// The result of one run as one JSON line; a batch result names its input line.
// With a worked solution, "worked" and "worked_latex" (arrays of lines) at the end.
void PrintJson(const std::string& id, const Outcome& outcome, std::ostream& out, std::optional<long> line = {},
               const WorkedSolution* worked = nullptr);

// What a run needs: the typed fields, then the mode. An id, field or mode that
// does not exist gives the reason instead, and `hint` says where to look.
using FieldTexts = std::vector<std::pair<std::string, std::string>>;
// `worked`, when given, receives the run's worked solution.
std::optional<std::string> Calculate(const std::string& id, const FieldTexts& fields, Inputs inputs,
                                     Outcome& outcome, std::string* hint = nullptr, WorkedSolution* worked = nullptr);

// --list: every calculator, or one calculator's window, tab, modes, fields and answers.
void ListAll(bool json, std::ostream& out);
void ListOne(const Calculator& calculator, bool json, std::ostream& out);

// --batch: one JSON request a line from `in`, one JSON result a line to `out`.
int RunBatch(const Inputs& defaults, std::istream& in, std::ostream& out, bool worked = false);

}  // namespace kolvanti::cli
