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

Result Cli(std::vector<std::string> args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCli(args, CliDefaults{NumberFormat{","}, AngleUnit::Degrees}, out, err);
    return {code, out.str(), err.str()};
}

TEST(KolvantiLaske, EndToEndJsonThroughTheBuiltBinary)
{
    const std::string command = std::string("'") + KOLVANTI_LASKE +
                                "' --json --decimal . frmKolmiot.cmdPythagoraanLause "
                                "txtPythagoraanLauseYlin=3 txtPythagoraanLauseAlin=4";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(out,
              "{\"id\": \"frmKolmiot.cmdPythagoraanLause\", \"writes\": ["
              "{\"field\": \"txtPythagoraanLauseVastaus1\", \"text\": \"5\"}, "
              "{\"field\": \"txtPythagoraanLauseVastaus2\", \"text\": \"6\"}], \"layout\": [], "
              "\"messages\": [], \"clipboard\": \"Hypotenuusa: 5\\r\\nPinta-ala: 6\"}\n");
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
