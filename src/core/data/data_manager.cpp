/*
 * Loads the JSON tables into memory, answers lookups in them, and keeps enciphered preferences.
 * `Init` fills `_tables` through `LoadTables` and sets `IsLoadedData` only when every table has
 * been read. The lookups then search those tables and return a fallback for what they don't find.
 * The preference functions are static and share nothing with the tables; they work through the
 * platform's store.
 */
#include "core/data/data_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/base64.h"
#include "base/format_error.h"
#include "base/settings.h"
#include "core/data/message_manager.h"
#include "core/storage/crypt_util.h"
#include "engine/scene/element.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace km {
namespace {

// The text getters return references, so their fallback must outlive the call.
const std::string kNoText;

template <class Row>
std::vector<Row> ReadTable(const std::string& name) {
  try {
    // A missing or empty table gives no rows and no error; only malformed data throws, and the
    // catch adds the table's name to the message.
    return DataManager::LoadJsonDataList<Row>(name).value_or(std::vector<Row>());
  } catch (const FormatError& error) {
    throw FormatError(fmt::format("JsonData/{}: {}", name, error.what()));
  }
}

template <class Row, class Value, class Wanted>
const Row* FindRow(const std::vector<Row>& rows, Value Row::*column, const Wanted& wanted) {
  // Takes the first match in table order. The pointer leads into the table itself and is valid
  // only while its rows stay in place.
  const auto found = std::ranges::find(rows, wanted, column);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void DataManager::Init() {
  try {
    LoadTables();
    // After a failure this stays false, but the tables read before the bad one remain filled.
    IsLoadedData = true;
  } catch (const FormatError& error) {
    ReportAssetProblem(error.what());
  }
}

void DataManager::LoadTables() {
  Texts gameTexts;
  for (const ExportGameText& row : ReadTable<ExportGameText>("ExportGameText")) {
    // `emplace` keeps the first row and returns false for a repeated id. As the map is still
    // local, the throw leaves `_tables` untouched.
    if (!gameTexts.emplace(row.id, row).second)
      throw FormatError(fmt::format("the text id \"{}\" is repeated", row.id));
  }
  _tables.gameTexts = std::move(gameTexts);
  _tables.levels = ReadTable<ExportLevelProperty>("Exportlevel");
  _tables.system = ReadTable<ExportSystemProperty>("ExportSystem");
  _tables.dailyRewards = ReadTable<ExportDailyRewardProperty>("Exportdailyreward");
  _tables.missions = ReadTable<ExportMissionProperty>("Exportmission");
  _tables.events = ReadTable<ExportEventProperty>("Exportevent");
  // Here a repeated id is no error: the last row wins.
  for (const ExportAgeText& row : ReadTable<ExportAgeText>("Exportagetext")) _tables.ageTexts[row.id] = row;
  _tables.ages = ReadTable<ExportAgeProperty>("Exportage");
  _tables.vipPass = ReadTable<ExportVipPassProperty>("Exportvippass");
}

void DataManager::UnloadData() {
  IsLoadedData = false;
  // Destroys the rows, so references and pointers obtained from the getters must not be used
  // afterwards.
  _tables = {};
}

const std::string& DataManager::GetGameText(std::string_view id) const {
  return GetGameText(id, MessageManager::Language());
}

const std::string& DataManager::GetGameText(std::string_view id, LANGUAGE language) const {
  const auto found = _tables.gameTexts.find(id);
  if (found != _tables.gameTexts.end()) return found->second.Text(language);
  ReportAssetProblem(fmt::format("unknown text id \"{}\"", id));
  return kNoText;
}

const std::string& DataManager::GetAgeText(std::string_view id) const {
  return GetAgeText(id, MessageManager::Language());
}

const std::string& DataManager::GetAgeText(std::string_view id, LANGUAGE language) const {
  const auto found = _tables.ageTexts.find(id);
  // Unlike an unknown game text, this is not reported.
  return found == _tables.ageTexts.end() ? kNoText : found->second.Text(language);
}

std::vector<ExportAgeProperty> DataManager::GetAge(int id) const {
  std::vector<ExportAgeProperty> rows;
  std::ranges::copy_if(_tables.ages, std::back_inserter(rows), [id](const auto& row) { return row.id == id; });
  return rows;
}

const ExportEventProperty* DataManager::GetEvent(int position) const {
  // `position` is an index into the table, not an id: with three rows, 0 to 2 are valid. `ssize`
  // is signed, which keeps the comparison with an int signed.
  return position >= 0 && position < std::ssize(_tables.events) ? &_tables.events[position] : nullptr;
}

int DataManager::GetSystemDataValue(std::string_view key) const {
  const ExportSystemProperty* row = FindRow(_tables.system, &ExportSystemProperty::name, key);
  // A row whose value is -1 can't be told from a missing one.
  return row ? row->value : -1;
}

int DataManager::RequireLevelupGem(int level) const {
  const ExportVipPassProperty* row = FindRow(_tables.vipPass, &ExportVipPassProperty::level, level);
  return row ? row->gem : 0;
}

void DataManager::SetPrefsDataBytes(std::string_view keyName, std::string_view bytes) {
  Platform& platform = Platform::Get();
  // The cipher gives raw bytes, so Base64 turns them into text that `SetString` can take. Reading
  // and deleting must hash the name the same way to find the entry.
  platform.prefs.SetString(CryptUtil::GetMD5HashString(keyName),
                           Base64Encode(CryptUtil::AesEncrypt(bytes, platform.settings.prefsDataKey)));
  platform.prefs.Flush();
}

void DataManager::SetPrefsDataString(std::string_view keyName, std::string_view text) {
  // An empty text is not written, so an earlier value stays; `DeletePrefsData` is the way to
  // remove it.
  if (!text.empty()) SetPrefsDataBytes(keyName, text);
}

std::optional<std::string> DataManager::GetPrefsDataBytes(std::string_view keyName) {
  const Platform& platform = Platform::Get();
  return CryptUtil::AesDecryptBase64(platform.prefs.GetString(CryptUtil::GetMD5HashString(keyName)),
                                     platform.settings.prefsDataKey);
}

void DataManager::DeletePrefsData(std::string_view keyName) {
  Platform::Get().prefs.DeleteKey(CryptUtil::GetMD5HashString(keyName));
}

}  // namespace km
