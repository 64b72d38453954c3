// The pages of the functions and equations window as data; the formulas are in
// functions_compute.cpp.
#include "calculators/functions/functions.h"

#include "calculators/declared_messages.h"
#include "calculators/page_builder.h"

namespace kolvanti {

namespace {

// Every page below takes this as its window, so each id reads "frmFunktiot." followed by the
// page's button name.
const char* const kWindow = "frmFunktiot";

// The small-number tables beside the prime checker's field: three columns to a
// label, read top to bottom. Figure spaces are as wide as digits, so the
// numbers stand right-aligned in their columns in any font.
std::string NumberColumns(const std::vector<std::vector<int>>& columns)
{
    // U+2007, three bytes in UTF-8; padding counts it once per missing digit, not per byte.
    const std::string figureSpace = "\u2007";
    std::string text;
    // The number of lines is the first column's length, so the first column has to be non-empty
    // and the longest. At a later column that runs out, the inner loop stops, so that column and
    // any after it end that line. In the first table the columns hold 6, 5 and 4 numbers: the
    // fifth line is "7" and "29", the sixth "11" alone.
    for (size_t row = 0; row < columns.front().size(); ++row) {
        // Lines are joined by "\n", with no break after the last.
        if (row) text += "\n";
        for (size_t column = 0; column < columns.size() && row < columns[column].size(); ++column) {
            const std::string number = std::to_string(columns[column][row]);
            // The first column is padded to 3 places and the others to 5, which also leaves the
            // gap between columns, as nothing else separates them. Example: "7" in the first
            // column gets two figure spaces, "131" in the third gets two.
            for (size_t pad = number.size(); pad < (column ? 5u : 3u); ++pad)
                text += figureSpace;
            text += number;
        }
    }
    return text;
}

// The answers of an equation are its roots: a screen reader says "Vastaus x₁", ...
void SpeakAsRoots(std::vector<FieldInfo>& answers)
{
    // Only the first three answers are renamed; any further answer keeps an empty spoken text and
    // so is spoken from its caption. The quadratic page gets x₁ and x₂, the cubic page x₁ to x₃,
    // instead of "Vastaus:" two or three times.
    static const char* const kSubscripts[] = {"₁", "₂", "₃"};
    for (size_t i = 0; i < answers.size() && i < 3; ++i) answers[i].spoken = std::string("Vastaus x") + kSubscripts[i];
}

// One input field and no answer fields: every outcome, the result included, comes as a message.
Calculator PrimeCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdAlkuluku",
                 .tab = 0,
                 .tabCaption = "Alkuluvun tarkistaja",
                 .buttonCaption = "Tarkista onko kyseessä alkuluku"};
    // The field has no caption; the answer comes in a message. It sits in a
    // cell grid so the two tables can stand side by side under it.
    c.inputs = {Cell({.name = "txtAlkuluku", .label = "", .caption = "", .spoken = "Tarkistettava luku"}, 0, 0)};
    // Both tables sit on row 1, in columns 0 and 1, under the field at row 0, column 0. The second
    // heading is set by position: name, caption, row, column, so its span stays 1 and it belongs
    // to the inputs' grid.
    c.headings = {{.name = "lblAlkuluvut",
                   .caption = NumberColumns({{1, 2, 3, 5, 7, 11}, {13, 17, 19, 23, 29}, {31, 37, 41, 43}}),
                   .row = 1,
                   .column = 0},
                  {"lblAlkuluvut2",
                   NumberColumns({{47, 53, 59, 61, 67, 71}, {73, 79, 83, 89, 97, 101}, {103, 107, 109, 113, 127, 131}}),
                   1, 1}};
    SetFrames(c, {.formulaCaption = "Määritelmä",
                  .formulas = {"Alkuluku on luku, joka ei ole jaollinen", "millään muulla luvulla kuin itsellään",
                               "ja 1:llä."},
                  .figure = "function_alkuluvut",
                  .explanation = {"Ohjelma tarkistaa onko kyseessä alkuluku."}});
    // Every reply shares the title "Vastaus" and no icon; its witness types `typed` into the only
    // field.
    auto reply = [&](const char* text, const char* typed) {
        return Says({"Vastaus", MessageIcon::None, text}, {.fields = {{"txtAlkuluku", typed}}});
    };
    // An empty field gives a prompt here rather than a reading fault, so this page lists its
    // faults itself instead of using ReadingFaults. {N}, {P} and {Q} stand for numbers; "2E15"
    // gives the too-large reply whose text names 2E+15, and 91 is 7 × 13, so it has a divisor to
    // report.
    c.messages = Messages(
        reply("Anna ensin luku, joka tarkistetaan", ""), Fault(ErrorCode::TypeMismatch, Typed(c, "x")),
        Fault(ErrorCode::Overflow, Typed(c, "1E400")), reply("Luku {N} on liian pieni alkuluvuksi.", "0"),
        reply("Luku on liian iso ohjelman käsiteltäväksi.\r\nAnna luku, joka on alle 2E+15.", "2E15"),
        reply("1 ei ole alkuluku.", "1"), reply("Luku {N} ei ole alkuluku, koska se ei ole kokonaisluku.", "2,5"),
        reply("Luku {N} on alkuluku.", "7"),
        reply("Luku {N} ei ole alkuluku, sillä se voidaan jakaa luvulla {P}.\r\n"
              "Tällöin osamääräksi tulee {Q}.",
              "91"));
    c.compute = functions::PrimeCheck;
    c.busyPointer = true;
    return c;
}

