#include "ui/help_text.h"

#include <QStringList>
#include <algorithm>
#include <set>

#include "calculators/registry.h"
#include "ui/formula_text.h"

namespace kolvanti {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Html(const QString& text) { return text.toHtmlEscaped().replace("\r\n", "<br>"); }

bool HiddenIn(const ModeInfo& mode, const std::string& control)
{
    return std::any_of(mode.layout.begin(), mode.layout.end(), [&](const LayoutChange& c) {
        return c.control == control && c.visible == std::optional<bool>(false);
    });
}

QString CaptionIn(const ModeInfo* mode, const FieldInfo& field)
{
    if (mode) {
        for (const LayoutChange& c : mode->layout)
            if (c.control == field.label && c.caption) return PlainCaption(Q(*c.caption));
    }
    return PlainCaption(Q(field.caption));
}

// The fields a user types into in one mode, by their captions.
QString FieldList(const ModeInfo* mode, const std::vector<FieldInfo>& fields)
{
    QStringList names;
    for (const FieldInfo& f : fields) {
        if (mode && HiddenIn(*mode, f.name)) continue;
        const QString caption = CaptionIn(mode, f);
        names << (caption.isEmpty() ? QStringLiteral("tutkittava luku") : caption);
    }
    return Html(names.join(", "));
}

Inputs Probe(const Calculator& calculator, int mode, const std::string& text)
{
    Inputs in;
    in.mode = mode;
    in.format = NumberFormat{","};
    for (const FieldInfo& f : calculator.inputs) in.fields[f.name] = text;
    for (const FieldWrite& w : SwitchMode(calculator, mode, in.fields, in.format).writes) in.fields[w.field] = w.text;
    return in;
}

// The messages the page gives for empty, zero, negative, huge, out-of-range
// and unreadable input, and whether it checks angles.
struct Behaviour {
    std::vector<Message> messages;
    bool takesAngles = false;
};

Behaviour Explore(const Calculator& calculator)
{
    Behaviour found;
    auto note = [&](const Outcome& outcome) {
        for (const Message& m : outcome.messages) {
            if (m.text.rfind("Kulman oltava", 0) == 0) found.takesAngles = true;
            if (std::find(found.messages.begin(), found.messages.end(), m) == found.messages.end())
                found.messages.push_back(m);
        }
    };
    const int modes = std::max<int>(1, int(calculator.modes.size()));
    for (int mode = 0; mode < modes; ++mode) {
        for (const char* text : {"", "0", "-1", "1E300", "x"}) note(RunCalculator(calculator, Probe(calculator, mode, text)));
        // One field at a time out of range or unreadable, the others ordinary.
        for (const FieldInfo& f : calculator.inputs) {
            for (const char* odd : {"400", "1E300", "0"}) {
                Inputs in = Probe(calculator, mode, "2");
                if (in.fields[f.name] == kPlaceholder) continue;
                in.fields[f.name] = odd;
                note(RunCalculator(calculator, in));
            }
        }
    }
    return found;
}

}  // namespace

QString HelpTopic(const std::string& window, int tab) { return Q(window) + "_" + QString::number(tab); }

QString CalculatorHelp(const Calculator& calculator)
{
    QString html;
    html += QStringLiteral("<h3><a name=\"%1\"></a>%2</h3>\n")
                .arg(HelpTopic(calculator.window, calculator.tab), Html(Q(calculator.tabCaption)));
    for (const std::string& line : calculator.explanations) html += "<p>" + Html(Q(line)) + "</p>\n";

    html += "<ul>\n";
    if (calculator.modes.empty()) {
        html += "<li><b>Kirjoita:</b> " + FieldList(nullptr, calculator.inputs) + ".</li>\n";
    } else {
        html += "<li><b>" + Html(PlainCaption(Q(calculator.modeFrameCaption))) + "</b> Valitse ensin:<ul>\n";
        for (const ModeInfo& mode : calculator.modes) {
            html += "<li><i>" + Html(Q(mode.caption)) + "</i>: kirjoita " +
                    FieldList(&mode, calculator.inputs) + "; vastaukset " +
                    FieldList(&mode, calculator.answers) + ".</li>\n";
        }
        html += "</ul></li>\n";
    }
    if (calculator.modes.empty() && !calculator.answers.empty())
        html += "<li><b>Vastaukset:</b> " + FieldList(nullptr, calculator.answers) + ".</li>\n";
    html += "<li><b>Laske:</b> painike <i>" + Html(PlainCaption(Q(calculator.buttonCaption))) +
            "</i> tai Enter.</li>\n";

    if (!calculator.formulas.empty())
        html += "<li><b>" + Html(Q(calculator.formulaCaption)) + ":</b> " + Html(ReadableFormulaLines(calculator.formulas)) + "</li>\n";

    const Behaviour behaviour = Explore(calculator);
    if (behaviour.takesAngles) {
        html += "<li><b>Kulmat</b> annetaan ja näytetään asetusten mukaan joko asteina (0° ... 360°) "
                "tai radiaaneina (0 ... 2π).</li>\n";
    }
    if (!behaviour.messages.empty()) {
        html += "<li><b>Ilmoitukset</b>, joita laskin voi antaa:<ul>\n";
        for (const Message& m : behaviour.messages)
            html += "<li><i>" + Html(Q(m.title)) + "</i>: " + Html(Q(m.text)) + "</li>\n";
        html += "</ul></li>\n";
    }
    html += "</ul>\n";
    return html;
}

QString HelpFile(const QString& helpTemplate)
{
    QString file = helpTemplate;
    for (const Category& category : Categories()) {
        QString pages;
        for (const Calculator* calculator : CalculatorsOf(category.window)) pages += CalculatorHelp(*calculator);
        file.replace(QStringLiteral("<!-- laskimet %1 -->").arg(Q(category.window)), pages);
    }
    return file;
}

}  // namespace kolvanti
