/*
 * Output and running helpers shared by `RunCli` and `RunBatch`. `Calculate` checks a request's id,
 * mode and field names against the registry, selects the mode, runs the calculator and, if asked,
 * builds the worked solution. `PrintPlain` and `PrintJson` then render the resulting `Outcome`,
 * and `Json` quotes every text they emit. A --batch result comes from the same `PrintJson` as
 * --json, so it differs only by the "line" member.
 */
#include "app/cli_output.h"

#include <algorithm>
#include <cstdio>

#include "calculators/declared_messages.h"
#include "calculators/page_facts.h"
#include "calculators/registry.h"

namespace kolvanti::cli {
namespace {

// Turns each CR LF pair, lone LF and lone CR into one `lineBreak`. For example, "a\r\nb\nc" with "
// / " becomes "a / b / c".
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

}  // namespace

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

// Prints in a fixed order: writes, then messages, then the clipboard, then worked lines. Layout
// changes appear only in JSON.
void PrintPlain(const Outcome& o, std::ostream& out, const WorkedSolution* worked)
{
    for (const FieldWrite& w : o.writes) out << w.field << '=' << Unescaped(w.text, " / ") << '\n';
    for (const Message& m : o.messages) out << '[' << m.title << "] " << Unescaped(m.text, " / ") << '\n';
    if (o.clipboard) out << "clipboard: " << Unescaped(*o.clipboard, " / ") << '\n';
    if (worked) {
        for (const WorkedLine& l : worked->lines) out << "worked: " << l.plain << '\n';
    }
}

// "line" is written only when a batch line number is given. The "worked" and "worked_latex" arrays
// hold the same lines, in plain and LaTeX form.
void PrintJson(const std::string& id, const Outcome& o, std::ostream& out, std::optional<long> line,
               const WorkedSolution* worked)
{
    out << "{\"id\": " << Json(id);
    if (line) out << ", \"line\": " << *line;
    out << ", \"writes\": [";
    for (size_t i = 0; i < o.writes.size(); ++i) {
        out << (i ? ", " : "") << "{\"field\": " << Json(o.writes[i].field) << ", \"text\": " << Json(o.writes[i].text)
            << '}';
    }
    out << "], \"layout\": [";
    for (size_t i = 0; i < o.layout.size(); ++i) {
        const LayoutChange& l = o.layout[i];
        out << (i ? ", " : "") << "{\"control\": " << Json(l.control);
        // "visible" and "caption" appear only when the change sets them.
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
    out << "], \"clipboard\": " << (o.clipboard ? Json(*o.clipboard) : "null");
    if (worked) {
        for (const bool latex : {false, true}) {
            out << (latex ? ", \"worked_latex\": [" : ", \"worked\": [");
            for (size_t i = 0; i < worked->lines.size(); ++i)
                out << (i ? ", " : "") << Json(latex ? worked->lines[i].latex : worked->lines[i].plain);
            out << ']';
        }
    }
    out << "}\n";
}

// `inputs` is taken by value, so the batch defaults are never altered by one line. The hint is set
// before any check, and the first failing check (id, then mode, then fields) gives the error.
std::optional<std::string> Calculate(const std::string& id, const FieldTexts& fields, Inputs inputs,
                                     Outcome& outcome, std::string* hint, WorkedSolution* worked)
{
    const Calculator* calculator = FindCalculator(id);
    if (hint) *hint = calculator ? "see --list " + id : "see --list";
    if (!calculator) return "unknown calculator " + id;
    if (inputs.mode >= ModeCount(*calculator))
        return "mode " + std::to_string(inputs.mode) + " does not exist on " + id;
    for (const auto& [name, text] : fields) {
        // Only input fields may be typed into; an answer field's name is rejected like an unknown
        // one.
        const bool isInput = std::any_of(calculator->inputs.begin(), calculator->inputs.end(),
                                         [&](const FieldInfo& f) { return f.name == name; });
        if (!isInput) return "unknown input field " + name + " on " + id;
        inputs.fields[name] = text;
    }
    // Runs after the typed texts are in place, so a given field is not empty when its mode is
    // selected, which the help names as the moment a hidden empty field may get its placeholder.
    SelectMode(*calculator, inputs);
    outcome = RunCalculator(*calculator, inputs);
    // Built from the finished outcome together with the inputs, so it reflects the run just made.
    if (worked) *worked = FillWorked(*calculator, outcome, inputs);
    return std::nullopt;
}

}  // namespace kolvanti::cli
