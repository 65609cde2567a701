#include "core/game_manager.h"
#include "core/message_popup_manager.h"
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

void IngameUIController::OnClickConfig() { OpenPopup<UIPopupConfig>("ui_popup_config", {}); }

void IngameUIController::OnClickGemPass() {
  if (GameManager::Instance()->CAN_CLICK) OpenPopup<UIPopupGemPass>("ui_popup_gempass", {});
}

void IngameUIController::ClickEventResume() {
  StageManager::Instance()->SetEventPause(false);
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

}  // namespace km
