#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/number_text.h"

namespace kolvanti {

// What the command line falls back on when an option is not given.
struct Scene;

struct CliDefaults {
    NumberFormat format;
    AngleUnit angleUnit = AngleUnit::Degrees;
    // Writes a calculation's figure as SVG (--svg); drawing text needs Qt GUI,
    // which the rest of the tool does without. Returns whether the file was written.
    std::function<bool(const Scene&, const std::string& file)> writeSvg;
};

// The whole command-line tool over the calculator registry; returns the exit code.
// `in` is read only by --batch.
int RunCli(const std::vector<std::string>& args, const CliDefaults& defaults, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace kolvanti
