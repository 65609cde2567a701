/*
 * Checks what the data folder keeps: settings with their drawn keys, the lock that admits one
 * user, and the preferences in their database. The tests write a file or set values, load or
 * relaunch, and compare. Much of it concerns failure: faulty settings, unreadable databases and a
 * write that breaks off must not cost the player any data.
 */
#include <sys/resource.h>

#include <csignal>

#include "base/data_folder.h"
#include "base/database.h"
#include "platform/platform_fixture.h"

namespace km {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using namespace std::string_literals;

TEST(SettingsTest, DrawsMissingKeysOnceAndKeepsWhatIsGiven) {
  const TemporaryFolder first, second;
  // Only one key of "api" is given, so the others must be drawn without replacing the whole
  // object.
  WriteFile(first.Path() / "settings.json", R"({"account": "ada", "api": {"app_key": "0123456789abcdef"}})");
  const Settings settings = Settings::Load(first.Path());
  EXPECT_EQ(settings.api.appKey, "0123456789abcdef");
  EXPECT_THAT(settings.api.defaultIv, testing::MatchesRegex("[0-9]{16}"));
  EXPECT_NE(settings.userDataKey, Settings::Load(second.Path()).userDataKey);

  const Settings again = Settings::Load(first.Path());
  // Equal only because the first load wrote the drawn keys back to the file.
  EXPECT_EQ(again.userDataKey, settings.userDataKey);
  EXPECT_EQ(again.account, "ada");
}

TEST(SettingsTest, NamesTheFaultAndLeavesTheFileAlone) {
  const std::pair<std::string, std::string> kCases[] = {
      {"{\n\"notch\": true,\n\"offline\" false}", "line 3"},
      {R"({"notch": [1]})", "/notch"},
      {R"({"user_data_key": "short"})", "/user_data_key"},
      {R"({"api": 3})", "/api"},
      {"[]", "object"},
  };
  const TemporaryFolder folder;
  for (const auto& [text, hint] : kCases) {
    WriteFile(folder.Path() / "settings.json", text);
    EXPECT_THAT([&] { Settings::Load(folder.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr(hint)));
    // A failed load must not write drawn keys over a file that the player can still correct.
    EXPECT_EQ(ReadFile(folder.Path() / "settings.json"), text);
  }
}

TEST(DataFolderTest, IsPrivateAndAdmitsOneUser) {
  const TemporaryFolder home;
  // The parent "share" does not exist yet, so it has to be created as well.
  const std::filesystem::path path = home.Path() / "share/kestrelmoor";
  {
    const DataFolder first(path);
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_all);
    EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
  }
  EXPECT_NO_THROW(DataFolder{path});
}

using PreferencesTest = PlatformTest;

TEST_F(PreferencesTest, KeepsTypedValuesAcrossLaunches) {
  platform->prefs.SetInt("int", -7);
  platform->prefs.SetFloat("float", 0.1f);
  // The quote in the key would end a string in SQL that is pasted together. The value has a zero
  // byte and one that is not valid UTF-8, and must return with all four bytes.
  platform->prefs.SetString("'); DROP TABLE prefs; --", "12\0\xff"s);
  platform->prefs.SetString("digits", "12");
  platform->prefs.SetInt("gone", 1);
  ASSERT_TRUE(platform->prefs.Flush());
  // The flush has stored "gone" already, and no other flush follows, so closing the platform has
  // to save the deletion.
  platform->prefs.DeleteKey("gone");
  Relaunch();

  EXPECT_EQ(platform->prefs.GetInt("int"), -7);
  EXPECT_EQ(platform->prefs.GetFloat("float"), 0.1f);
  EXPECT_EQ(platform->prefs.GetString("'); DROP TABLE prefs; --"), "12\0\xff"s);
  // A value of another type is not converted: the text "12" yields the default.
  EXPECT_EQ(platform->prefs.GetInt("digits", 5), 5);
  EXPECT_FALSE(platform->prefs.HasKey("gone"));
}

TEST_F(PreferencesTest, MovesEachUnreadableFileAside) {
  for (const char* number : {"1", "2"}) {
    const std::string garbage = std::string(5000, '?') + number;
    // The platform is closed first, so that it does not have the database open while the file is
    // replaced.
    platform.reset();
    WriteFile(folder.Path() / "prefs.db", garbage);
    Relaunch();
    platform->prefs.SetInt("BGM", 1);
    EXPECT_TRUE(platform->prefs.Flush());
    // The second damaged file takes the next number and leaves the first in place.
    EXPECT_EQ(ReadFile(folder.Path() / ("prefs.db.damaged-"s + number)), garbage);
  }
}

TEST_F(PreferencesTest, AFullDiskStoresNothingAndLosesNothing) {
  // Reads the file through a connection of its own, so it counts what is stored and not what waits
  // in memory.
  const auto storedRows = [&] { return Database(folder.Path() / "prefs.db").Execute("SELECT key FROM prefs").size(); };
  platform->prefs.SetInt("a small one", 1);
  platform->prefs.SetString("b large one", std::string(1 << 20, 'x'));

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit drops, to 100,000 bytes, which the 1 MiB value exceeds. With the hard
  // limit kept, the soft one can be raised again.
  const rlimit full{100'000, limit.rlim_max};
  // By default this signal would end the process; ignored, it lets the write fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool saved = platform->prefs.Flush();
  // Restored before any check, as the limit holds for the whole process.
  setrlimit(RLIMIT_FSIZE, &limit);

  EXPECT_FALSE(saved);
  // The small value would have fitted, but a flush stores all or nothing. Both values stay
  // pending, so the next flush writes two rows.
  EXPECT_EQ(storedRows(), 0u);
  EXPECT_TRUE(platform->prefs.Flush());
  EXPECT_EQ(storedRows(), 2u);
}

}  // namespace
}  // namespace km