// The label array runs on from the inputs into the answers, elements 0 to 2 for the coefficients
// and 3 and 4 for the roots.
Calculator QuadraticCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdToisenAsteenYhtalo",
                 .tab = 1,
                 .tabCaption = "Toisen asteen yhtälön ratkaisin",
                 .buttonCaption = "Ratkaise toisen asteen yhtälö"};
    const std::string label = "lblToisenAsteenYhtalo";
    c.inputs = {{.name = "txtToisenAsteenYhtaloA", .label = Indexed(label, 0), .caption = "Kerroin &a:"},
                {.name = "txtToisenAsteenYhtaloB", .label = Indexed(label, 1), .caption = "Kerroin &b:"},
                {.name = "txtToisenAsteenYhtaloC", .label = Indexed(label, 2), .caption = "Kerroin &c:"}};
    c.answers = {{.name = "txtToisenAsteenYhtaloVastaus1", .label = Indexed(label, 3), .caption = "Vastaus:"},
                 {.name = "txtToisenAsteenYhtaloVastaus2", .label = Indexed(label, 4), .caption = "Vastaus:"}};
    SpeakAsRoots(c.answers);
    // In C++ "\\frac" is one backslash, so the markup reads \frac and \sqrt as a fraction and a
    // root.
    SetFrames(c, {.formulaCaption = "Kaava",
                  .formulas = {"ax² + bx + c = 0", "x = \\frac{-b ± \\sqrt{b² - 4ac}}{2a}"},
                  .figure = "function_paraabeli",
                  .explanation = {"Ohjelma ratkaisee toisen asteen yhtälön, kun kertoimet tunnetaan."}});
    // Typed(c, "0") types 0 into every input, so a, b and c are all 0 and a = 0 is what the
    // witness shows.
    c.messages = Messages(ReadingFaults(c), SaysError("Kerroin a ei voi olla 0", Typed(c, "0")));
    c.compute = functions::Quadratic;
    c.sketch = functions::QuadraticFigure;
    return c;
}

// Same shape as the quadratic page with a fourth coefficient and a third answer.
Calculator CubicCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdKolmannenAsteenYhtalo",
                 .tab = 2,
                 .tabCaption = "3. asteen yhtälön ratkaisin",
                 .buttonCaption = "Ratkaise 3. asteen yhtälö"};
    const std::string label = "lblKolmannenAsteenYhtalo";
    c.inputs = {{.name = "txtKolmannenAsteenYhtaloA", .label = Indexed(label, 0), .caption = "Kerroin &a:"},
                {.name = "txtKolmannenAsteenYhtaloB", .label = Indexed(label, 1), .caption = "Kerroin &b:"},
                {.name = "txtKolmannenAsteenYhtaloC", .label = Indexed(label, 2), .caption = "Kerroin &c:"},
                {.name = "txtKolmannenAsteenYhtaloD", .label = Indexed(label, 3), .caption = "Kerroin &d:"}};
    c.answers = {Field("KolmannenAsteenYhtaloVastaus1", "Vastaus:"), Field("KolmannenAsteenYhtaloVastaus2", "Vastaus:"),
                 Field("KolmannenAsteenYhtaloVastaus3", "Vastaus:")};
    SpeakAsRoots(c.answers);
    SetFrames(c, {.formulaCaption = "Kaava",
                  .formulas = {"ax³ + bx² + cx + d = 0"},
                  .figure = "function_kuvaaja",
                  .explanation = {"Ohjelma ratkaisee kolmannen asteen yhtälön, kun kertoimet tunnetaan."}});
    // The witness again types 0 into all four coefficient fields, so a is 0.
    c.messages = Messages(ReadingFaults(c), SaysError("3. asteen yhtälössä a ei voi olla 0.", Typed(c, "0")));
    c.compute = functions::Cubic;
    c.sketch = functions::CubicFigure;
    return c;
}

