/*
 * Checks the settings store, which holds values in memory and writes them to preferences.json on
 * Save. Reload drops what is in memory and reads the file again, so it stands in for a restart. A
 * missing key, a value of another type or an unreadable file gives the caller's fallback.
 */
#include "platform/preferences.h"

#include "platform/file_faults.h"
#include "platform/files.h"
#include "support/data_folder_test.h"

namespace rm {
namespace {

using PreferencesTest = DataFolderTest;

TEST_F(PreferencesTest, SavedValuesComeBackAfterARestart) {
    Preferences::SetInt("rateus", 2);
    Preferences::SetFloat("fxVolume", 0.35f);
    Preferences::SetString("language", "pt-BR");
    Preferences::SetInt("tt", 1);
    Preferences::DeleteKey("tt");
    Preferences::Save();
    // Widened to a double, 0.35f would print as 0.3499999940395355; the file must hold the short
    // form.
    EXPECT_THAT(Files::Read("preferences.json"), testing::HasSubstr(R"("fxVolume": 0.35,)"));
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("rateus"), 2);
    EXPECT_EQ(Preferences::GetFloat("fxVolume"), 0.35f);
    EXPECT_EQ(Preferences::GetString("language"), "pt-BR");
    EXPECT_FALSE(Preferences::HasKey("tt"));
    EXPECT_EQ(Preferences::GetInt("tt", 7), 7);
}

TEST_F(PreferencesTest, AValueOfAnotherTypeReadsAsTheFallback) {
    Preferences::SetString("musicVolume", "loud");
    // The value is whole, but it was set as a float, so reading it as an int gives the fallback:
    // the type decides, not the number.
    Preferences::SetFloat("rateus", 3);
    EXPECT_EQ(Preferences::GetFloat("musicVolume", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetInt("rateus", -1), -1);

    // Written as a whole number over a fraction, it must read back as a whole number.
    Preferences::SetInt("rateus", 3);
    Preferences::Save();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("rateus", -1), 3);
}

TEST_F(PreferencesTest, ADamagedFileMeansDefaultsAndIsReplacedAtTheNextSave) {
    // Nothing at all, a text cut short, valid JSON that is not an object, and raw bytes. The last
    // needs its length of 4 spelled out, because its leading null would end a C string at once.
    for (const std::string& damaged :
         std::vector<std::string>{"", "{\"fxVolume\": 0.", "[1, 2]", "\"text\"", std::string("\0\xff{}", 4)}) {
        SCOPED_TRACE(damaged);
        Files::Write("preferences.json", damaged);
        Preferences::Reload();
        EXPECT_FALSE(Preferences::HasKey("fxVolume"));
        EXPECT_EQ(Preferences::GetFloat("fxVolume", 1), 1);

        Preferences::SetFloat("fxVolume", 0.5f);
        Preferences::Save();
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetFloat("fxVolume"), 0.5f);
    }
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheOldFileAndTriesAgainNextTime) {
    Preferences::SetInt("rateus", 1);
    Preferences::Save();

    Preferences::SetInt("rateus", 2);
    // Failing the rename leaves the new content written but not yet in the old file's place.
    FileFaults::Arm(1, FileFaults::Effect::Fail, FileFaults::Operation::Rename);
    Preferences::Save();
    ExpectError("The settings were not saved");
    EXPECT_EQ(Preferences::GetInt("rateus"), 2);

    FileFaults::Disarm();
    // No value is set between the two saves, so a store that skips unchanged settings must still
    // count these as unsaved after the failure.
    Preferences::Save();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("rateus"), 2);
}

}  // namespace
}  // namespace rm
