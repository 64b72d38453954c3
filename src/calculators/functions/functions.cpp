// The pages of the functions and equations window as data; the formulas are in
// functions_compute.cpp.
#include "calculators/functions/functions.h"

#include "calculators/declared_messages.h"
#include "calculators/page_builder.h"

namespace kolvanti {

namespace {

const char* const kWindow = "frmFunktiot";

// The small-number tables beside the prime checker's field: three columns to a
// label, read top to bottom. Figure spaces are as wide as digits, so the
// numbers stand right-aligned in their columns in any font.
std::string NumberColumns(const std::vector<std::vector<int>>& columns)
{
    const std::string figureSpace = "\u2007";
    std::string text;
    for (size_t row = 0; row < columns.front().size(); ++row) {
        if (row) text += "\n";
        for (size_t column = 0; column < columns.size() && row < columns[column].size(); ++column) {
            const std::string number = std::to_string(columns[column][row]);
            for (size_t pad = number.size(); pad < (column ? 5u : 3u); ++pad)
                text += figureSpace;
            text += number;
        }
    }
    return text;
}

Calculator PrimePage()
{
    Calculator s = Page(kWindow, 0, "Alkuluvun tarkistaja", "cmdAlkuluku", "Tarkista onko kyseessä alkuluku");
    // The field has no caption; the answer comes in a message. It sits in a
    // cell grid so the two tables can stand side by side under it.
    s.inputs = {Cell({"txtAlkuluku", "", ""}, 0, 0)};
    s.headings = {{"lblAlkuluvut", NumberColumns({{1, 2, 3, 5, 7, 11}, {13, 17, 19, 23, 29}, {31, 37, 41, 43}}), 1, 0},
                  {"lblAlkuluvut2",
                   NumberColumns({{47, 53, 59, 61, 67, 71}, {73, 79, 83, 89, 97, 101}, {103, 107, 109, 113, 127, 131}}),
                   1, 1}};
    SetFormula(s, 0, "Määritelmä",
               {"Alkuluku on luku, joka ei ole jaollinen", "millään muulla luvulla kuin itsellään", "ja 1:llä."},
               "function_alkuluvut");
    SetExplanation(s, 0, {"Ohjelma tarkistaa onko kyseessä alkuluku."});
    auto reply = [&](const char* text, const char* typed) {
        return Says({"Vastaus", MessageIcon::None, text}, {.fields = {{"txtAlkuluku", typed}}});
    };
    s.messages = Messages(reply("Anna ensin luku, joka tarkistetaan", ""), Fault(ErrorCode::TypeMismatch, Typed(s, "x")),
                          Fault(ErrorCode::Overflow, Typed(s, "1E400")),
                          reply("Luku {N} on liian pieni alkuluvuksi.", "0"),
                          reply("Luku on liian iso ohjelman käsiteltäväksi.\r\nAnna luku, joka on alle 2E+15.", "2E15"),
                          reply("1 ei ole alkuluku.", "1"),
                          reply("Luku {N} ei ole alkuluku, koska se ei ole kokonaisluku.", "2,5"),
                          reply("Luku {N} on alkuluku.", "7"),
                          reply("Luku {N} ei ole alkuluku, sillä se voidaan jakaa luvulla {P}.\r\n"
                                "Tällöin osamääräksi tulee {Q}.",
                                "91"));
    s.compute = functions::PrimeCheck;
    s.busyPointer = true;
    return s;
}

Calculator QuadraticPage()
{
    Calculator s =
        Page(kWindow, 1, "Toisen asteen yhtälön ratkaisin", "cmdToisenAsteenYhtalo", "Ratkaise toisen asteen yhtälö");
    const std::string label = "lblToisenAsteenYhtalo";
    s.inputs = {{"txtToisenAsteenYhtaloA", Indexed(label, 0), "Kerroin &a:"},
                {"txtToisenAsteenYhtaloB", Indexed(label, 1), "Kerroin &b:"},
                {"txtToisenAsteenYhtaloC", Indexed(label, 2), "Kerroin &c:"}};
    s.answers = {{"txtToisenAsteenYhtaloVastaus1", Indexed(label, 3), "Vastaus:"},
                 {"txtToisenAsteenYhtaloVastaus2", Indexed(label, 4), "Vastaus:"}};
    SetFormula(s, 1, "Kaava", {"ax² + bx + c = 0", "x = \\frac{-b ± \\sqrt{b² - 4ac}}{2a}"}, "function_paraabeli");
    SetExplanation(s, 1, {"Ohjelma ratkaisee toisen asteen yhtälön, kun kertoimet tunnetaan."});
    s.messages = Messages(ReadingFaults(s), SaysError("Kerroin a ei voi olla 0", Typed(s, "0")));
    s.compute = functions::Quadratic;
    s.sketch = functions::QuadraticFigure;
    return s;
}

Calculator CubicPage()
{
    Calculator s =
        Page(kWindow, 2, "3. asteen yhtälön ratkaisin", "cmdKolmannenAsteenYhtalo", "Ratkaise 3. asteen yhtälö");
    const std::string label = "lblKolmannenAsteenYhtalo";
    s.inputs = {{"txtKolmannenAsteenYhtaloA", Indexed(label, 0), "Kerroin &a:"},
                {"txtKolmannenAsteenYhtaloB", Indexed(label, 1), "Kerroin &b:"},
                {"txtKolmannenAsteenYhtaloC", Indexed(label, 2), "Kerroin &c:"},
                {"txtKolmannenAsteenYhtaloD", Indexed(label, 3), "Kerroin &d:"}};
    s.answers = {Field("KolmannenAsteenYhtaloVastaus1", "Vastaus:"), Field("KolmannenAsteenYhtaloVastaus2", "Vastaus:"),
                 Field("KolmannenAsteenYhtaloVastaus3", "Vastaus:")};
    SetFormula(s, 2, "Kaava", {"ax³ + bx² + cx + d = 0"}, "function_kuvaaja");
    SetExplanation(s, 2, {"Ohjelma ratkaisee kolmannen asteen yhtälön, kun kertoimet tunnetaan."});
    s.messages = Messages(ReadingFaults(s), SaysError("3. asteen yhtälössä a ei voi olla 0.", Typed(s, "0")));
    s.compute = functions::Cubic;
    s.sketch = functions::CubicFigure;
    return s;
}

Calculator LinearPairPage()
{
    Calculator s = Page(kWindow, 3, "Yhtälöparin ratkaisija", "cmdYhtalopari", "Ratkaise yhtälöpari");
    const std::string label = "lblYhtalopari";
    // Set out as the equations stand: a, b, c on the first row, d, e, f on the second.
    s.inputs = {Cell({"txtYhtalopariA", Indexed(label, 0), "Kerroin &a:"}, 0, 0),
                Cell({"txtYhtalopariB", Indexed(label, 1), "Kerroin &b:"}, 0, 1),
                Cell({"txtYhtalopariC", Indexed(label, 2), "Kerroin &c:"}, 0, 2),
                Cell({"txtYhtalopariD", Indexed(label, 3), "Kerroin &d:"}, 1, 0),
                Cell({"txtYhtalopariE", Indexed(label, 4), "Kerroin &e:"}, 1, 1),
                Cell({"txtYhtalopariF", Indexed(label, 5), "Kerroin &f:"}, 1, 2)};
    s.answers = {{"txtYhtalopariVastausX", Indexed(label, 6), "Vastaus x:"},
                 {"txtYhtalopariVastausY", Indexed(label, 7), "Vastaus y:"}};
    SetFormula(s, 3, "Yhtälöt", {"ax + by = c", "dx + ey = f"}, "function_yhtalopari");
    SetExplanation(s, 3, {"Ohjelma ratkaisee yhtälöparin, kun kertoimet tunnetaan."});
    s.messages = ReadingFaults(s);
    s.compute = functions::LinearPair;
    s.sketch = functions::LinearPairFigure;
    return s;
}

Calculator RangeSumPage()
{
    Calculator s = Page(kWindow, 4, "Laske luvut x ... y yhteen", "cmdLaskeLuvutYhteen", "Laske vastaus");
    const std::string label = "lblLaskeLuvutYhteen";
    s.inputs = {{"txtLaskeLuvutYhteenAlaraja", Indexed(label, 0), "&Alaraja:"},
                {"txtLaskeLuvutYhteenYlaraja", Indexed(label, 1), "&Yläraja:"},
                {"txtLaskeLuvutYhteenAskel", Indexed(label, 2), "A&skel:"}};
    s.answers = {{"txtLaskeLuvutYhteenVastaus", Indexed(label, 3), "Vastaus:"}};
    SetFormula(s, 4, "Laskutapa",
               {"0     +   1 +   2  ...  98 + 99 + 100", "100 + 99 + 98  ...    2 +   1 +     0",
                "Mikäli lasketaan yhteen kaikki kokonaisluvut joltain väliltä, on tuloksen saaminen", "varsin helppoa.",
                "Kenties yksinkertaisin tapa on muodostaa luvuista kaksi jonoa, kuten yllä, ja laskea",
                "sitten yhden pystysarakkeen summa (tässä tapauksessa 0 + 100). Kun summa on saatu, se",
                "tulee kertoa jonon pituudella (tässä 101), minkä jälkeen tulo on vielä jaettava kahdella.",
                "Sen sijaan askeleen muuttaminen tekee laskemisesta jo paljon hankalampaa, enkä sen",
                "vuoksi esitä laskutapaa, joka huomioisi tällaisen muutoksen."},
               "function_summa");
    SetExplanation(s, 4, {"Ohjelma laskee yhteen kokonaisluvut, jotka löytyvät annetulta väliltä."});
    // Bounds the wrong way round, a negative bound or a step that is not positive.
    s.messages = Messages(ReadingFaults(s),
                          Fault(ErrorCode::InvalidArgument, {.fields = {{"txtLaskeLuvutYhteenAlaraja", "5"},
                                                                        {"txtLaskeLuvutYhteenYlaraja", "1"},
                                                                        {"txtLaskeLuvutYhteenAskel", "1"}}}));
    s.compute = functions::RangeSum;
    return s;
}

} // namespace

std::vector<Calculator> FunctionCalculators()
{
    return {PrimePage(), QuadraticPage(), CubicPage(), LinearPairPage(), RangeSumPage()};
}

} // namespace kolvanti
