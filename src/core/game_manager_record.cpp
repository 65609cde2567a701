#include "base/format_error.h"
#include "core/game_manager.h"
#include "core/record/player_data.h"
#include "core/storage/convert_data.h"
#include "core/storage/secure_prefs.h"

namespace km {
namespace {

/// None when there is no record. One that cannot be read is set aside, since a fresh profile will take its place.
std::optional<CPlayerData> ReadStoredRecord() {
  if (!SecurePrefs::HasKey(GameManager::FILENAME)) return std::nullopt;
  try {
    return CPlayerData::FromJson(ConvertData::LoadData<std::string>(SecurePrefs::GetString(GameManager::FILENAME)));
  } catch (const FormatError& error) {
    Log::Warning("The player record cannot be read ({}). It is kept as {}, and a new one begins.", error.what(),
                 GameManager::kUnreadableRecordKey);
    SecurePrefs::CopyString(GameManager::FILENAME, GameManager::kUnreadableRecordKey);
    return std::nullopt;
  }
}

}  // namespace

void GameManager::SavePlayInfo(const std::function<void(bool)>& onSaved) {
  if (_canSave) {
    SecurePrefs::Transaction([this] {
      SecurePrefs::SetString(FILENAME, ConvertData::SaveData(CPlayerData(_playData).ToJson()));
      _owedPoints.Store();
    });
  }
  if (onSaved) onSaved(true);
}

void GameManager::RebuildRecord(const std::function<void()>& build) {
  _canSave = false;
  _playData = {};
  build();
  _canSave = true;
  SavePlayInfo();
}

void GameManager::LoadPlayInfo() {
  const std::optional<CPlayerData> stored = ReadStoredRecord();
  _owedPoints.Load();
  RebuildRecord([&] { stored ? stored->MoveToData(_playData) : _playData.Init(); });
}

void GameManager::ResetData() {
  // The nested records save as they are set up, and only the last of those saves is of a whole record.
  SecurePrefs::Transaction([this] { _playData.Init(); });
}

void GameManager::SetServer2Local(const CPlayerData& downloaded) {
  CPlayerData merged = downloaded;
  merged._isNoBanner |= _playData._isNoBanner;
  merged._isCardSwitchItem |= _playData._isCardSwitchItem;
  merged._isNoBanner_n_interstitial |= _playData._isNoBanner_n_interstitial;
  RebuildRecord([&] { merged.MoveToData(_playData); });
}

}  // namespace km
