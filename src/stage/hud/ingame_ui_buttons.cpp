/*
 * Answers the taps on the interface's plain buttons and loads a test record from the resources.
 * The buttons for help, settings and the gem pass open their popups only while CAN_CLICK holds;
 * the event pause's buttons do not ask for it. LoadLocalData stops the stage, replaces the
 * player's record and loads the stage again.
 */
#include "base/format_error.h"
#include "core/game_manager.h"
#include "core/message_popup_manager.h"
#include "core/record/player_data.h"
#include "core/storage/crypt_util.h"
#include "engine/resources.h"
#include "events/ui_popup_gem_pass.h"
#include "popups/menus/ui_popup_help.h"
#include "popups/open_popup.h"
#include "popups/settings/setting_buttons.h"
#include "popups/settings/ui_popup_config.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"

namespace km {

void IngameUIController::ClickHelp() {
  if (GameManager::Instance()->CAN_CLICK) OpenPopup<UIPopupHelp>("ui_popup_help", {});
}

void IngameUIController::OnClickConfig() {
  if (GameManager::Instance()->CAN_CLICK) OpenPopup<UIPopupConfig>("ui_popup_config", {});
}

void IngameUIController::OnClickGemPass() {
  if (GameManager::Instance()->CAN_CLICK) OpenPopup<UIPopupGemPass>("ui_popup_gempass", {});
}

void IngameUIController::ClickEventResume() {
  StageManager::Instance()->SetEventPause(false);
  // Resuming by the button also removes a close function from the popup manager, besides lifting
  // the pause.
  MessagePopupManager::Instance()->DeleteCloseFunc();
}

void IngameUIController::ClickBgm() {
  ToggleBgm();
  CheckEventSound();
}

void IngameUIController::ClickEffect() {
  ToggleEffects();
  CheckEventSound();
}

void IngameUIController::CheckEventSound() { ShowSoundSettings(*_eventBgmSprite, *_eventEffectSprite); }

void IngameUIController::LoadLocalData() {
  const std::optional<std::string> file = Resources::LoadText(kTestRecordFile);
  // Without the file nothing is touched, not even the running stage.
  if (!file) return;
  GameManager& game = *GameManager::Instance();
  // Comes before the record is replaced, so that the stage is not still running on the old one.
  StageManager::StopForReplacedRecord();
  try {
    game.SetServer2Local(CPlayerData::FromJson(CryptUtil::AesDecrypt(*file, GameManager::CryptDataKey())));
  } catch (const FormatError& error) {
    Log::Error("{} cannot be read: {}", kTestRecordFile, error.what());
    // A record that cannot be parsed leaves here, before the close functions are cleared and the
    // level is loaded.
    return;
  }
  MessagePopupManager::Instance()->AllClearCloseFunc();
  game.LoadLevel("Stage");
}

}  // namespace km
