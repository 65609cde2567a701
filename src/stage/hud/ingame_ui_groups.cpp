/*
 * Shows and hides the interface's controls in groups, as the game moves between lobby, deal and
 * event. SwitchGameButtons and SwitchBottomButtons are the two main switches and call the smaller
 * ones, so a later call can override an earlier one. The free coin button has two covers, and
 * changes to either go through RefreshAdsPointButton, which works out whether it can be tapped.
 * The last methods fit the village's scroll area to the space that a banner leaves.
 */
#include "core/game_manager.h"
#include "engine/motion/animation.h"
#include "engine/scene/box_collider.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/age.h"
#include "stage/village/ui_village.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"

namespace km {

void IngameUIController::SwitchGameButtons(bool value, bool withPoint) {
  if (withPoint) {
    SwitchPointObj(value);
    SwitchTimeObj(value);
  }
  _pauseObj->SetActive(value);
  _helpObj->SetActive(value);

  const GAME_STATUS status = StageManager::Instance()->_gameStatus;
  // While paused or at the end of a deal the arrows stay as they are.
  if (status != GAME_STATUS::PAUSE && status != GAME_STATUS::RESULT && status != GAME_STATUS::END) {
    SwitchLeftArrow(!value);
    SwitchRightArrow(!value);
  }
  SwitchBoosters(value);
  SetGameModeInfo();
  _missionObj->SetActive(value && !PlayerRecord()._isGetRewardDailyMission);
  // This only turns the event's controls off. Turning them on is left to OffBottomButtonsForEvent,
  // as an ordinary deal does not show them.
  if (!value) SwitchEventControls(false);
}

void IngameUIController::SwitchBoosters(bool value) {
  for (const BoosterButton* booster : {&_hint, &_undo, &_shuffle, &_magic}) booster->node->SetActive(value);
}

void IngameUIController::SwitchEventControls(bool value) {
  _eventHintObj->SetActive(value);
  SwitchEventTitleObj(value);
  SwitchEventPauseBtn(value);
}

void IngameUIController::SwitchLobbyButtons(bool value) {
  for (Node* button : {_configObj, _fbLikeObj, _rankingObj, _shopObj, _rateObj}) button->SetActive(value);
  SwitchNoads(value);
}

void IngameUIController::SwitchBottomButtons(bool value) {
  UIVillage& village = *UIVillage::Instance();
  // Ages are compared by number: with the player in age 2, looking at age 3 counts as locked,
  // while 1 and 2 do not.
  const bool showsLockedAge = village._selectedAge && village._selectedAge->_id > ToInt(PlayerRecord()._ageKind);
  SwitchLobbyButtons(value);
  _adsPointObj->SetActive(value && !showsLockedAge);
  BlockAdsPoint(showsLockedAge);
  village._startCollider->SetEnabled(value);

  if (!value) {
    SwitchEventControls(false);
  } else if (village.IsClearAge()) {
    // Must follow the BlockAdsPoint call above, since showing the best score blocks the coin
    // button again.
    SwitchBestScore(true);
  }
}

void IngameUIController::OffBottomButtonsForEvent() {
  _adsPointObj->SetActive(false);
  BlockAdsPoint(true);
  SwitchLobbyButtons(false);
  SwitchEventControls(true);
  OffBestScore();
}

void IngameUIController::SwitchNoads(bool value) {
  _noAdsObj->SetActive(value && !PlayerRecord()._isNoBanner);
  // The ticket count is brought up to date only when the lobby is about to show it.
  if (value) RefreshVideoSkipOwn();
}

void IngameUIController::SwitchBestScore(bool value) {
  _bestScoreObj->SetActive(value);
  if (value) _bestScoreLabel->SetNumber(PlayerRecord()._bestScore);
  // The best score and an open coin button exclude each other: showing the score blocks the
  // button, and hiding it lifts the block.
  BlockAdsPoint(value);
}

void IngameUIController::OffAdsPointButton() { BlockAdsPoint(true); }

void IngameUIController::BlockAdsPoint(bool blocked) {
  _adsPointDontClick->SetActive(blocked);
  RefreshAdsPointButton();
}

void IngameUIController::CheckFreeCoinTime(bool locked) {
  _adsPointLock->SetActive(locked);
  RefreshAdsPointButton();
}

/// The lock and the blocker are independent: lifting one must not open the button under the other.
void IngameUIController::RefreshAdsPointButton() {
  // Asks for the covers' own flags, so the answer does not change when a parent is hidden.
  const bool isOpen = !_adsPointLock->IsActiveSelf() && !_adsPointDontClick->IsActiveSelf();
  _adsPointButton->SetEnabled(isOpen);
  // The icon stands out over the button's edge, where neither cover reaches.
  _adsPointIcon->SetAlpha(isOpen ? 1 : 0);
  if (isOpen) {
    _adsPointAni->Play();
  } else {
    _adsPointAni->Stop();
    // Stopping can leave the icon tilted in the middle of a swing, so it is set upright.
    _adsPointIcon->GetNode().SetLocalRotation(kNoRotation);
  }
}

void IngameUIController::OnRewardAdLoadComplete(bool) {
  // An ad may finish loading before the widgets are bound, hence the test of the pointer. While
  // the coins are locked, a loaded ad does not lift the lock.
  if (_adsPointObj && !StageManager::Instance()->_isCoinLocked) CheckFreeCoinTime(false);
}

void IngameUIController::SwitchEventPausePopup(bool value) {
  _eventPausePopup->SetActive(value);
  // The settings may have changed while the popup was closed.
  if (value) CheckEventSound();
}

void IngameUIController::SetVillagePos() {
  _villagePanelEnd.y = GameManager::Instance()->IsBanner_n_intsertitialOff() ? -100 : -170;
}

void IngameUIController::SetVillageScrollHeightSize() {
  // `w` is the height of the clip region: 510 without a banner, 410 with one.
  _scrollPanelStart.w = GameManager::Instance()->IsBanner_n_intsertitialOff() ? 510 : 410;
  _villageScrollViewPanel->SetBaseClipRegion(_scrollPanelStart);
}

void IngameUIController::TopInfoPanelParentChange(Node* above, int depth) {
  _villageScrollViewPanel->SetDepth(depth);
  // `above` is not made the parent here; it only decides the layer, "TopUI" when there is one and
  // "UI" for null.
  _villageScrollViewTr->SetLayer(Node::LayerNamed(above ? "TopUI" : "UI"));
}

float IngameUIController::TopLimitY() const { return _topLimitTr->Position().y; }

}  // namespace km
