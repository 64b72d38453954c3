/*
 * Builds the HTML help for calculator pages, in Finnish. CalculatorHelp writes one page as an
 * anchored heading, explanation paragraphs and a list made of usage steps, formulas, an angle
 * note, messages and a worked example. A section with nothing to say adds an empty string.
 * HelpFile pastes each category's pages into a template in place of a marker comment. Field naming
 * works per mode: only shown fields count, captions are lowered for use mid-sentence, and grid
 * cells under one heading are named together. Every text taken from the calculator passes through
 * Html before it is joined with markup.
 */
#include "ui/help_text.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "calculators/declared_messages.h"
#include "calculators/page_facts.h"
#include "calculators/registry.h"
#include "calculators/worked.h"
#include "ui/formula_text.h"

namespace kolvanti {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Escapes first and inserts the <br> tags afterwards, so the tags themselves are not escaped.
QString Html(const QString& text) { return text.toHtmlEscaped().replace("\r\n", "<br>"); }

// "Kateetti a" inside a sentence is "kateetti a"; "AB" and "A₁" stay.
QString InSentence(QString caption)
{
    // Only a capital followed by a lower-case letter is lowered, so one-letter captions and
    // acronyms keep their case.
    if (caption.size() > 1 && caption[0].isUpper() && caption[1].isLower()) caption[0] = caption[0].toLower();
    return caption;
}

// "a", "a ja b", "a, b ja c".
QString Listed(const QStringList& items)
{
    // No items gives an empty string and one item gives that item alone.
    if (items.size() < 2) return items.join(QString());
    return QStringList(items.mid(0, items.size() - 1)).join(", ") + " ja " + items.back();
}

// The heading a grid cell stands under: the nearest one above it that spans its column.
const HeadingInfo* HeadingOf(const Calculator& c, int mode, const FieldInfo& f, bool answers)
{
    // A heading qualifies only if it is on the same side (answers or inputs), lies on a row
    // strictly above the field, spans the field's column in [column, column + span) and is shown
    // in the mode. A field with a negative row never gets one. Among several, the lowest row wins:
    // for headings on rows 0 and 2 over a field on row 3, the row 2 heading is chosen.
    const HeadingInfo* found = nullptr;
    for (const HeadingInfo& h : c.headings) {
        if (h.answers != answers || f.row < 0 || h.row >= f.row || f.column < h.column ||
            f.column >= h.column + h.span || !ShownIn(c, mode, h.name))
            continue;
        if (!found || h.row > found->row) found = &h;
    }
    return found;
}

std::vector<const FieldInfo*> Shown(const Calculator& c, int mode, const std::vector<FieldInfo>& fields)
{
    std::vector<const FieldInfo*> shown;
    for (const FieldInfo& f : fields)
        if (ShownIn(c, mode, f.name)) shown.push_back(&f);
    return shown;
}

QString FieldName(const Calculator& c, int mode, const FieldInfo& f)
{
    const QString caption = Q(CaptionIn(c, mode, f));
    // Without a caption a field is named generically rather than left blank.
    return caption.isEmpty() ? QStringLiteral("tutkittava luku") : InSentence(caption);
}

// The fields of one mode as a reader names them; the cells under one heading go
// together: "pisteen A koordinaatit (x, y ja z)".
QStringList FieldItems(const Calculator& c, int mode, const std::vector<FieldInfo>& fields, bool answers)
{
    QStringList items;
    std::vector<std::pair<const HeadingInfo*, QStringList>> groups;  // in the order first met
    for (const FieldInfo* f : Shown(c, mode, fields)) {
        const HeadingInfo* h = HeadingOf(c, mode, *f, answers);
        if (!h) {
            items << FieldName(c, mode, *f);
            continue;
        }
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == h; });
        if (group == groups.end()) {
            // FieldName never returns an empty string, so an empty item can only be a group's
            // placeholder. It holds the group's place among the ungrouped names until the loop
            // below fills it.
            items << QString();  // its place in the list
            groups.emplace_back(h, QStringList());
            group = groups.end() - 1;
        }
        group->second << FieldName(c, mode, *f);
    }
    size_t next = 0;
    for (QString& item : items) {
        if (!item.isEmpty()) continue;
        // Groups were appended in the order their placeholders were, so a running index pairs them
        // up.
        const auto& [heading, cells] = groups[next++];
        // For example a heading "Piste A" over cells x and y gives "piste A (x, y)". The cells are
        // joined with commas, not with Listed.
        item = InSentence(Q(CaptionIn(c, mode, *heading))) + " (" + cells.join(", ") + ")";
    }
    return items;
}

