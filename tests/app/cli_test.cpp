/*
 * Tests the command-line calculator. Most cases call RunCli directly with in-memory streams and
 * defaults of a comma decimal sign and degrees; two run the built binary through a shell. The
 * tests cover plain output, --json, --batch (one answer per input line, with line numbers and
 * errors), --list in text and JSON, --svg and --worked. They also check the exit statuses: 0 on
 * success, 1 for a failed batch line or a figure that cannot be written, and 2 for bad usage.
 */
#include "app/cli.h"
#include "calculators/registry.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <sstream>

namespace kolvanti {
namespace {

// The exit status and what the run wrote to standard output and standard error.
struct Result {
    int code;
    std::string out;
    std::string err;
};

Result Cli(std::vector<std::string> args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    // The comma and degree defaults are what the expectations below rely on, such as "1,5" in
    // plain output.
    const int code = RunCli(args, CliDefaults{NumberFormat{","}, AngleUnit::Degrees}, in, out, err);
    return {code, out.str(), err.str()};
}

// A --json result as --batch prints it for input line `line`.
std::string AtLine(std::string result, long line)
{
    return result.replace(result.find(", \"writes\""), 0, ", \"line\": " + std::to_string(line));
}

std::string Output(const std::string& command)
{
    // The command runs through the shell; its output is read in chunks until fread returns 0.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "popen failed";
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    // A nonzero status is appended to the text, so the comparison fails and shows it.
    if (pclose(pipe) != 0) out += "[exit status not 0]";
    return out;
}

TEST(KolvantiLaske, EndToEndJsonThroughTheBuiltBinary)
{
    // KOLVANTI_LASKE is the built binary's path, quoted for the shell so a path with spaces stays
    // one word.
    const std::string binary = std::string("'") + KOLVANTI_LASKE + "'";
    // The 3-4 right triangle: hypotenuse 5 and area ½·3·4 = 6. In JSON the clipboard lines are
    // joined by an escaped CR LF.
    const std::string expected = "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"writes\": ["
                                 "{\"field\": \"txtPythagoraanLauseVastaus1\", \"text\": \"5\"}, "
                                 "{\"field\": \"txtPythagoraanLauseVastaus2\", \"text\": \"6\"}], \"layout\": [], "
                                 "\"messages\": [], \"clipboard\": \"Hypotenuusa: 5\\r\\nPinta-ala: 6\"}\n";
    EXPECT_EQ(Output(binary + " --json --decimal . frmKolmiot.cmdPythagoraanLause "
                              "txtPythagoraanLauseYlin=3 txtPythagoraanLauseAlin=4"),
              expected);
    // The same through --batch, which reads standard input; a number may stand for its text.
    EXPECT_EQ(Output("printf '%s\\n' '{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"fields\": "
                     "{\"txtPythagoraanLauseYlin\": \"3\", \"txtPythagoraanLauseAlin\": 4}}' | " +
                     binary + " --batch --decimal ."),
              AtLine(expected, 1));
}

TEST(KolvantiLaske, BatchAnswersEveryLineAsJsonDoesAndGoesOnAfterBadOnes)
{
    const std::string input =
        "{\"id\": \"frmKolmiot.cmdKolmionAla\", \"mode\": 1, \"decimal\": \".\", "
        "\"fields\": {\"txtKolmionAlaYlin\": \"2.5\", \"txtKolmionAlaKeskimmainen\": \"3\"}}\n"
        "\n"
        " \t\r\n"
        "not json\n"
        "{\"id\": \"frmKolmiot.cmdEiOle\"}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"fields\": {\"txtEiOle\": \"1\"}}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"mode\": 2}\n"
        "{\"mode\": 0}\n"
        "{\"id\": 5}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"mode\": -1}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"fields\": {\"txtPythagoraanLauseYlin\": 3}}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"decimal\": \";\"}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"angle\": \"grad\"}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"fields\": {}, \"extra\": 1}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"fields\": {\"txtPythagoraanLauseYlin\": \"3\"}}\r\n"
        "{\"id\": \"frmKolmiot.cmdKolmionAla\", \"fields\": {\"txtKolmionAlaYlin\": \"2\", "
        "\"txtKolmionAlaKeskimmainen\": \"3\", \"txtKolmionAlaAlin\": \"1,5707963267949\"}}\n"
        "{\"id\": \"frmKolmiot.cmdKolmionAla\", \"angle\": \"deg\", \"fields\": {\"txtKolmionAlaYlin\": \"2\", "
        "\"txtKolmionAlaKeskimmainen\": \"3\", \"txtKolmionAlaAlin\": \"30\"}}";  // no line break at the end
    const Result r = Cli({"--batch", "--angle", "rad"}, input);
    // Status 1 because some lines failed; their errors are JSON objects on standard output, so
    // standard error stays empty.
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.empty());
    // Good lines are expected to match what --json gives for the same inputs, with the line number
    // inserted. Bad lines are literal error objects, carrying an id only where one was read as a
    // string.
    const std::string expected =
        AtLine(Cli({"--json", "--decimal", ".", "frmKolmiot.cmdKolmionAla", "--mode", "1", "txtKolmionAlaYlin=2.5",
                    "txtKolmionAlaKeskimmainen=3"}).out,
               1) +
        "{\"line\": 4, \"error\": \"column 1: illegal value\"}\n"
        "{\"id\": \"frmKolmiot.cmdEiOle\", \"line\": 5, \"error\": \"unknown calculator frmKolmiot.cmdEiOle\"}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"line\": 6, "
        "\"error\": \"unknown input field txtEiOle on frmKolmiot.cmdPythagoraanLause\"}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"line\": 7, "
        "\"error\": \"mode 2 does not exist on frmKolmiot.cmdPythagoraanLause\"}\n"
        "{\"line\": 8, \"error\": \"\\\"id\\\" is missing\"}\n"
        "{\"line\": 9, \"error\": \"\\\"id\\\" must be a string\"}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"line\": 10, "
        "\"error\": \"\\\"mode\\\" must be a non-negative whole number\"}\n" +
        // A field may be a number.
        AtLine(Cli({"--json", "frmKolmiot.cmdPythagoraanLause", "txtPythagoraanLauseYlin=3"}).out, 11) +
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"line\": 12, "
        "\"error\": \"\\\"decimal\\\" must be \\\",\\\" or \\\".\\\"\"}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"line\": 13, "
        "\"error\": \"\\\"angle\\\" must be \\\"deg\\\" or \\\"rad\\\"\"}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"line\": 14, \"error\": \"unknown member \\\"extra\\\"\"}\n" +
        // A calculator's own message is a result, not an error.
        AtLine(Cli({"--json", "frmKolmiot.cmdPythagoraanLause", "txtPythagoraanLauseYlin=3"}).out, 15) +
        // --angle rad is the default; a line may choose its own unit.
        AtLine(Cli({"--json", "--angle", "rad", "frmKolmiot.cmdKolmionAla", "txtKolmionAlaYlin=2",
                    "txtKolmionAlaKeskimmainen=3", "txtKolmionAlaAlin=1,5707963267949"}).out,
               16) +
        AtLine(Cli({"--json", "frmKolmiot.cmdKolmionAla", "txtKolmionAlaYlin=2", "txtKolmionAlaKeskimmainen=3",
                    "txtKolmionAlaAlin=30"}).out,
               17);
    // The whole output is compared; the checks below pin the numbers behind it.
    EXPECT_EQ(r.out, expected);
    EXPECT_NE(r.out.find("\"text\": \"3.75\""), std::string::npos);
    EXPECT_NE(r.out.find("\"text\": \"3\""), std::string::npos);
    EXPECT_NE(r.out.find("\"text\": \"1,5\""), std::string::npos);

