#include "app/cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace kolvanti {
namespace {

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
    const int code = RunCli(args, CliDefaults{NumberFormat{","}, AngleUnit::Degrees}, in, out, err);
    return {code, out.str(), err.str()};
}

std::string Output(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "popen failed";
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    if (pclose(pipe) != 0) out += "[exit status not 0]";
    return out;
}

TEST(KolvantiLaske, EndToEndJsonThroughTheBuiltBinary)
{
    const std::string binary = std::string("'") + KOLVANTI_LASKE + "'";
    const std::string expected = "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"writes\": ["
                                 "{\"field\": \"txtPythagoraanLauseVastaus1\", \"text\": \"5\"}, "
                                 "{\"field\": \"txtPythagoraanLauseVastaus2\", \"text\": \"6\"}], \"layout\": [], "
                                 "\"messages\": [], \"clipboard\": \"Hypotenuusa: 5\\r\\nPinta-ala: 6\"}\n";
    EXPECT_EQ(Output(binary + " --json --decimal . frmKolmiot.cmdPythagoraanLause "
                              "txtPythagoraanLauseYlin=3 txtPythagoraanLauseAlin=4"),
              expected);
    // The same through --batch, which reads standard input.
    EXPECT_EQ(Output("printf '%s\\n' '{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"fields\": "
                     "{\"txtPythagoraanLauseYlin\": \"3\", \"txtPythagoraanLauseAlin\": \"4\"}}' | " +
                     binary + " --batch --decimal ."),
              expected);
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
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.empty());
    const std::string expected =
        Cli({"--json", "--decimal", ".", "frmKolmiot.cmdKolmionAla", "--mode", "1", "txtKolmionAlaYlin=2.5",
             "txtKolmionAlaKeskimmainen=3"}).out +
        "{\"line\": 4, \"error\": \"column 1: a line holds one object, starting with {\"}\n"
        "{\"id\": \"frmKolmiot.cmdEiOle\", \"line\": 5, \"error\": \"unknown calculator frmKolmiot.cmdEiOle\"}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"line\": 6, "
        "\"error\": \"unknown input field txtEiOle on frmKolmiot.cmdPythagoraanLause\"}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"line\": 7, "
        "\"error\": \"mode 2 does not exist on frmKolmiot.cmdPythagoraanLause\"}\n"
        "{\"line\": 8, \"error\": \"\\\"id\\\" is missing\"}\n"
        "{\"line\": 9, \"error\": \"\\\"id\\\" must be a string\"}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"line\": 10, "
        "\"error\": \"\\\"mode\\\" must be a non-negative whole number\"}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"line\": 11, "
        "\"error\": \"the text of txtPythagoraanLauseYlin must be a string\"}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"line\": 12, "
        "\"error\": \"\\\"decimal\\\" must be \\\",\\\" or \\\".\\\"\"}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"line\": 13, "
        "\"error\": \"\\\"angle\\\" must be \\\"deg\\\" or \\\"rad\\\"\"}\n"
        "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"line\": 14, \"error\": \"unknown member \\\"extra\\\"\"}\n" +
        // A calculator's own message is a result, not an error.
        Cli({"--json", "frmKolmiot.cmdPythagoraanLause", "txtPythagoraanLauseYlin=3"}).out +
        // --angle rad is the default; a line may choose its own unit.
        Cli({"--json", "--angle", "rad", "frmKolmiot.cmdKolmionAla", "txtKolmionAlaYlin=2",
             "txtKolmionAlaKeskimmainen=3", "txtKolmionAlaAlin=1,5707963267949"}).out +
        Cli({"--json", "frmKolmiot.cmdKolmionAla", "txtKolmionAlaYlin=2", "txtKolmionAlaKeskimmainen=3",
             "txtKolmionAlaAlin=30"}).out;
    EXPECT_EQ(r.out, expected);
    EXPECT_NE(r.out.find("\"text\": \"3.75\""), std::string::npos);
    EXPECT_NE(r.out.find("\"text\": \"3\""), std::string::npos);
    EXPECT_NE(r.out.find("\"text\": \"1,5\""), std::string::npos);

    // Every line good: status 0; a byte order mark before the first line is no fault.
    EXPECT_EQ(Cli({"--batch"}, "\xEF\xBB\xBF{\"id\": \"frmKolmiot.cmdPythagoraanLause\"}\n").code, 0);
}


TEST(KolvantiLaske, PlainOutputUsesTheDefaultsAndShowsMessages)
{
    Result r = Cli({"frmKolmiot.cmdKolmionAla", "txtKolmionAlaYlin=2", "txtKolmionAlaKeskimmainen=3",
                    "txtKolmionAlaAlin=30"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "txtKolmionAlaVastaus=1,5\nclipboard: 1,5\n");

    r = Cli({"frmKolmiot.cmdPythagoraanLause", "txtPythagoraanLauseYlin=3"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "[Virhe!] 13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä\n");

    // Selecting mode 1 hides the angle field and gives it the placeholder, as in the window.
    r = Cli({"--decimal", ".", "frmKolmiot.cmdKolmionAla", "--mode", "1", "txtKolmionAlaYlin=4",
             "txtKolmionAlaKeskimmainen=3"});
    EXPECT_EQ(r.out, "txtKolmionAlaVastaus=6\nclipboard: 6\n");

    r = Cli({"frmKolmiot.cmdPythagoraanLause", "--mode", "1", "txtPythagoraanLauseYlin=3",
             "txtPythagoraanLauseAlin=5"});
    EXPECT_EQ(r.out, "txtPythagoraanLauseVastaus1=4\ntxtPythagoraanLauseVastaus2=6\n"
                     "clipboard: Kateetti: 4 / Pinta-ala: 6\n");
}

TEST(KolvantiLaske, ListShowsEveryCalculatorWithItsCaptions)
{
    const Result r = Cli({"--list"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("frmKolmiot.cmdPythagoraanLause\tKolmiot\tPythagoraan lause\n"), std::string::npos);
    EXPECT_NE(r.out.find("frmKolmiot.cmdKulmanPuolittaja\tKolmiot\tKulman puolittaja ja keskijana\n"),
              std::string::npos);
}

TEST(KolvantiLaske, BadUsageExitsWithTwoAndOneLine)
{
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
    };
    for (const auto& args : bad) {
        const Result r = Cli(args);
        EXPECT_EQ(r.code, 2) << (args.empty() ? "" : args[0]);
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_EQ(Cli({"--help"}).code, 0);
}

}  // namespace
}  // namespace kolvanti
