/*
 * Turns a command line into one of three runs: a listing of calculators, a batch read from `in`,
 * or a single calculation. Arguments are read left to right into flags, an id, field texts and an
 * `Inputs` seeded from `CliDefaults`. The flags then pick the run. A single calculation goes
 * through `Calculate` and is printed as plain lines or JSON, and only after that is the figure
 * written through `defaults.writeSvg`. Every rejected command line leaves through `Usage`, so a
 * bad option, id, field or mode gives exit status 2.
 */
#include "app/cli.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <optional>

#include "app/cli_output.h"
#include "calculators/registry.h"

namespace kolvanti {
namespace {

using namespace cli;

// Printed as it stands by --help or -h. The check happens as each argument is reached, so a bad
// option earlier on the line still returns 2 before the help is seen.
constexpr const char* kHelp = R"(Usage:
  kolvanti-laske --list [--json] [ID]
  kolvanti-laske [--json] [--worked] [--decimal ,|.] [--angle deg|rad] [--svg FILE] ID [--mode N] [FIELD=TEXT ...]
  kolvanti-laske --batch [--worked] [--decimal ,|.] [--angle deg|rad] < LINES

Runs the calculators of Zuvarededeza KOLVANTI without the windows.

  --list          one line per calculator: id, category caption, tab caption (tab separated)
  --list ID       that calculator: its window and tab, its modes (the N of --mode, the
                  option's caption and the button's), its input fields and answer fields
                  with their captions and the modes that show them; [angle] marks a
                  field that holds an angle in the angle unit
  ID              a calculator id as --list shows it, e.g. frmKolmiot.cmdPythagoraanLause
  FIELD=TEXT      the text typed into an input field; fields not given are empty.
                  Array elements are written as txtTaso(3)=1,5
  --mode N        select option element N of the page before calculating (default 0),
                  exactly as clicking it in the window would (a hidden empty field may
                  receive its placeholder)
  --decimal SIGN  the decimal sign, "," or "." (default: the user's locale)
  --angle UNIT    deg or rad (default: the stored setting)
  --svg FILE      also write the figure the calculation draws to scale (the plane pages
                  of the triangles, circles, polygons, analytic geometry and functions
                  windows) into FILE as SVG
  --json          print one JSON object instead of lines (with --list: one object per
                  calculator, one a line)
  --batch         read one JSON object per line from standard input, e.g.
                    {"id": "frmKolmiot.cmdPythagoraanLause", "mode": 0,
                     "fields": {"txtPythagoraanLauseYlin": "3", "txtPythagoraanLauseAlin": 4},
                     "decimal": ".", "angle": "deg"}
                  ("mode", "fields", "decimal" and "angle" may be left out; --decimal and
                  --angle give their defaults; a field given as a JSON number is typed as
                  its shortest exact text with the line's decimal sign) and print one JSON
                  result per line, as --json does, with "line": N after "id". Blank lines
                  are skipped. A bad line gives {"line": N, "error": TEXT} (with "id" when
                  it named one) and the run goes on.
  --worked        add the worked solution: the formula, the numbers put in and the
                  result; "worked: LINE" lines in plain output, "worked" (plain lines)
                  and "worked_latex" (LaTeX lines) in JSON and --batch results
  --help          this text

Plain output: one line per answer written (FIELD=TEXT), one per message ([TITLE] TEXT),
and "clipboard: TEXT" with the text the calculator hands to the clipboard, whatever the
clipboard setting. Line breaks inside texts are shown as " / ".

JSON output: {"id", "writes": [{"field", "text"}], "layout": [{"control", "visible", "caption"}],
"messages": [{"title", "icon": "critical"|"none", "text"}], "clipboard": text or null}.
--list ID --json: {"id", "window", "category", "tab", "tabCaption",
"modes": [{"mode", "option": text or null, "button"}],
"inputs" and "answers": [{"field", "modes": [{"mode", "caption", "angle"}]}]}.

Exit status: 0 when the calculator ran (its messages are results, not failures);
2 for an unknown id, field or mode, or bad options; 1 with --svg when the calculation
draws no figure (a page without one, or a run ended by an error message) or the file
cannot be written, after the results are printed. With --batch: 0 when every line
ran, 1 when some line gave an error result, 2 for bad options.
)";

// Writes one line to `err`, "kolvanti-laske: REASON (HINT)", and returns 2, so callers can return
// its result as the exit status. For example, an unknown id gives "(see --list)" as its hint.
int Usage(std::ostream& err, const std::string& reason, const std::string& hint = "see --help")
{
    err << "kolvanti-laske: " << reason << " (" << hint << ")\n";
    return 2;
}

// Accepts only one to six plain digits, so the largest value is 999999 and `std::stoi` cannot
// throw or overflow. Input such as "-1", "+3", " 2", "1e3" or "1234567" gives nullopt.
std::optional<int> ParseInt(const std::string& s)
{
    if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(s);
}

}  // namespace

int RunCli(const std::vector<std::string>& args, const CliDefaults& defaults, std::istream& in, std::ostream& out,
           std::ostream& err)
{
    bool json = false;
    bool batch = false;
    bool worked = false;
    bool list = false;
    bool modeGiven = false;
    // Options seen later override these defaults. In --batch the whole `inputs` becomes the
    // starting point of every line.
    Inputs inputs;
    inputs.format = defaults.format;
    inputs.angleUnit = defaults.angleUnit;
    std::string id;
    FieldTexts fields;
    std::optional<std::string> svgFile;

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` past the value it returns, so in "--decimal ," the comma is not read again as
        // an id or field. When the option is the last argument it returns nullopt and leaves `i`
        // where it was.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            out << kHelp;
            return 0;
        }
        if (a == "--list") {
            list = true;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--batch") {
            batch = true;
        } else if (a == "--worked") {
            worked = true;
        } else if (a == "--decimal") {
            const auto v = value();
            if (!v || (*v != "," && *v != ".")) return Usage(err, "--decimal takes \",\" or \".\"");
            inputs.format.decimalSign = *v;
        } else if (a == "--angle") {
            const auto v = value();
            if (!v || (*v != "deg" && *v != "rad")) return Usage(err, "--angle takes deg or rad");
            inputs.angleUnit = *v == "deg" ? AngleUnit::Degrees : AngleUnit::Radians;
        } else if (a == "--svg") {
            // A missing value and an empty file name are both rejected.
            svgFile = value();
            if (!svgFile || svgFile->empty()) return Usage(err, "--svg takes a file name");
        } else if (a == "--mode") {
            const auto v = value();
            const auto n = v ? ParseInt(*v) : std::nullopt;
            if (!n) return Usage(err, "--mode takes a non-negative whole number");
            // Only the form of the number is checked here. Whether the page has that mode is
            // decided later in `Calculate`.
            inputs.mode = *n;
            modeGiven = true;
        } else if (a.rfind("--", 0) == 0) {
            return Usage(err, "unknown option " + a);
        } else if (const auto eq = a.find('='); eq != std::string::npos) {
            fields.emplace_back(a.substr(0, eq), a.substr(eq + 1));
        } else if (id.empty()) {
            id = a;
        } else {
            return Usage(err, "unexpected argument " + a);
        }
    }
    // --json is honoured here, while --worked, --decimal and --angle are accepted and have no
    // effect on a listing.
    if (list) {
        if (batch || !fields.empty() || modeGiven || svgFile) return Usage(err, "--list takes an id at most");
        if (id.empty()) {
            ListAll(json, out);
            return 0;
        }
        const Calculator* calculator = FindCalculator(id);
        if (!calculator) return Usage(err, "unknown calculator " + id, "see --list");
        ListOne(*calculator, json, out);
        return 0;
    }
    // Batch output is always JSON, whether or not --json was given, and the id and fields have to
    // come from each input line.
    if (batch) {
        if (!id.empty() || !fields.empty() || modeGiven || svgFile)
            return Usage(err, "--batch takes no id, fields, --mode or --svg");
        return RunBatch(inputs, in, out, worked);
    }
    if (id.empty()) return Usage(err, "no calculator id given");
    Outcome outcome;
    std::string hint;
    WorkedSolution solution;
    // Errors for an unknown id, mode or field come back here with a hint from `Calculate` and end
    // in exit status 2. The worked solution is only built when --worked asked for it.
    if (const auto error = Calculate(id, fields, inputs, outcome, &hint, worked ? &solution : nullptr))
        return Usage(err, *error, hint);
    if (json) {
        PrintJson(id, outcome, out, {}, worked ? &solution : nullptr);
    } else {
        PrintPlain(outcome, out, worked ? &solution : nullptr);
    }
    // The results have already been printed at this point, so a missing figure or a failed write
    // still leaves them on `out` and only changes the exit status to 1.
    if (svgFile) {
        if (!outcome.figure) {
            err << "kolvanti-laske: this calculation draws no figure\n";
            return 1;
        }
        // An empty `writeSvg` counts as a failed write.
        if (!defaults.writeSvg || !defaults.writeSvg(*outcome.figure, *svgFile)) {
            err << "kolvanti-laske: cannot write " << *svgFile << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace kolvanti
