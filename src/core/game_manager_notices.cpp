// The chain of popups that greets the player in the lobby: the daily draw, the missions, and then the gifts. Each step
// opens one popup at most, and that popup's closing starts the next.

#include "core/game_manager.h"
#include "popups/daily/ui_popup_daily.h"
#include "popups/daily/ui_popup_daily_mission.h"
#include "popups/daily/ui_popup_reward.h"
#include "popups/open_popup.h"
#include "services/gifts/firebase_message_manager.h"
#include "stage/ingame_ui_controller.h"
#include "stage/village/ui_village.h"
#include "table/card_manager.h"

namespace km {
namespace {

/// The draw comes with the calendar day, not 24 hours after the last one.
bool IsDailyDrawDue() { return GameManager::GetLocalTime().Date() >= DateTime(PlayerRecord()._dailyTime).Date(); }

/// The missions popup goes on to the gifts by itself when it closes.
void RunMissionStep(bool recount) {
  // A streak reward that the game was closed on comes first.
  if (UIPopupReward::IsStreakRewardOwed()) {
    const auto again = [recount](int) { RunMissionStep(recount); };
    return OpenPopup<UIPopupReward>("ui_popup_reward", again, REWARD_KIND::WINS_IN_A_ROWS);
  }
  const bool isNewPeriod = GameManager::Instance()->IsDailymissionInit();
  if (!isNewPeriod && recount) IngameUIController::Instance()->RefreshDailyMissionValue();
  if (!isNewPeriod && !UIPopupDailyMission::IsRewardWaiting()) {
    FirebaseMessageManager::Instance()->CheckRecieveItem();
    return;
  }

  auto* missions = UIPopupBase::Push<UIPopupDailyMission>("ui_popup_dailymission");
  if (!missions) return;
  missions->PopThen(PayMissionReward);
  if (isNewPeriod) {
    missions->ScriptOpen();
  } else {
    missions->RefreshDailyMissionValue();
    missions->Open();
  }
}

void AfterDailyDraw(int answer) {
  if (answer == UIPopupDaily::kItemsTaken) RunMissionStep(true);
  if (answer != UIPopupDaily::kPointsTaken) return;
  IngameUIController& ui = *IngameUIController::Instance();
  ui.SwitchGemPassObj(false);
  ui.StartRoutine(
      ui.EarlyPointProc([](bool done) { GameManager::Instance()->AdsPointProcAction(done); }, false, false));
}

}  // namespace

void GameManager::CheckNotice() {
  IngameUIController& ui = *IngameUIController::Instance();
  ui.SwitchGemPassObj(true);
  ui.RandomMoreGame();
  ui.SwitchNoads(true);
  CardManager::Instance()->SwitchBackCardObjs(false);
  CheckDoublePoint();
  CheckEventItme();
  CheckSpringEventTime();

  if (IsDailyDrawDue()) {
    OpenPopup<UIPopupDaily>("ui_popup_daily", AfterDailyDraw);
  } else {
    RunMissionStep(true);
  }
}

bool GameManager::IsDailymissionInit() const { return _playData._dailyMissionTime < GetLocalTime().Ticks(); }

void GameManager::AdsPointProcAction(bool) {
  IngameUIController& ui = *IngameUIController::Instance();
  UIVillage::Instance()->BrightenCurrentAge();
  ui.SwitchPointObj(false);
  if (ui._isAgeClear) {
    // Moving to the next age ends by starting this chain again.
    ui.StartRoutine(ui.EarlyPointAgeCompletePorc());
    return;
  }
  ui.SwitchGemPassObj(true);
  RunMissionStep(false);
}

}  // namespace km
