/*
 * Runs the pause menu: the sound and stock-side switches act at once and then redraw their own
 * part of the menu, while a choice closes the popup with a number for the opener. Only resuming
 * touches the stage from here, lifting the pause before the answer is given. Button looks and the
 * side label are read back from the settings after each toggle, so the menu keeps no copy that
 * could drift.
 */
#include "popups/menus/ui_popup_pause.h"

#include "engine/scene/component_type.h"
#include "popups/settings/setting_buttons.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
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
  // A tap beside the popup takes the same path as the resume button, including its touch check.
  OnClickBackground = [this] { OnClickResume(); };
  CheckSound();
  CheckDirection();
}

void UIPopupPause::OnStart() {
  // The panel moves under this popup's root at a depth counted from the popup's own: with a base
  // depth of 200 it is given 210.
  IngameUIController::Instance()->TopInfoPanelParentChange(popupRoot, popupDepthBase() + kVillageAbovePopup);
  SetBGAlpha(kDimAlpha);
}

void UIPopupPause::OnClickResume() {
  if (!IsCanTouch()) return;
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
  ToggleStockSide();
  CheckDirection();
}

void UIPopupPause::CheckDirection() { Child<UILabel>("popup/Direction/Label")->SetText(StockSideText()); }

}  // namespace km
