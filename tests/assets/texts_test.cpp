/*
 * Checks the text tables in twelve languages against themselves, against the ids that the sources
 * pass to text calls, and against the names of ages and buildings. The first test loads the rows
 * of both tables itself, while the others ask the DataManager singleton, so the fixture keeps a
 * game at its title for as long as a test runs.
 */
#include <gmock/gmock.h>

#include <set>

#include "api/ui_popup_data_sync.h"
#include "assets/sources.h"
#include "core/data/data_manager.h"
#include "core/data/message_manager.h"
#include "engine/draw/font.h"
#include "harness/game.h"

namespace km {
namespace {

constexpr size_t kLanguages = 12;

/// Every stretch from `open` to the next `close`.
std::multiset<std::string> Enclosed(std::string_view text, char open, char close) {
  std::multiset<std::string> found;
  // The search resumes one character after each opening, so order is lost but repeats count: "{0}
  // of {1}" equals "{1} / {0}", while "{0}{0}" differs from "{0}".
  for (size_t at = text.find(open); at != text.npos; at = text.find(open, at + 1)) {
    found.emplace(text.substr(at, text.find(close, at) + 1 - at));
  }
  return found;
}

class TextsTest : public testing::Test {
 protected:
  Game _game{{.start = GameOptions::Start::Title}};
};

TEST_F(TextsTest, EveryTextIsThereInTwelveLanguagesWithTheSamePlaceholdersAndAGlyphForEachCharacter) {
  for (const char* table : {"ExportGameText", "Exportagetext"}) {
    const auto rows = DataManager::LoadJsonDataList<ExportGameText>(table);
    ASSERT_TRUE(rows) << table;
    for (const ExportGameText& row : *rows) {
      // Must stop the test here, because the next line indexes the list by language.
      ASSERT_EQ(row.text.size(), kLanguages) << row.id;
      const std::string& english = row.text[ToInt(LANGUAGE::ENG)];
      for (const std::string& text : row.text) {
        EXPECT_NE(Trim(text), "") << row.id;
        EXPECT_EQ(Enclosed(text, '{', '}'), Enclosed(english, '{', '}')) << row.id << ": " << text;
        EXPECT_EQ(Enclosed(text, '[', ']'), Enclosed(english, '[', ']')) << row.id << ": " << text;
        for (const char32_t character : DecodeUtf8(text)) {
          // A line break is laid out rather than drawn, so it needs no glyph.
          EXPECT_TRUE(character == '\n' || Font::Get(Font::Face::Bold).HasGlyph(character)) << row.id << ": " << text;
        }
      }
    }
  }
}

TEST_F(TextsTest, TheTableHasEveryIdThatTheCodeNames) {
  const auto ids = LiteralsPassedTo({"GameText(", "ShowNotice(", "AskQuestion(", "SetFindKey("});
  // Proves that the scan found something; with an empty map the loop below would pass without a
  // single check.
  EXPECT_THAT(ids, testing::Contains(testing::Key("notice")));
  for (const auto& [id, file] : ids) EXPECT_TRUE(DataManager::Instance()->HasGameText(id)) << id << " in " << file;
}

TEST_F(TextsTest, EveryAgeAndBuildingHasAName) {
  const DataManager& data = *DataManager::Instance();
  for (int age = 0; age < data.GetSystemDataValue("agecount"); ++age) {
    EXPECT_NE(data.GetAgeText(fmt::format("title_{}", age)), "") << age;
    for (const ExportAgeProperty& row : data.GetAge(age)) {
      if (row.comingsoon == 1) {
        EXPECT_NE(data.GetAgeText(fmt::format("building_{}", row.index)), "") << row.index;
      }
    }
  }
}

// The cloud save names an age by a game text, the village by an age text.
TEST_F(TextsTest, BothTablesGiveAnAgeTheSameName) {
  for (int language = 0; language < kLanguageCount; ++language) {
    // Both lookups below depend on the current language, so it changes before either.
    MessageManager::Instance()->ChangeLanguage(static_cast<LANGUAGE>(language));
    for (int age = 0; age < kAgeCount; ++age) {
      // Ages count from 0 but are shown from 1: age 0 must end in "(1)".
      EXPECT_EQ(UIPopupDataSync::GetAgeName(static_cast<AGE_KIND>(age)),
                fmt::format("{} ({})", DataManager::Instance()->GetAgeText(fmt::format("title_{}", age)), age + 1));
    }
  }
}

}  // namespace
}  // namespace km
