/*
 * Checks the order in which HelpFilePath looks for a help file: a temporary prefix gets a bin
 * folder and the data folder reached from it by KOLVANTI_DATA_FROM_BIN, and candidate files are
 * created one by one.
 */
#include "app/help_path.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kolvanti {
namespace {

// Creates an empty file at path, making its parent folders first; opening for writing creates it,
// and the file closes when f leaves scope.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(HelpFilePath, BesideTheProgramThenTheInstalledDataFolder)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString bin = prefix.filePath("bin");
    QDir().mkpath(bin);
    const QString beside = bin + "/Ohje.hlp";
    const QString data = QDir::cleanPath(bin + "/" KOLVANTI_DATA_FROM_BIN);

    // Neither: the path beside the program, which the viewer names when it finds nothing.
    EXPECT_EQ(HelpFilePath(bin), beside);

    Touch(data + "/Ohje.hlp");
    EXPECT_EQ(HelpFilePath(bin), data + "/Ohje.hlp");

    Touch(data + "/ohje.html");
    // Once both exist in the data folder, ohje.html is preferred over Ohje.hlp.
    EXPECT_EQ(HelpFilePath(bin), data + "/ohje.html");

    Touch(beside);
    // A file beside the program is preferred over both data-folder files.
    EXPECT_EQ(HelpFilePath(bin), beside);
}

}  // namespace
}  // namespace kolvanti