    // A column counts characters, not bytes.
    const std::string twoByteLetters = Cli({"--batch"}, "{\"id\": \"ää\", \"a\": x}").out;
    // "ää" is two characters but four bytes in UTF-8. Equal outputs show that the column counts
    // characters, and that no id is echoed for a line that fails to parse.
    EXPECT_EQ(twoByteLetters, Cli({"--batch"}, "{\"id\": \"aa\", \"a\": x}").out);
    EXPECT_NE(twoByteLetters.find("\"line\": 1, \"error\": \"column 18: "), std::string::npos) << twoByteLetters;

    // Every line good: status 0; a byte order mark before the first line is no fault.
    EXPECT_EQ(Cli({"--batch"}, "\xEF\xBB\xBF{\"id\": \"frmKolmiot.cmdPythagoraanLause\"}\n").code, 0);
}

TEST(KolvantiLaske, BatchTypesANumberAsItsShortestTextWithTheLinesDecimalSign)
{
    // The number as written in the JSON, the decimal sign the line asks for, and the checker's
    // expected message, with CR LF escaped as in JSON.
    struct Case {
        std::string number;
        std::string decimal;
        std::string message;  // what the prime checker says of the text it was given
    };
    // The field's text is the number's shortest form: 2.50 reads 2.5, 7e0 reads 7 and -5e-7 reads
    // -5E-07, each with the line's decimal sign.
    const std::vector<Case> cases = {
        {"91", ",", "Luku 91 ei ole alkuluku, sillä se voidaan jakaa luvulla 7.\\r\\nTällöin osamääräksi tulee 13."},
        {"2.5", ",", "Luku 2,5 ei ole alkuluku, koska se ei ole kokonaisluku."},
        {"2.50", ".", "Luku 2.5 ei ole alkuluku, koska se ei ole kokonaisluku."},
        {"0.1", ",", "Luku 0,1 ei ole alkuluku, koska se ei ole kokonaisluku."},
        {"7e0", ",", "Luku 7 on alkuluku."},
        {"-5e-7", ",", "Luku -5E-07 on liian pieni alkuluvuksi."},
        {"1e21", ",", "Luku on liian iso ohjelman käsiteltäväksi.\\r\\nAnna luku, joka on alle 2E+15."},
    };
    for (const Case& c : cases) {
        // The number is spliced in unquoted, so the field is a JSON number, not a string.
        const Result r = Cli({"--batch"}, "{\"id\": \"frmFunktiot.cmdAlkuluku\", \"decimal\": \"" + c.decimal +
                                              "\", \"fields\": {\"txtAlkuluku\": " + c.number + "}}");
        EXPECT_EQ(r.code, 0) << c.number;
        EXPECT_NE(r.out.find("\"text\": \"" + c.message + "\""), std::string::npos) << c.number << ": " << r.out;
    }
    // A boolean is neither a string nor a number: the line becomes an error object that keeps its
    // id.
    const Result bad = Cli({"--batch"}, "{\"id\": \"frmFunktiot.cmdAlkuluku\", \"fields\": {\"txtAlkuluku\": true}}");
    EXPECT_EQ(bad.out, "{\"id\": \"frmFunktiot.cmdAlkuluku\", \"line\": 1, "
                       "\"error\": \"the text of txtAlkuluku must be a string or a number\"}\n");
}


TEST(KolvantiLaske, PlainOutputUsesTheDefaultsAndShowsMessages)
{
    // No --decimal or --angle is given, so 30 is read as degrees: ½·2·3·sin 30° = 1,5, printed
    // with a comma.
    Result r = Cli({"frmKolmiot.cmdKolmionAla", "txtKolmionAlaYlin=2", "txtKolmionAlaKeskimmainen=3",
                    "txtKolmionAlaAlin=30"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "txtKolmionAlaVastaus=1,5\nclipboard: 1,5\n");

    r = Cli({"frmKolmiot.cmdPythagoraanLause", "txtPythagoraanLauseYlin=3"});
    EXPECT_EQ(r.code, 0);
    // A missing input gives the calculator's message as an output line, and the status is still 0.
    EXPECT_EQ(r.out, "[Virhe!] 13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä\n");

    // Selecting mode 1 hides the angle field and gives it the placeholder, as in the window.
    r = Cli({"--decimal", ".", "frmKolmiot.cmdKolmionAla", "--mode", "1", "txtKolmionAlaYlin=4",
             "txtKolmionAlaKeskimmainen=3"});
    // Mode 1 uses base and height: 4·3/2 = 6.
    EXPECT_EQ(r.out, "txtKolmionAlaVastaus=6\nclipboard: 6\n");

    // Mode 1 takes the hypotenuse 5 and a side of 3, giving the other side 4 and the area ½·3·4 =
    // 6. Plain output joins the clipboard lines with " / ".
    r = Cli({"frmKolmiot.cmdPythagoraanLause", "--mode", "1", "txtPythagoraanLauseYlin=3",
             "txtPythagoraanLauseAlin=5"});
    EXPECT_EQ(r.out, "txtPythagoraanLauseVastaus1=4\ntxtPythagoraanLauseVastaus2=6\n"
                     "clipboard: Kateetti: 4 / Pinta-ala: 6\n");
}

TEST(KolvantiLaske, ListShowsEveryCalculatorWithItsCaptions)
{
    const Result r = Cli({"--list"});
    EXPECT_EQ(r.code, 0);
    // Each line holds the id, then the category and the tab caption, separated by tabs.
    EXPECT_NE(r.out.find("frmKolmiot.cmdPythagoraanLause\tKolmiot\tPythagoraan lause\n"), std::string::npos);
    EXPECT_NE(r.out.find("frmKolmiot.cmdKulmanPuolittaja\tKolmiot\tKulman puolittaja ja keskijana\n"),
              std::string::npos);
    // Exactly one line per registry entry.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), static_cast<long>(Registry().size()));

    // With --json, every calculator as the object --list ID --json gives, one a line.
    const Result json = Cli({"--list", "--json"});
    // Listing all as JSON equals the single-calculator JSON listings concatenated in Registry
    // order.
    EXPECT_EQ(json.out, [] {
        std::string all;
        for (const Calculator& c : Registry()) all += Cli({"--list", "--json", c.id()}).out;
        return all;
    }());
}

TEST(KolvantiLaske, ListOfOneCalculatorTellsItsModesFieldsAndAnswers)
{
    Result r = Cli({"--list", "frmKolmiot.cmdKolmionAla"});
    EXPECT_EQ(r.code, 0);
    // A field used differently by each mode lists each mode's caption; a field used by only some
    // modes lists only those; [angle] marks an angle input.
    EXPECT_EQ(r.out, "frmKolmiot.cmdKolmionAla\n"
                     "window: frmKolmiot (Kolmiot), tab 3: Kolmion pinta-ala\n"
                     "modes (--mode N), \"Minkä avulla lasketaan?\":\n"
                     "  0  Kulma ß  (button: Laske kolmion pinta-ala)\n"
                     "  1  Korkeus h  (button: Laske kolmion pinta-ala)\n"
                     "input fields:\n"
                     "  txtKolmionAlaYlin          Sivu a\n"
                     "  txtKolmionAlaKeskimmainen  mode 0: Sivu b; mode 1: Korkeus h\n"
                     "  txtKolmionAlaAlin          mode 0: Kulma ß [angle]\n"
                     "answer fields:\n"
                     "  txtKolmionAlaVastaus  Pinta-ala\n");
    // A page without options has its one button; an answer given in a message leaves no answer fields.
    r = Cli({"--list", "frmFunktiot.cmdAlkuluku"});
    EXPECT_NE(r.out.find("\nbutton: Tarkista onko kyseessä alkuluku\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nanswer fields: none\n"), std::string::npos) << r.out;

    r = Cli({"--list", "--json", "frmKolmiot.cmdKosinilause"});
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error).object();
    // Stops the test before indexing into output that is not JSON.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out;
    EXPECT_EQ(o["window"].toString(), "frmKolmiot");
    EXPECT_EQ(o["category"].toString(), "Kolmiot");
    EXPECT_EQ(o["tab"].toInt(), 1);
    EXPECT_EQ(o["tabCaption"].toString(), "Kosinilause");
    const QJsonArray modes = o["modes"].toArray();
    ASSERT_EQ(modes.size(), 2);
    EXPECT_EQ(modes[1].toObject()["option"].toString(), "Kulma ß");
    EXPECT_EQ(modes[1].toObject()["button"].toString(), "Laske kulman ß suuruus");
    const QJsonObject top = o["inputs"].toArray()[0].toObject();
    EXPECT_EQ(top["field"].toString(), "txtKosinilauseYlin");
    const QJsonArray uses = top["modes"].toArray();
    ASSERT_EQ(uses.size(), 2);
    EXPECT_EQ(uses[0].toObject()["caption"].toString(), "Kulma ß");
    EXPECT_TRUE(uses[0].toObject()["angle"].toBool());
    EXPECT_EQ(uses[1].toObject()["caption"].toString(), "Sivu a");
    EXPECT_FALSE(uses[1].toObject()["angle"].toBool());
    // In mode 1 the answer is the angle ß, so its answer field is marked as an angle.
    EXPECT_TRUE(o["answers"].toArray()[0].toObject()["modes"].toArray()[1].toObject()["angle"].toBool());
    // On a page without options, mode 0 is the one there is.
    r = Cli({"--list", "--json", "frmAvaruus.cmdPallo"});
    EXPECT_NE(r.out.find("\"modes\": [{\"mode\": 0, \"option\": null, \"button\": \"Laske vastaukset\"}]"),
              std::string::npos);
}

TEST(KolvantiLaske, SvgWritesTheFigureWithoutADisplay)
{
    const std::string binary = std::string("'") + KOLVANTI_LASKE + "'";
    const std::string file = ::testing::TempDir() + "kolvanti_kuvio.svg";
    // Removed first, so the later fopen can only succeed if this run wrote the file.
    std::remove(file.c_str());
    // No display and no platform chosen: the option makes its own offscreen application.
    const std::string plain = Output("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + binary +
                                     " --decimal , --svg '" + file + "' frmKolmiot.cmdPythagoraanLause "
                                     "txtPythagoraanLauseYlin=3 txtPythagoraanLauseAlin=4 2>/dev/null");
    // Giving --svg leaves the plain output unchanged.
    EXPECT_EQ(plain, "txtPythagoraanLauseVastaus1=5\ntxtPythagoraanLauseVastaus2=6\n"
                     "clipboard: Hypotenuusa: 5 / Pinta-ala: 6\n");
    FILE* svg = std::fopen(file.c_str(), "r");
    ASSERT_NE(svg, nullptr);
    std::string text;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, svg)) text.append(buf, n);
    std::fclose(svg);
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("Kolmio, sivut 3, 4 ja 5"), std::string::npos);

    // A page without a figure, and a run ended by its message: the results, then status 1.
    std::vector<std::string> written;
    // The writer passed in CliDefaults records each file name it is called with and reports
    // success, so the list shows whether any write was attempted.
    auto writer = [&](const Scene&, const std::string& f) {
        written.push_back(f);
        return true;
    };
    // The sphere page has no figure, and Pythagoras with -1 ends with its message. Both still
    // print their results, then one error line, and exit with status 1.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--svg", "k.svg", "frmAvaruus.cmdPallo", "txtPallo=2"},
          std::vector<std::string>{"--svg", "k.svg", "frmKolmiot.cmdPythagoraanLause", "txtPythagoraanLauseYlin=-1"}}) {
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(RunCli(args, CliDefaults{NumberFormat{","}, AngleUnit::Degrees, writer}, in, out, err), 1);
        EXPECT_FALSE(out.str().empty());
        EXPECT_EQ(err.str(), "kolvanti-laske: this calculation draws no figure\n");
    }
    EXPECT_TRUE(written.empty());
}