// Answer cells whose captions are pieces of an equation ("y =", "x² +") read
// as that equation, one a grid row: "y = … x² + … x + …".
QStringList EquationAnswers(const Calculator& c, int mode)
{
    const std::vector<const FieldInfo*> shown = Shown(c, mode, c.answers);
    const bool pieces = std::any_of(shown.begin(), shown.end(), [&](const FieldInfo* f) {
        const QString caption = Q(CaptionIn(c, mode, *f));
        // A caption ending in "=" or "+" or starting with "+" counts as a piece of an equation.
        // One such field switches the whole mode to the equation reading.
        return caption.endsWith(u'=') || caption.endsWith(u'+') || caption.startsWith(u'+');
    });
    if (!pieces) return {};
    QStringList rows;
    // Starts below every real row, -1 included, so the first field always opens a row.
    int row = -2;
    for (const FieldInfo* f : shown) {
        if (f->row != row) rows << QString();
        row = f->row;
        // Each caption is followed by an ellipsis for the number the answer fills in: "y = … x² +
        // …".
        rows.back() += (rows.back().isEmpty() ? "" : " ") + Q(CaptionIn(c, mode, *f)) + " …";
    }
    return rows;
}

// "vastaus" or "vastaukset" and what they are, or where they go when their
// fields are only called "Vastaus"; no label when the answer comes in a message.
struct AnswerText {
    QString label;
    QString list;
    bool where = false;
};

// Picks the singular or plural verb to agree with the label.
QString Verb(const AnswerText& a) { return a.label == "vastaus" ? " tulee " : " tulevat "; }

AnswerText Answers(const Calculator& c, int mode)
{
    const QStringList equations = EquationAnswers(c, mode);
    if (!equations.isEmpty())
        return {equations.size() == 1 ? "vastaus" : "vastaukset", Html(equations.join("; "))};
    const QStringList answers = FieldItems(c, mode, c.answers, true);
    if (answers.isEmpty()) return {};
    // Fields that are only called "Vastaus" are better named by where the answer goes.
    if (answers.count("vastaus") == answers.size())
        return {answers.size() == 1 ? "vastaus" : "vastaukset",
                answers.size() == 1 ? "kenttään <i>Vastaus</i>" : "<i>Vastaus</i>-kenttiin", true};
    return {answers.size() == 1 ? "vastaus" : "vastaukset", Html(Listed(answers))};
}

bool SameButtonInEveryMode(const Calculator& c)
{
    // Compares every mode with mode 0; a calculator with at most one mode counts as having one
    // button.
    for (int mode = 1; mode < ModeCount(c); ++mode)
        if (ButtonCaptionIn(c, mode) != ButtonCaptionIn(c, 0)) return false;
    return true;
}

