#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/table_rows.h"
#include "core/game_types.h"
#include "core/resources/resource_helper.h"
#include "core/singleton.h"

namespace km {

/// The nine read-only tables of assets/JsonData: the texts, and every number that is tuned outside the code.
class DataManager : public EngineSingleton<DataManager> {
 public:
  /// An unknown id gives an empty text, and is reported as an asset problem.
  const std::string& GetGameText(std::string_view id) const;
  const std::string& GetGameText(std::string_view id, LANGUAGE language) const;
  bool HasGameText(std::string_view id) const { return _tables.gameTexts.contains(id); }
  /// An unknown id gives an empty text.
  const std::string& GetAgeText(std::string_view id) const;
  const std::string& GetAgeText(std::string_view id, LANGUAGE language) const;

  /// The rows of one age, in the table's order.
  std::vector<ExportAgeProperty> GetAge(int id) const;
  /// Null outside the table.
  const ExportEventProperty* GetEvent(int position) const;
  /// -1 for an unknown key.
  int GetSystemDataValue(std::string_view key) const;
  /// The gems needed to rise to a level of the gem pass; 0 when there is no such level.
  int RequireLevelupGem(int level) const;

  const std::vector<ExportLevelProperty>& GetLevel() const { return _tables.levels; }
  const std::vector<ExportMissionProperty>& GetMission() const { return _tables.missions; }
  const std::vector<ExportDailyRewardProperty>& GetDailyReward() const { return _tables.dailyRewards; }
  const std::vector<ExportVipPassProperty>& GetVipPass() const { return _tables.vipPass; }

  /// None when the table is missing or empty. Throws FormatError when it is malformed.
  template <class Row>
  static std::optional<std::vector<Row>> LoadJsonDataList(const std::string& name) {
    const std::string* text = ResourceHelper::LoadAssetText("JsonData/" + name);
    if (!text || text->empty()) return std::nullopt;
    return ParseRows<Row>(*text);
  }
  void UnloadData();

  // Preferences whose names are hashed and whose values are enciphered.
  static void SetPrefsDataBytes(std::string_view keyName, std::string_view bytes);
  static void SetPrefsDataString(std::string_view keyName, std::string_view text);
  static std::optional<std::string> GetPrefsDataBytes(std::string_view keyName);
  static std::optional<std::string> GetPrefsDataString(std::string_view keyName) { return GetPrefsDataBytes(keyName); }
  static void DeletePrefsData(std::string_view keyName);

  bool IsLoadedData = false;

 private:
  using Texts = std::map<std::string, ExportGameText, std::less<>>;

  void Init() override;
  void LoadTables();

  struct Tables {
    Texts gameTexts;
    Texts ageTexts;
    std::vector<ExportLevelProperty> levels;
    std::vector<ExportSystemProperty> system;
    std::vector<ExportDailyRewardProperty> dailyRewards;
    std::vector<ExportMissionProperty> missions;
    std::vector<ExportEventProperty> events;
    std::vector<ExportAgeProperty> ages;
    std::vector<ExportVipPassProperty> vipPass;
  } _tables;
};

/// A text in the player's language.
inline const std::string& GameText(std::string_view id) { return DataManager::Instance()->GetGameText(id); }

}  // namespace km
