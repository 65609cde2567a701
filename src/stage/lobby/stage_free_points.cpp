/*
 * Gives the free points of the lobby, either at once, for a ticket or for a watched video.
 * ClickAdsPoint picks the way, and each way runs through OweFreePoints, which books the points as
 * owed to the village and restarts the waiting time. ShowFreePoints then announces them, and
 * confirming that message starts the routine that pours them into the village. The points are
 * booked before the message appears, so the pouring plays out what the record already owes.
 */
#include <utility>

#include "base/format.h"
#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/ui/notices.h"
#include "popups/open_popup.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ui_popup_no_ads.h"
#include "services/analytics/attribution_manager.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"

namespace km {

bool StageManager::CanTakeFreePoints() const {
  // On the way to another tile the points would be dropped, or finish a building that nobody can tap.
  const UIVillage& village = *UIVillage::Instance();
  return !_isCoinLocked && GameManager::Instance()->CAN_CLICK && village.RestsOnCurrentAge() &&
         village.AgeUnderConstruction();
}

void StageManager::ClickAdsPoint() {
  if (!CanTakeFreePoints()) return;
  const PlayData& record = PlayerRecord();
  if (record._isNoBanner) {
    OkAdsPoint(false);
  } else if (!GameManager::Instance()->IsNetworkConnected()) {
    ShowNotice("offline_noads");
  } else if (!AdsManager::Instance()->GetAdReady() && record._rewardVideoSkipCount <= 0) {
    // Needs both to be missing: with a skip count of 1 the offer below opens even when no video is
    // ready.
    IngameUIController::Instance()->OpenNoAds(NOADS_CALL_PLACE::LOBBY_FREE_POINT);
  } else {
    // A ticket is spent in the flush that makes the points it buys owed.
    OfferVideo(
        "ads_point", [this](bool ticketSpent) { OkAdsPoint(ticketSpent); },
        [this] { _freePointsBought = OweFreePoints(); });
  }
}

void StageManager::OkAdsPoint(bool useSkipVideo) {
  if (useSkipVideo && _freePointsBought > 0) {
    // These points were owed when the ticket was spent, so they are only shown here. The field
    // drops to 0 in the same step, or a later call could show them again.
    ShowFreePoints(std::exchange(_freePointsBought, 0));
    return;
  }
  if (useSkipVideo || PlayerRecord()._isNoBanner) {
    GrantFreePoints();
    return;
  }
  AdsManager::Instance()->ShowAds(Bind([this](bool watched) {
    // A video that was not watched to its reward leaves the debt and the waiting time untouched.
    if (watched) GrantFreePoints();
  }));
}

// Leaves saving to its caller: GrantFreePoints saves right after it, while for a ticket it runs as
// a callback of OfferVideo.
int StageManager::OweFreePoints() {
  const int points = GameManager::Instance()->GetFreePoint();
  IngameUIController::Instance()->OweEarlyPoints(points, true);
  // Granted at 12:00 with a _freePointTime of 30, the next points are due at 12:30 local time.
  PlayerRecord().SetFreeCoinDelay(GameManager::GetLocalTime().AddMinutes(RemoteConfig()._freePointTime).Ticks());
  return points;
}

void StageManager::GrantFreePoints() {
  const int points = OweFreePoints();
  SavePlayerRecord();
  ShowFreePoints(points);
}

void StageManager::ShowFreePoints(int points) {
  ShowMessage(GameText("notice"), Format(GameText("earn_point"), points), [this] { ClickAdsPointOk(); });
  SetBonusPoint(points);
  CheckFreeCoinCharge();
  AppsFlyerManager::Instance()->SendEvent(APPSFLYER_EVENT::ADS_POINT);
}

void StageManager::ClickAdsPointOk() {
  IngameUIController& ui = *IngameUIController::Instance();
  ui.SwitchPointObj(true);
  // The last flag marks lobby points, which EarlyPointsOf does not double: 50 stay 50 even while
  // _isPointDouble is set.
  StartRoutine(ui.EarlyPointProc([this](bool done) { AdsPointProcAction(done); }, false, true));
}

void StageManager::AdsPointProcAction(bool) {
  UIVillage::Instance()->BrightenCurrentAge();
  IngameUIController::Instance()->SwitchPointObj(false);
  DailyMissionUpdate();
}

void StageManager::DailyMissionUpdate() {
  IngameUIController& ui = *IngameUIController::Instance();
  // FillProc sets _isAgeClear when the poured points finish the age; only then does the village
  // move on.
  if (ui._isAgeClear) StartRoutine(ui.EarlyPointAgeCompletePorc());
}

}  // namespace km