QString Capitalised(QString text)
{
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

QString AnswerItem(const AnswerText& a)
{
    // An empty label means that the mode shows no answer fields.
    if (a.label.isEmpty()) return "<li><b>Vastaus</b> tulee ilmoituksena.</li>\n";
    if (a.where) return "<li><b>" + Capitalised(a.label) + "</b>" + Verb(a) + a.list + ".</li>\n";
    return "<li><b>" + Capitalised(a.label) + ":</b> " + a.list + ".</li>\n";
}

QString AnswerClause(const AnswerText& a)
{
    if (a.label.isEmpty()) return "vastaus tulee ilmoituksena";
    if (a.where) return a.label + Verb(a) + a.list;
    return a.label + ": " + a.list;
}

QString HowToUse(const Calculator& c)
{
    const QString button = "<i>" + Html(Q(ButtonCaptionIn(c, 0))) + "</i>";
    if (c.modes.empty()) {
        // A page without modes has three fixed steps: enter the fields, calculate, then read the
        // answer.
        return "<li><b>Anna</b> " + Html(Listed(FieldItems(c, 0, c.inputs, false))) + ".</li>\n" +
               "<li><b>Laske</b> painikkeella " + button + " tai Enter-näppäimellä.</li>\n" + AnswerItem(Answers(c, 0));
    }
    const bool oneButton = SameButtonInEveryMode(c);
    QString html = "<li><b>" + Html(Q(PlainCaption(c.modeFrameCaption))) + "</b> Valitse ensin yksi vaihtoehdoista:<ul>\n";
    for (int mode = 0; mode < ModeCount(c); ++mode) {
        html += "<li><i>" + Html(Q(c.modes[static_cast<size_t>(mode)].caption)) + "</i>: anna " +
                Html(Listed(FieldItems(c, mode, c.inputs, false)));
        // The button is named per mode only when modes differ in it; otherwise the calculate step
        // below names it once.
        if (!oneButton) html += "; laske painikkeella <i>" + Html(Q(ButtonCaptionIn(c, mode))) + "</i>";
        html += "; " + AnswerClause(Answers(c, mode)) + ".</li>\n";
    }
    html += "</ul></li>\n";
    html += oneButton ? "<li><b>Laske</b> painikkeella " + button + " tai Enter-näppäimellä.</li>\n"
                      : "<li><b>Laske</b> valinnan mukaisella painikkeella tai Enter-näppäimellä.</li>\n";
    return html;
}

// The captions of the fields that hold an angle in some mode that shows them.
QStringList AngleFields(const Calculator& c, const std::vector<FieldInfo>& fields)
{
    QStringList names;
    for (int mode = 0; mode < ModeCount(c); ++mode) {
        for (const FieldInfo& f : fields) {
            // A field counts when it holds an angle in a mode that also shows it. A name is kept
            // once, however many modes or fields share it.
            if (!HoldsAngle(c, mode, f.name) || !ShownIn(c, mode, f.name)) continue;
            const QString name = FieldName(c, mode, f);
            if (!names.contains(name)) names << name;
        }
    }
    return names;
}

QString AngleNote(const Calculator& c)
{
    const QStringList typed = AngleFields(c, c.inputs);
    const QStringList answered = AngleFields(c, c.answers);
    if (typed.isEmpty() && answered.isEmpty()) return {};
    QString note = "<li><b>Kulmat:</b> ";
    if (!typed.isEmpty()) {
        note += Html(Listed(typed)) + " annetaan asetusten mukaan joko asteina (0° ... 360°) tai radiaaneina "
                                      "(0 ... 2 pii)";
        // Answer angles are only mentioned as following the unit of the typed ones when there are
        // typed ones.
        if (!answered.isEmpty()) note += ", ja vastauksen " + Html(Listed(answered)) + " näytetään samassa yksikössä";
    } else {
        note += "vastauksen " + Html(Listed(answered)) + " näytetään asetusten mukaan joko asteina tai radiaaneina";
    }
    return note + ".</li>\n";
}

// A page's formula lines, and those a mode shows instead.
QString Formulas(const Calculator& c)
{
    if (c.formulas.empty()) return {};
    QString html = "<li><b>" + Html(Q(c.formulaCaption)) + ":</b> " + Html(ReadableFormulaLines(c.formulas)) + "</li>\n";
    std::string opening;
    // Joins the lines with newlines, in the same form as a layout change's caption, so that a mode
    // showing the same formula is skipped.
    for (const std::string& line : c.formulas) opening += (opening.empty() ? "" : "\n") + line;
    for (const ModeInfo& mode : c.modes) {
        for (const LayoutChange& change : mode.layout) {
            // Only changes to the formula view that carry a different caption add a line for their
            // mode.
            if (change.control != kFormulaView || !change.caption || *change.caption == opening) continue;
            std::vector<std::string> lines;
            for (const QString& line : Q(*change.caption).split(u'\n')) lines.push_back(line.toStdString());
            html += "<li><b>" + Html(Q(c.formulaCaption)) + "</b> (valinta <i>" + Html(Q(mode.caption)) +
                    "</i>): " + Html(ReadableFormulaLines(lines)) + "</li>\n";
        }
    }
    return html;
}

QString Messages(const Calculator& c)
{
    std::vector<Message> messages;
    for (const DeclaredMessage& d : c.messages) {
        const Message m = Worded(c, d);
        // Several declared messages may word the same; each distinct one is listed once.
        if (std::find(messages.begin(), messages.end(), m) == messages.end()) messages.push_back(m);
    }
    if (messages.empty()) return {};
    // Matches a single capital letter in braces, as in "{A}".
    static const QRegularExpression kPlaceholder(QStringLiteral("\\{([A-Z])\\}"));
    QStringList letters;
    QString html = "<li><b>Ilmoitukset</b>, joita laskin voi antaa:<ul>\n";
    for (const Message& m : messages) {
        QString text = Html(Q(m.text));
        // Escaping leaves braces and capitals alone, so placeholders still match in the escaped
        // text. Letters are gathered once each, in first-seen order across messages.
        for (const auto& match : kPlaceholder.globalMatch(text)) {
            if (!letters.contains(match.captured(1))) letters << match.captured(1);
        }
        // Each placeholder is shown as its letter in italics.
        text.replace(kPlaceholder, QStringLiteral("<i>\\1</i>"));
        html += "<li><i>" + Html(Q(m.title)) + "</i>: " + text + "</li>\n";
    }
    html += "</ul>";
    if (!letters.isEmpty()) {
        for (QString& l : letters) l = "<i>" + l + "</i>";
        html += "Kursivoitujen kirjainten " + Listed(letters) + " paikalla ilmoituksessa on luku.";
    }
    return html + "</li>\n";
}

// One worked solution of the page's first mode, numbers typed with a decimal comma.
QString WorkedExampleHelp(const Calculator& c)
{
    // Only mode 0 has a worked example here; a page without one adds nothing.
    const auto example = FindWorkedExample(c, 0, NumberFormat{","});
    if (!example) return {};
    QStringList typed;
    for (const FieldInfo& f : c.inputs) {
        const auto it = example->inputs.fields.find(f.name);
        // Skips fields hidden in mode 0 and those the example gives no value for.
        if (!ShownIn(c, 0, f.name) || it == example->inputs.fields.end()) continue;
        QString text = Q(it->second);
        // Angle inputs get a degree sign after the example's number.
        if (HoldsAngle(c, 0, f.name)) text += QStringLiteral("°");
        typed << FieldName(c, 0, f) + " = " + text;
    }
    QString html = "<li><b>Ratkaisu</b>: kun " + Html(Listed(typed)) + ", laskin näyttää laskun vaiheet näin:<br>\n";
    QStringList lines;
    // Shows the plain form of each step, one per line inside a code block.
    for (const WorkedLine& l : example->lines) lines << Html(Q(l.plain));
    return html + "<code>" + lines.join("<br>\n") + "</code></li>\n";
}

}  // namespace