// Six coefficients in a two-by-three grid, laid out like the two equations.
Calculator LinearPairCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdYhtalopari",
                 .tab = 3,
                 .tabCaption = "Yhtälöparin ratkaisija",
                 .buttonCaption = "Ratkaise yhtälöpari"};
    const std::string label = "lblYhtalopari";
    // Set out as the equations stand: a, b, c on the first row, d, e, f on the second.
    c.inputs = {Cell({.name = "txtYhtalopariA", .label = Indexed(label, 0), .caption = "Kerroin &a:"}, 0, 0),
                Cell({.name = "txtYhtalopariB", .label = Indexed(label, 1), .caption = "Kerroin &b:"}, 0, 1),
                Cell({.name = "txtYhtalopariC", .label = Indexed(label, 2), .caption = "Kerroin &c:"}, 0, 2),
                Cell({.name = "txtYhtalopariD", .label = Indexed(label, 3), .caption = "Kerroin &d:"}, 1, 0),
                Cell({.name = "txtYhtalopariE", .label = Indexed(label, 4), .caption = "Kerroin &e:"}, 1, 1),
                Cell({.name = "txtYhtalopariF", .label = Indexed(label, 5), .caption = "Kerroin &f:"}, 1, 2)};
    c.answers = {{.name = "txtYhtalopariVastausX", .label = Indexed(label, 6), .caption = "Vastaus x:"},
                 {.name = "txtYhtalopariVastausY", .label = Indexed(label, 7), .caption = "Vastaus y:"}};
    // \cases takes both braced groups and sets them as two rows under one brace.
    SetFrames(c, {.formulaCaption = "Yhtälöt",
                  .formulas = {"\\cases{ax + by = c}{dx + ey = f}"},
                  .figure = "function_yhtalopari",
                  .explanation = {"Ohjelma ratkaisee yhtälöparin, kun kertoimet tunnetaan."}});
    // Only the reading faults are declared; no other message is listed for this page.
    c.messages = ReadingFaults(c);
    c.compute = functions::LinearPair;
    c.sketch = functions::LinearPairFigure;
    return c;
}

// Three inputs and one answer, no figure sketch: the fixed figure stays.
Calculator RangeSumCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdLaskeLuvutYhteen",
                 .tab = 4,
                 .tabCaption = "Laske luvut x ... y yhteen",
                 .buttonCaption = "Laske vastaus"};
    const std::string label = "lblLaskeLuvutYhteen";
    c.inputs = {{.name = "txtLaskeLuvutYhteenAlaraja", .label = Indexed(label, 0), .caption = "&Alaraja:"},
                {.name = "txtLaskeLuvutYhteenYlaraja", .label = Indexed(label, 1), .caption = "&Yläraja:"},
                {.name = "txtLaskeLuvutYhteenAskel", .label = Indexed(label, 2), .caption = "A&skel:"}};
    c.answers = {{.name = "txtLaskeLuvutYhteenVastaus", .label = Indexed(label, 3), .caption = "Vastaus:"}};
    // The formula lines hold no markup commands, so each one parses as plain text, and the spaces
    // keep the two sequences in line.
    SetFrames(c,
              {.formulaCaption = "Laskutapa",
               .formulas = {"0     +   1 +   2  ...  98 + 99 + 100", "100 + 99 + 98  ...    2 +   1 +     0",
                            "Mikäli lasketaan yhteen kaikki kokonaisluvut joltain väliltä, on tuloksen saaminen",
                            "varsin helppoa.",
                            "Kenties yksinkertaisin tapa on muodostaa luvuista kaksi jonoa, kuten yllä, ja laskea",
                            "sitten yhden pystysarakkeen summa (tässä tapauksessa 0 + 100). Kun summa on saatu, se",
                            "tulee kertoa jonon pituudella (tässä 101), minkä jälkeen tulo on vielä jaettava kahdella.",
                            "Sen sijaan askeleen muuttaminen tekee laskemisesta jo paljon hankalampaa, enkä sen",
                            "vuoksi esitä laskutapaa, joka huomioisi tällaisen muutoksen."},
               .figure = "function_summa",
               .explanation = {"Ohjelma laskee yhteen kokonaisluvut, jotka löytyvät annetulta väliltä."}});
    // Bounds the wrong way round, a negative bound or a step that is not positive.
    c.messages =
        Messages(ReadingFaults(c), Fault(ErrorCode::InvalidArgument, {.fields = {{"txtLaskeLuvutYhteenAlaraja", "5"},
                                                                                 {"txtLaskeLuvutYhteenYlaraja", "1"},
                                                                                 {"txtLaskeLuvutYhteenAskel", "1"}}}));
    c.compute = functions::RangeSum;
    return c;
}

} // namespace

// Built fresh on each call, in tab order 0 to 4, each page's tab matching its place in the list.
std::vector<Calculator> FunctionCalculators()
{
    return {PrimeCalculator(), QuadraticCalculator(), CubicCalculator(), LinearPairCalculator(), RangeSumCalculator()};
}

} // namespace kolvanti
