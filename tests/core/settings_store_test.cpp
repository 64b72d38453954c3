/*
 * Checks how SettingsStore reads and writes the angle unit and the copy-results flag in an INI
 * file kept in a fresh temporary folder for each test. Tests put raw values into the file under
 * the group through QSettings, load them back through the store, and compare the LoadedSettings
 * values and the optional error's text and title. save returns an optional error, which is empty
 * when the write succeeded.
 */
#include "core/settings_store.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace kolvanti {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Each test gets its own QTemporaryDir, so the settings file starts out absent.
    QString path() const { return dir.filePath("kolvanti.ini"); }
    void storeRaw(const char* key, const QString& value)
    {
        // The QSettings object is destroyed when the call ends, which writes the value out before
        // the store opens the file.
        QSettings s(path(), QSettings::IniFormat);
        s.setValue(QString("Asetukset/") + key, value);
    }
};

TEST_F(SettingsStoreTest, EmptyStoreMeansDegreesWithoutCopyingAndWritesNothing)
{
    const LoadedSettings loaded = SettingsStore(path()).load();
    EXPECT_EQ(loaded.settings.angleUnit, AngleUnit::Degrees);
    EXPECT_FALSE(loaded.settings.copyResults);
    EXPECT_FALSE(loaded.error);
    // Loading from an absent file must not create that file.
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(SettingsStoreTest, SaveWritesBothValuesAsTextUnderTheGroup)
{
    SettingsStore store(path());
    ASSERT_FALSE(store.save({AngleUnit::Radians, true}));
    QSettings raw(path(), QSettings::IniFormat);
    // Radians is stored as the text 2 and true as 1, the same numbers the load tests below write
    // in by hand.
    EXPECT_EQ(raw.value("Asetukset/Asteet vai radiaanit").toString(), "2");
    EXPECT_EQ(raw.value("Asetukset/Leikepoyta").toString(), "1");
    const Settings back = store.load().settings;
    EXPECT_EQ(back.angleUnit, AngleUnit::Radians);
    EXPECT_TRUE(back.copyResults);
}

TEST_F(SettingsStoreTest, UnknownNumbersFallBackToTheDefaults)
{
    // 3 is a number but not a known choice for either key, so both values fall back to their
    // defaults and no error is reported.
    storeRaw("Asteet vai radiaanit", "3");
    storeRaw("Leikepoyta", "3");
    const LoadedSettings loaded = SettingsStore(path()).load();
    EXPECT_EQ(loaded.settings.angleUnit, AngleUnit::Degrees);
    EXPECT_FALSE(loaded.settings.copyResults);
    EXPECT_FALSE(loaded.error);
}

TEST_F(SettingsStoreTest, TextThatIsNoNumberGivesTheTrapMessageAndKeepsTheDesignSelection)
{
    storeRaw("Asteet vai radiaanit", "abc");
    storeRaw("Leikepoyta", "1");
    LoadedSettings loaded = SettingsStore(path()).load();
    // The test expects the copy flag to keep its default even though the file holds 1, because
    // loading stops at the first value it cannot read.
    ASSERT_TRUE(loaded.error);
    EXPECT_EQ(loaded.error->text, "13 Tyyppivirhe");
    EXPECT_EQ(loaded.error->title, "Virhe!");
    EXPECT_FALSE(loaded.settings.copyResults);  // never reached

    storeRaw("Asteet vai radiaanit", "2");
    storeRaw("Leikepoyta", "x");
    loaded = SettingsStore(path()).load();
    // A bad second value still leaves the angle unit that was already read, and an error is
    // reported.
    EXPECT_EQ(loaded.settings.angleUnit, AngleUnit::Radians);
    EXPECT_FALSE(loaded.settings.copyResults);
    EXPECT_TRUE(loaded.error);

    // A number that is too large gets a different error text from text that is not a number at
    // all.
    storeRaw("Leikepoyta", "70000");
    EXPECT_EQ(SettingsStore(path()).load().error->text, "6 Ylivuoto");
}

TEST_F(SettingsStoreTest, AWriteOverAnUnreadableFileSucceedsAndAFailedOneSaysSo)
{
    // Random bytes that are no settings file: reading gives a format error,
    // writing replaces the file.
    {
        QFile garbage(path());
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        QByteArray bytes;
        // A fixed formula fills 512 bytes, so the file has the same content on every run.
        for (int i = 0; i < 512; ++i) bytes.append(char((i * 7919 + 13) % 256));
        garbage.write(bytes);
    }
    SettingsStore store(path());
    // save writes over the unreadable file and reports no error, and the next load returns the
    // values just written.
    EXPECT_FALSE(store.save({AngleUnit::Radians, true}));
    const LoadedSettings back = store.load();
    EXPECT_EQ(back.settings.angleUnit, AngleUnit::Radians);
    EXPECT_TRUE(back.settings.copyResults);

    // A store whose folder is a file cannot be written.
    const QString blocked = dir.filePath("tiedosto");
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The parent path is a plain file, so the save has to fail and return the error whose text is
    // checked below.
    const auto failure = SettingsStore(blocked + "/kolvanti.ini").save({AngleUnit::Degrees, false});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->text, "75 Polun tai tiedoston käyttövirhe");
}

}  // namespace
}  // namespace kolvanti
