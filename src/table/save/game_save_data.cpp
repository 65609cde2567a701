/*
 * Keeps the snapshot of a deal under one key of SecurePrefs. Saving gathers the board, the clock
 * and the balloon into the object and writes it, and loading hands a snapshot out after
 * CheckSnapshot has accepted it.
 */
#include "table/save/game_save_data.h"

#include "base/log.h"
#include "core/storage/convert_data.h"
#include "core/storage/secure_prefs.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "table/card_manager.h"
#include "table/save/snapshot_check.h"

namespace km {

void GameSaveData::SaveGamePlayData() {
  *this = CardManager::Instance()->SettledBoard();
  // These follow the assignment above, which replaces every field of the object.
  _gameTime = StageManager::Instance()->_gameTime;
  _isBalloonOn = IngameUIController::Instance()->_isBalloonOn;
  _balloonDelay = IngameUIController::Instance()->_balloonTime;
  SecurePrefs::SetString(_saveFileName, ConvertData::SaveData(*this));
}

std::optional<GameSaveData> GameSaveData::LoadGamePlayData() {
  if (!SecurePrefs::HasKey(_saveFileName)) return std::nullopt;
  try {
    auto save = ConvertData::LoadData<GameSaveData>(SecurePrefs::GetString(_saveFileName));
    // Throws FormatError on a contradiction, so such a snapshot is deleted like an unreadable one
    // and the next start finds none.
    CheckSnapshot(save);
    return save;
  } catch (const FormatError& error) {
    Log::Warning("e = {}", error.what());
    DeleteData();
    return std::nullopt;
  }
}

void GameSaveData::DeleteData() {
  if (SecurePrefs::HasKey(_saveFileName)) SecurePrefs::DeleteKey(_saveFileName);
}

}  // namespace km