// A topic is the window name and tab number joined by an underscore, so window "kolmio" with tab 2
// gives "kolmio_2".
QString HelpTopic(const std::string& window, int tab) { return Q(window) + "_" + QString::number(tab); }

QString CalculatorHelp(const Calculator& calculator)
{
    QString html;
    // The anchor carries the topic name, so a link to that topic lands on this page.
    html += QStringLiteral("<h3><a name=\"%1\"></a>%2</h3>\n")
                .arg(HelpTopic(calculator.window, calculator.tab), Html(Q(calculator.tabCaption)));
    for (const std::string& line : calculator.explanations) html += "<p>" + Html(Q(line)) + "</p>\n";
    html += "<ul>\n" + HowToUse(calculator) + Formulas(calculator) + AngleNote(calculator) + Messages(calculator) +
            WorkedExampleHelp(calculator) +
            "</ul>\n";
    return html;
}

QString HelpFile(const QString& helpTemplate)
{
    QString file = helpTemplate;
    for (const Category& category : Categories()) {
        QString pages;
        for (const Calculator* calculator : CalculatorsOf(category.window)) pages += CalculatorHelp(*calculator);
        // The marker for a category is "<!-- laskimet " plus its window name; a template without
        // that marker leaves the category's pages out.
        file.replace(QStringLiteral("<!-- laskimet %1 -->").arg(Q(category.window)), pages);
    }
    return file;
}

}  // namespace kolvanti
