/*
 * Replaces the running deal with a new one in the other draw mode. The button makes sure that a
 * video is ready or not needed, warns about a streak when the change is free, marks the deal as
 * given up and shows the video if one is due. After that the old deal is left, the mode is
 * switched and the record is saved before the new deal begins. Opening puts the stage in POPUP
 * status, and closing returns it to PLAY.
 */
#include "popups/offers/ui_popup_onecard_change.h"

#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/notices.h"
#include "engine/scene/component_type.h"
#include "popups/offers/giving_up.h"
#include "services/ads/admob_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ui_popup_no_ads.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"
#include "table/card_manager.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupOnecardChange>("UIPopupOnecardChange")
                       .Handler("ClickNewGameCardChange", &UIPopupOnecardChange::ClickNewGameCardChange)
                       .Handler("Close", &UIPopupOnecardChange::Close);

constexpr Vec3 kLabelAlone{0, -3.8f, 0}, kLabelBesideMark{35.1f, -3.8f, 0};

bool IsFree() { return PlayerRecord()._isCardSwitchItem || PlayerRecord()._isNoBanner; }

GAME_KIND OtherMode() {
  return StageManager::Instance()->_gameKind == GAME_KIND::THREE ? GAME_KIND::ONE : GAME_KIND::THREE;
}

/// Whether the old deal's points go into the village before the new deal. In a finished age they can only be a best
/// score.
bool PoursOldDeal() { return !UIVillage::Instance()->IsClearAge() && StageManager::Instance()->_point > 0; }

// Goes on in one of two ways. With points to pour, only the pouring is started here; otherwise the
// new deal is started directly, after a finished age has had its points compared with the best
// score. So 300 points pour in an unfinished age, but count as a score in a finished one.
void DealAgain(bool pours) {
  IngameUIController& ui = *IngameUIController::Instance();
  if (pours) return ui.StartEarlyPointProc();
  if (UIVillage::Instance()->IsClearAge()) KeepBestScore(StageManager::Instance()->_point);
  ui.StartNewGameCardChangeAction(true);
}

}  // namespace

void UIPopupOnecardChange::Open() {
  UIVillage::Instance()->SwitchParticleEffectAllAge(false);
  PlayEffect(AUDIOCLIP::POPUP);
  CardManager::Instance()->InitNewGameChange(false);
  StageManager::Instance()->SetGameStatus(GAME_STATUS::POPUP);
  SetPopupText(Format(GameText("new_game_start"), OtherMode() == GAME_KIND::ONE ? 1 : 3));
  Child("popup/NewGameBtn/Sprite")->SetActive(!IsFree());
  Child("popup/NewGameBtn/Label")->SetLocalPosition(IsFree() ? kLabelAlone : kLabelBesideMark);
}

void UIPopupOnecardChange::ClickNewGameCardChange() {
  if (!IsFree() && !AdsManager::Instance()->GetAdReady()) {
    return IngameUIController::Instance()->OpenNoAds(NOADS_CALL_PLACE::ONE_CARD_DRAW);
  }
  const int streak = PlayerRecord()._winningStreakPoint;
  // The streak is asked about only when the change is free. A player who watches a video goes on
  // with resetStreak false, so EndStreak is not called for them.
  if (streak <= 0 || !IsFree()) return ClickNewGameCardChangeWinningStrek(false);
  AskMessage(GameText("notice"), StreakWarning(false, streak), Bind([this](bool yes) {
               if (yes) ClickNewGameCardChangeWinningStrek(true);
             }));
}

void UIPopupOnecardChange::ClickNewGameCardChangeWinningStrek(bool resetStreak) {
  if (!IsFree() && !GameManager::Instance()->IsNetworkConnected()) {
    ShowNotice("offline_noads");
    return;
  }
  if (resetStreak) EndStreak();
  // Set before the video starts and taken back if it was not watched; in that case the popup stays
  // open and the old deal has not been left.
  StageManager::Instance()->SetGameGiveUp(true);
  if (IsFree()) return StartNewGameCardChange();
  AdsManager::Instance()->ShowAds(Bind(
      [this](bool watched) { watched ? StartNewGameCardChange() : StageManager::Instance()->SetGameGiveUp(false); }));
}

void UIPopupOnecardChange::StartNewGameCardChange() {
  StageManager& stage = *StageManager::Instance();
  CardManager::Instance()->LeaveDeal(false);
  ++GameManager::Instance()->_doublePointCount;
  CardManager::Instance()->InitNewGameChange(true);
  AdmobManager::Instance()->_preAdsShow = true;

  // OtherMode reads _gameKind, so after this line it names the mode just left. The steps below
  // therefore use stage._gameKind and do not ask again.
  stage._gameKind = OtherMode();
  IngameUIController::Instance()->SetGameModeInfo();
  PlayerRecord().SetGameKind(stage._gameKind);
  // The old deal is forgotten in this save, and its points are owed in it.
  const bool pours = PoursOldDeal();
  if (pours) IngameUIController::Instance()->OweEarlyPoints(stage._point, false);
  SavePlayerRecord();

  // Follows the decision made before the save, so the points are poured just when they were
  // recorded as owed.
  DealAgain(pours);
  Close();
}

// Reached by dismissing the popup and also at the end of a change of mode, so both paths restore
// the status and the particles.
void UIPopupOnecardChange::Close() {
  StageManager::Instance()->SetGameStatus(GAME_STATUS::PLAY);
  UIVillage::Instance()->SwitchParticleEffectAllAge(true);
  PopupClose();
}

}  // namespace km
