/*
 * Runs the pause popup over a halted deal. Waking fills the sound and direction rows, and starting
 * moves the top info panel onto the popup and dims the background. The resume button, the back key
 * and a click on the background all end in OnClickResume, which lifts the pause and closes with
 * kResume.
 */
#include "popups/ui_popup_pause.h"

#include "core/data/data_manager.h"
#include "core/record/play_data.h"
#include "engine/scene/component_type.h"
#include "popups/sound_buttons.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "table/card_manager.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupPause>("UIPopupPause")
                       .Handler("OnClickResume", &UIPopupPause::OnClickResume)
                       .Handler("OnCLickRetry", &UIPopupPause::OnCLickRetry)
                       .Handler("OnClickNewGame", &UIPopupPause::OnClickNewGame)
                       .Handler("OnClickDone", &UIPopupPause::OnClickDone)
                       .Handler("OnClickBgm", &UIPopupPause::OnClickBgm)
                       .Handler("OnClickEffect", &UIPopupPause::OnClickEffect)
                       .Handler("OnClickLeft", &UIPopupPause::OnClickLeft)
                       .Handler("OnClickRIght", &UIPopupPause::OnClickRIght);

/// Dark enough that the cards cannot be studied while the clock stands.
constexpr float kDimAlpha = 0.9f;
constexpr int kVillageAbovePopup = 10;

}  // namespace

void UIPopupPause::OnAwake() {
  OnClickBackground = [this] { OnClickResume(); };
  CheckSound();
  CheckDirection();
}

void UIPopupPause::OnStart() {
  // The panel becomes a child of the popup's root, ten above its base depth, so that it is ordered
  // with the popup and not with the stage below.
  IngameUIController::Instance()->TopInfoPanelParentChange(popupRoot, popupDepthBase() + kVillageAbovePopup);
  SetBGAlpha(kDimAlpha);
}

// Returns true even if OnClickResume ignores the press because touch is blocked.
bool UIPopupPause::OnKeyBack() {
  OnClickResume();
  return true;
}

void UIPopupPause::OnClickResume() {
  if (!IsCanTouch()) return;
  // The pause is lifted only after the touch check; an ignored click leaves the deal standing
  // still.
  StageManager::Instance()->SetPause(false);
  CloseWith(kResume);
}

void UIPopupPause::OnClickBgm() {
  ToggleBgm();
  CheckSound();
}

void UIPopupPause::OnClickEffect() {
  ToggleEffects();
  CheckSound();
}

void UIPopupPause::CheckSound() { ShowSoundSettings(*Child<UISprite>("popup/Bgm"), *Child<UISprite>("popup/Eff")); }

void UIPopupPause::SwapSides() {
  // The side is read from the player record, and any value but LEFT switches to LEFT.
  // CheckDirection reads the record again after the switch, so the label shows what was really
  // stored.
  const bool isLeft = PlayerRecord()._cardPos == CARD_POS::LEFT;
  CardManager::Instance()->SwitchCardPos(isLeft ? CARD_POS::RIGHT : CARD_POS::LEFT);
  CheckDirection();
}

void UIPopupPause::CheckDirection() {
  const bool isLeft = PlayerRecord()._cardPos == CARD_POS::LEFT;
  Child<UILabel>("popup/Direction/Label")->SetText(GameText(isLeft ? "left" : "right"));
}

}  // namespace km
