#include "app/cli.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <optional>

#include "app/json_line.h"
#include "calculators/registry.h"

namespace kolvanti {
namespace {

constexpr const char* kHelp = R"(Usage:
  kolvanti-laske --list
  kolvanti-laske [--json] [--decimal ,|.] [--angle deg|rad] ID [--mode N] [FIELD=TEXT ...]
  kolvanti-laske --batch [--decimal ,|.] [--angle deg|rad] < LINES

Runs one calculator of Zuvarededeza KOLVANTI without the windows.

  --list          one line per calculator: id, category caption, tab caption (tab separated)
  ID              a calculator id as --list shows it, e.g. frmKolmiot.cmdPythagoraanLause
  FIELD=TEXT      the text typed into an input field; fields not given are empty.
                  Array elements are written as txtTaso(3)=1,5
  --mode N        select option element N of the page before calculating (default 0),
                  exactly as clicking it in the window would (a hidden empty field may
                  receive its placeholder)
  --decimal SIGN  the decimal sign, "," or "." (default: the user's locale)
  --angle UNIT    deg or rad (default: the stored setting)
  --json          print one JSON object instead of lines
  --batch         read one JSON object per line from standard input, e.g.
                    {"id": "frmKolmiot.cmdPythagoraanLause", "mode": 0,
                     "fields": {"txtPythagoraanLauseYlin": "3", "txtPythagoraanLauseAlin": "4"},
                     "decimal": ".", "angle": "deg"}
                  ("mode", "fields", "decimal" and "angle" may be left out; --decimal and
                  --angle give their defaults) and print one JSON result per line, as --json
                  does. Blank lines are skipped. A bad line gives {"line": N, "error": TEXT}
                  (with "id" when it named one) and the run goes on.
  --help          this text

Plain output: one line per answer written (FIELD=TEXT), one per message ([TITLE] TEXT),
and "clipboard: TEXT" with the text the calculator hands to the clipboard, whatever the
clipboard setting. Line breaks inside texts are shown as " / ".

JSON output: {"id", "writes": [{"field", "text"}], "layout": [{"control", "visible", "caption"}],
"messages": [{"title", "icon": "critical"|"none", "text"}], "clipboard": text or null}.

Exit status: 0 when the calculator ran (its messages are results, not failures);
2 for an unknown id, field or mode, or bad options. With --batch: 0 when every line
ran, 1 when some line gave an error result, 2 for bad options.
)";

std::string Unescaped(const std::string& text, const std::string& lineBreak)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += lineBreak;
            ++i;
        } else if (text[i] == '\n' || text[i] == '\r') {
            out += lineBreak;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Json(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                out += buf;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

void PrintPlain(const Outcome& o, std::ostream& out)
{
    for (const FieldWrite& w : o.writes) out << w.field << '=' << Unescaped(w.text, " / ") << '\n';
    for (const Message& m : o.messages) out << '[' << m.title << "] " << Unescaped(m.text, " / ") << '\n';
    if (o.clipboard) out << "clipboard: " << Unescaped(*o.clipboard, " / ") << '\n';
}

void PrintJson(const std::string& id, const Outcome& o, std::ostream& out)
{
    out << "{\"id\": " << Json(id) << ", \"writes\": [";
    for (size_t i = 0; i < o.writes.size(); ++i) {
        out << (i ? ", " : "") << "{\"field\": " << Json(o.writes[i].field) << ", \"text\": " << Json(o.writes[i].text)
            << '}';
    }
    out << "], \"layout\": [";
    for (size_t i = 0; i < o.layout.size(); ++i) {
        const LayoutChange& l = o.layout[i];
        out << (i ? ", " : "") << "{\"control\": " << Json(l.control);
        if (l.visible) out << ", \"visible\": " << (*l.visible ? "true" : "false");
        if (l.caption) out << ", \"caption\": " << Json(*l.caption);
        out << '}';
    }
    out << "], \"messages\": [";
    for (size_t i = 0; i < o.messages.size(); ++i) {
        const Message& m = o.messages[i];
        out << (i ? ", " : "") << "{\"title\": " << Json(m.title)
            << ", \"icon\": " << (m.icon == MessageIcon::Critical ? "\"critical\"" : "\"none\"")
            << ", \"text\": " << Json(m.text) << '}';
    }
    out << "], \"clipboard\": " << (o.clipboard ? Json(*o.clipboard) : "null") << "}\n";
}

std::string Displayed(const std::string& caption)
{
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') ++i;
        out += caption[i];
    }
    return out;
}

int Usage(std::ostream& err, const std::string& reason)
{
    err << "kolvanti-laske: " << reason << " (see --help)\n";
    return 2;
}

std::optional<int> ParseInt(const std::string& s)
{
    if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(s);
}

using FieldTexts = std::vector<std::pair<std::string, std::string>>;

// Runs one calculator as the window would; an id, field or mode that does not exist gives
// the reason instead.
std::optional<std::string> Calculate(const std::string& id, const FieldTexts& fields, Inputs inputs, Outcome& outcome)
{
    const Calculator* calculator = FindCalculator(id);
    if (!calculator) return "unknown calculator " + id;
    const int modes = std::max<int>(1, static_cast<int>(calculator->modes.size()));
    if (inputs.mode >= modes) return "mode " + std::to_string(inputs.mode) + " does not exist on " + id;
    for (const auto& [name, text] : fields) {
        const bool isInput = std::any_of(calculator->inputs.begin(), calculator->inputs.end(),
                                         [&](const FieldInfo& f) { return f.name == name; });
        if (!isInput) return "unknown input field " + name + " on " + id;
        inputs.fields[name] = text;
    }
    // Selecting the mode first, as a user would click it in the window.
    if (inputs.mode != 0) {
        for (const FieldWrite& w : SwitchMode(*calculator, inputs.mode, inputs.fields, inputs.format).writes) {
            inputs.fields[w.field] = w.text;
        }
    }
    outcome = RunCalculator(*calculator, inputs);
    return std::nullopt;
}

// One batch line into a request; the reason when the line is not one.
std::optional<std::string> ReadRequest(const std::string& line, std::string& id, FieldTexts& fields, Inputs& inputs)
{
    JsonValue object;
    std::string error;
    if (!ReadJsonLine(line, object, error)) return error;
    if (const JsonValue* v = object.find("id"); v && v->kind == JsonValue::Kind::String) id = v->text;
    for (const auto& [name, v] : object.members) {
        if (name == "id") {
            if (v.kind != JsonValue::Kind::String) return std::string("\"id\" must be a string");
        } else if (name == "mode") {
            if (v.kind != JsonValue::Kind::Integer || v.integer < 0 || v.integer > 999999) {
                return std::string("\"mode\" must be a non-negative whole number");
            }
            inputs.mode = static_cast<int>(v.integer);
        } else if (name == "fields") {
            if (v.kind != JsonValue::Kind::Object) return std::string("\"fields\" must be an object");
            for (const auto& [field, text] : v.members) {
                if (text.kind != JsonValue::Kind::String) return "the text of " + field + " must be a string";
                fields.emplace_back(field, text.text);
            }
        } else if (name == "decimal") {
            if (v.kind != JsonValue::Kind::String || (v.text != "," && v.text != ".")) {
                return std::string("\"decimal\" must be \",\" or \".\"");
            }
            inputs.format.decimalSign = v.text;
        } else if (name == "angle") {
            if (v.kind != JsonValue::Kind::String || (v.text != "deg" && v.text != "rad")) {
                return std::string("\"angle\" must be \"deg\" or \"rad\"");
            }
            inputs.angleUnit = v.text == "deg" ? AngleUnit::Degrees : AngleUnit::Radians;
        } else {
            return "unknown member \"" + name + "\"";
        }
    }
    if (!object.find("id")) return std::string("\"id\" is missing");
    return std::nullopt;
}

int RunBatch(const Inputs& defaults, std::istream& in, std::ostream& out)
{
    int status = 0;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        // Editors on some systems start a UTF-8 file with a byte order mark.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string id;
        FieldTexts fields;
        Inputs inputs = defaults;
        Outcome outcome;
        auto error = ReadRequest(line, id, fields, inputs);
        if (!error) error = Calculate(id, fields, inputs, outcome);
        if (error) {
            out << '{';
            if (!id.empty()) out << "\"id\": " << Json(id) << ", ";
            out << "\"line\": " << number << ", \"error\": " << Json(*error) << "}\n";
            status = 1;
        } else {
            PrintJson(id, outcome, out);
        }
        out.flush();  // a caller may be waiting for each answer in turn
    }
    return status;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, const CliDefaults& defaults, std::istream& in, std::ostream& out,
           std::ostream& err)
{
    bool json = false;
    bool batch = false;
    bool modeGiven = false;
    Inputs inputs;
    inputs.format = defaults.format;
    inputs.angleUnit = defaults.angleUnit;
    std::string id;
    FieldTexts fields;

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            out << kHelp;
            return 0;
        }
        if (a == "--list") {
            for (const Calculator& c : Registry()) {
                const Category* cat = FindCategory(c.window);
                out << c.id() << '\t' << (cat ? Displayed(cat->bottomCaption) : "") << '\t' << c.tabCaption << '\n';
            }
            return 0;
        }
        if (a == "--json") {
            json = true;
        } else if (a == "--batch") {
            batch = true;
        } else if (a == "--decimal") {
            const auto v = value();
            if (!v || (*v != "," && *v != ".")) return Usage(err, "--decimal takes \",\" or \".\"");
            inputs.format.decimalSign = *v;
        } else if (a == "--angle") {
            const auto v = value();
            if (!v || (*v != "deg" && *v != "rad")) return Usage(err, "--angle takes deg or rad");
            inputs.angleUnit = *v == "deg" ? AngleUnit::Degrees : AngleUnit::Radians;
        } else if (a == "--mode") {
            const auto v = value();
            const auto n = v ? ParseInt(*v) : std::nullopt;
            if (!n) return Usage(err, "--mode takes a non-negative whole number");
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
    if (batch) {
        if (!id.empty() || !fields.empty() || modeGiven) return Usage(err, "--batch takes no id, fields or --mode");
        return RunBatch(inputs, in, out);
    }
    if (id.empty()) return Usage(err, "no calculator id given");
    Outcome outcome;
    if (const auto error = Calculate(id, fields, inputs, outcome)) return Usage(err, *error);
    if (json) {
        PrintJson(id, outcome, out);
    } else {
        PrintPlain(outcome, out);
    }
    return 0;
}

}  // namespace kolvanti