TEST(KolvantiLaske, BadUsageExitsWithTwoAndOneLine)
{
    // Each list is a usage error: no arguments, an unknown id or field, an answer field given as
    // input, a mode that does not exist, a mode that is not a number, a bad decimal sign or angle
    // unit, an unknown option, --batch or --list mixed with ids, fields, modes or each other, and
    // --svg without a file or together with --batch or --list.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"frmKolmiot.cmdEiOle"},
        {"frmKolmiot.cmdPythagoraanLause", "txtEiOle=1"},
        {"frmKolmiot.cmdPythagoraanLause", "txtPythagoraanLauseVastaus1=1"},
        {"frmKolmiot.cmdPythagoraanLause", "--mode", "2"},
        {"frmKolmiot.cmdTasasivuisenKolmionAla", "--mode", "1"},
        {"--mode", "x", "frmKolmiot.cmdPythagoraanLause"},
        {"--decimal", ";", "frmKolmiot.cmdPythagoraanLause"},
        {"--angle", "grad", "frmKolmiot.cmdPythagoraanLause"},
        {"--bogus"},
        {"--batch", "frmKolmiot.cmdPythagoraanLause"},
        {"--batch", "txtPythagoraanLauseYlin=1"},
        {"--batch", "--mode", "1"},
        {"--list", "frmKolmiot.cmdEiOle"},
        {"--list", "frmKolmiot.cmdPythagoraanLause", "txtPythagoraanLauseYlin=1"},
        {"--list", "--batch"},
        {"--svg"},
        {"--batch", "--svg", "kuva.svg"},
        {"--list", "--svg", "kuva.svg"},
    };
    for (const auto& args : bad) {
        const Result r = Cli(args);
        // Bad usage means status 2, nothing on standard output and exactly one line on standard
        // error.
        EXPECT_EQ(r.code, 2) << (args.empty() ? "" : args[0]);
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_EQ(Cli({"--help"}).code, 0);

    // A wrong id, field or mode points to the listing that names the right ones.
    EXPECT_EQ(Cli({"frmKolmiot.cmdEiOle"}).err, "kolvanti-laske: unknown calculator frmKolmiot.cmdEiOle (see --list)\n");
    EXPECT_EQ(Cli({"frmKolmiot.cmdPythagoraanLause", "--mode", "2"}).err,
              "kolvanti-laske: mode 2 does not exist on frmKolmiot.cmdPythagoraanLause "
              "(see --list frmKolmiot.cmdPythagoraanLause)\n");
    EXPECT_EQ(Cli({"--bogus"}).err, "kolvanti-laske: unknown option --bogus (see --help)\n");
}


// --worked adds the solution after everything else; without it nothing changes.
TEST(Cli, WorkedAddsTheSolutionAtTheEnd)
{
    const std::vector<std::string> pythagoras{"frmKolmiot.cmdPythagoraanLause", "txtPythagoraanLauseYlin=3",
                                              "txtPythagoraanLauseAlin=4"};
    // Puts the given options before the Pythagoras id and fields, then returns standard output.
    auto with = [&](std::vector<std::string> options) {
        options.insert(options.end(), pythagoras.begin(), pythagoras.end());
        return Cli(options).out;
    };
    const std::string plain = with({});
    // Plain output gains one "worked: " line per step after everything else.
    EXPECT_EQ(with({"--worked"}), plain + "worked: c = √(a² + b²) = √(3² + 4²) = √25 = 5\n"
                                          "worked: A = ½ab = ½ · 3 · 4 = 6\n");
    const std::string json = with({"--json"});
    const std::string worked = with({"--json", "--worked"});
    // Cutting the last two characters, the closing brace and the line break, shows that the worked
    // members come only after all the usual ones.
    EXPECT_EQ(worked.substr(0, json.size() - 2), json.substr(0, json.size() - 2));
    // The LaTeX backslashes are doubled once for JSON and again for the C++ literal.
    EXPECT_NE(worked.find(", \"worked\": [\"c = √(a² + b²) = √(3² + 4²) = √25 = 5\", \"A = ½ab = ½ · 3 · 4 = 6\"], "
                          "\"worked_latex\": [\"c = \\\\sqrt{a^2 + b^2} = \\\\sqrt{3^2 + 4^2} = \\\\sqrt{25} = 5\""),
              std::string::npos)
        << worked;
    const std::string line = R"({"id": "frmKolmiot.cmdPythagoraanLause", "fields": {"txtPythagoraanLauseYlin": 3, "txtPythagoraanLauseAlin": 4}})";
    const std::string batch = Cli({"--batch", "--worked"}, line + "\n").out;
    EXPECT_EQ(batch, AtLine(worked, 1));
}

}  // namespace
}  // namespace kolvanti
