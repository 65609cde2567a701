// The ways out of a deal: from the pause popup, and from the result.

#include "core/game_manager.h"
#include "core/message_popup_manager.h"
#include "core/sound/fire_works_sound_manager.h"
#include "core/storage/secure_prefs.h"
#include "popups/menus/ui_popup_pause.h"
#include "popups/offers/giving_up.h"
#include "popups/offers/ui_popup_double_point.h"
#include "popups/offers/ui_popup_winning_streak.h"
#include "popups/open_popup.h"
#include "services/ads/ads_manager.h"
#include "stage/ingame_ui_controller.h"
#include "stage/result/result_widgets.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"
#include "table/card_manager.h"

namespace km {

// Only opens the popup. Passing false does nothing, because OnPauseClosed handles the closing once
// the popup gives its choice.
void IngameUIController::SwitchPausePopup(bool value) {
  if (!value) return;
  SwitchGameButtons(false, true);
  SwitchAutoCompleteBtn(false);
  if (UIPopupBase* popup = UIPopupBase::Push("ui_popup_pause")) {
    popup->PopThen(Bind([this](int choice) { OnPauseClosed(choice); }));
  }
}

// Brings the table's controls back before looking at the choice, since a player who picks leaving
// may still answer the streak's warning by staying.
void IngameUIController::OnPauseClosed(int choice) {
  CardManager& table = *CardManager::Instance();
  StageManager::Instance()->SetGameStatus(GAME_STATUS::PLAY);
  TopInfoPanelParentChange(nullptr, kVillageScrollDepth);
  SwitchGameButtons(true, true);
  SwitchAutoCompleteBtn(table._isAutoCompleteBtnOn);
  if (choice == UIPopupPause::kResume) return;
  // Retry alone goes on without the streak's warning. Whatever is neither resume, retry nor quit
  // counts as a wish for a new game.
  if (choice != UIPopupPause::kRetry) return ConfirmLeaving(choice == UIPopupPause::kQuit);

  // Its points are dropped, and nothing but its end is stored.
  table.LeaveDeal(true);
  StopBonusBalloon();
  StageManager::Instance()->SetPause(false);
  ClickRetryAction(true);
}

void IngameUIController::ConfirmLeaving(bool quits) {
  const auto answered = [this, quits](int choice) {
    // Lifting the pause is enough here, as OnPauseClosed has already restored the status and the
    // buttons.
    if (choice == UIPopupWinningStreak::kStay) return StageManager::Instance()->SetPause(false);
    const bool endsStreak = choice == UIPopupWinningStreak::kLoseStreak;
    quits ? ClickDoneWiningStreakYes(endsStreak) : ClickNewGameWiningStreak(endsStreak);
  };
  const int streak = PlayerRecord()._winningStreakPoint;
  // With no streak there is nothing to warn about. Answering as if it were lost also makes
  // LeaveDeal store the leaving, which no keeper's save has done in this case.
  if (streak <= 0) return answered(UIPopupWinningStreak::kLoseStreak);
  // A keeper is spent in the save that leaves the deal, before the popup has closed.
  OpenPopup<UIPopupWinningStreak>("ui_popup_winningstreak", Bind(answered), StreakWarning(quits, streak),
                                  Bind([this] { StoreLeaving(); }));
}

void IngameUIController::ClickNewGameWiningStreak(bool isInit) {
  if (isInit) EndStreak();
  // A streak that was kept means StoreLeaving already ran in the save that spent the keeper.
  // Running it again would owe the deal's points twice, hence the negated flag.
  LeaveDeal(&IngameUIController::ClickNewGameAction, !isInit);
}

void IngameUIController::ClickDoneWiningStreakYes(bool isInit) {
  if (isInit) {
    EndStreak();
  } else {
    CardManager::Instance()->SwitchWinningCount(true, true);
    CardManager::Instance()->WinningStraekAni();
  }
  LeaveDeal(&IngameUIController::ClickDoneAction, !isInit);
}

// Stores the leaving if that is still to be done, clears the table's extras, and then runs
// followUp: directly in a finished age, otherwise after the points have been poured.
void IngameUIController::LeaveDeal(FollowUp followUp, bool isStored) {
  StageManager& stage = *StageManager::Instance();
  // Not before: a player who answers the streak's warning by staying has not left the deal.
  if (!isStored) StoreLeaving();
  StopBonusBalloon();
  ++GameManager::Instance()->_doublePointCount;
  stage.SetPause(false);
  SwitchAutoCompleteBtn(false);
  MessagePopupManager::Instance()->DeleteCloseFunc();
  stage.SetGameGiveUp(true);

  if (UIVillage::Instance()->IsClearAge()) {
    std::invoke(followUp, this, true);
  } else if (stage.DoublePointCheck() && AdsManager::Instance()->GetAdReady() && stage._point > 0) {
    // Offered only when a video is ready and there are points to double. The popup's answer is
    // ignored here, so the pouring follows either way.
    OpenPopup<UIPopupDoublePoint>("ui_popup_doublepoint", {}, Bind([this, followUp](bool) { PourAndThen(followUp); }));
  } else {
    PourAndThen(followUp);
  }
}

/// The deal is forgotten in the save that makes its points owed, or that keeps its best score in a finished age.
void IngameUIController::StoreLeaving() {
  StageManager& stage = *StageManager::Instance();
  // Stored apart, a stop between the two steps could lose the points, or leave a deal that can be
  // played on although its points are already owed.
  SecurePrefs::Transaction([&] {
    CardManager::Instance()->LeaveDeal(true);
    if (UIVillage::Instance()->IsClearAge()) {
      KeepBestScore(stage._point);
    } else {
      // These are not lobby points, so a doubling in force applies: 120 points are owed as 240,
      // while the daily mission counts 120.
      OweEarlyPoints(stage._point, false);
    }
    SavePlayerRecord();
  });
}

void IngameUIController::DoubleDealPoints() {
  StageManager& stage = *StageManager::Instance();
  const int points = stage._point;
  SecurePrefs::Transaction([&] {
    // A deal that has been left has its points owed already; one still in game owes them, raised, at its end.
    if (!CardManager::Instance()->_isInGame) {
      // Adds the same amount once more to what leaving already owed: 120 become 240, or 480 in all
      // while _isPointDouble is set.
      OweEarlyPoints(points, false);
      stage.SetScore(points);
    } else {
      CardManager::Instance()->AddLastingPoints(points);
      stage.StoreDeal();
    }
    SavePlayerRecord();
  });
}

void IngameUIController::PourAndThen(FollowUp followUp) {
  // With nothing to pour the transfer is skipped, but followUp must still be passed on, as it is
  // what starts the next deal or returns to the lobby.
  if (StageManager::Instance()->_point <= 0) return EalryUpdateItem(std::bind_front(followUp, this));
  StartRoutine(EarlyPointProc(std::bind_front(followUp, this), false, false));
}

void IngameUIController::StartEarlyPointProc() {
  StartRoutine(EarlyPointProc(std::bind_front(&IngameUIController::StartNewGameCardChangeAction, this), false, false));
}

// True means that a finished age has taken over. The caller must then start neither a deal nor the
// notices, because the routine begun here switches to the lobby and checks the notices itself.
bool IngameUIController::MoveOnFromFinishedAge() {
  UIVillage::Instance()->BrightenCurrentAge();
  if (!_isAgeClear) return false;
  StartRoutine(EarlyPointAgeCompletePorc());
  return true;
}

void IngameUIController::ClickNewGameAction(bool) {
  if (!MoveOnFromFinishedAge()) CardManager::Instance()->ReStart();
}

void IngameUIController::ClickRetryAction(bool) {
  SwitchAutoCompleteBtn(false);
  MessagePopupManager::Instance()->DeleteCloseFunc();
  if (!MoveOnFromFinishedAge()) CardManager::Instance()->ReTry();
}

void IngameUIController::ClickDoneAction(bool) {
  // Comes before the check for a finished age, so that a move to the next age starts with the
  // lobby already set up.
  ReturnToLobby();
  if (!MoveOnFromFinishedAge()) GameManager::Instance()->CheckNotice();
  SwitchGemPassObj(true);
}

void IngameUIController::ReturnToLobby() {
  CardManager::Instance()->CardMamagerInit();
  SwitchLobbyUI(true);
  SwitchGameButtons(false, true);
  SwitchBottomButtons(true);
  StageManager::Instance()->SetGameStatus(GAME_STATUS::LOBBY);
  GameManager::Instance()->SetCanScrollDrag(true);
  UIVillage::Instance()->ArrowCheck();
  StageManager::Instance()->CheckFreeCoinCharge();
}

Routine IngameUIController::CloseResultProc() {
  UIVillage::Instance()->BrightenCurrentAge();
  OffGodsRay();
  FadeMusic(true);
  SwitchGoodjob(false);
  // Touches stay off until the slide below has ended, so a tap cannot act on a half-closed result.
  GameManager::Instance()->SetCanClick(false);
  _result->Hide();
  CardManager::Instance()->SwitchBackCardObjs(false);
  Routine slide = SlideBackProc();
  co_await slide;
  GameManager::Instance()->SetCanClick(true);
}

// The way from the result straight into the next deal; RePositionCardPanelResult is the one back
// to the lobby.
Routine IngameUIController::RePositionCardPanel() {
  Routine close = CloseResultProc();
  co_await close;
  SwitchGameButtons(true, true);
  CardManager::Instance()->GameStart(false);
  StageManager::Instance()->SetGameStatus(GAME_STATUS::PLAY);
}

Routine IngameUIController::RePositionCardPanelResult() {
  UIVillage::Instance()->SwitchAgeTitle(true);
  StageManager::Instance()->SwitchShareCamera(false);
  _fireWorksSoundManager->Stop();
  SwitchAgeClear(false, "");
  Routine close = CloseResultProc();
  co_await close;
  ReturnToLobby();

  // A finished age refreshes the age info instead of showing the lobby's notices. Clearing the
  // flag in the same step keeps a later return from taking the age for newly finished.
  if (std::exchange(_isAgeClear, false)) {
    UpdateAgeInfo();
  } else {
    StageManager::Instance()->ShowLobbyNotices();
  }
  PlayerRecord().SetAgeCount(GameManager::Instance()->_systeAgeCount);
  SavePlayerRecord();
  // A streak of 1 is not shown here; the count appears from 2 on.
  if (PlayerRecord()._winningStreakPoint > 1) CardManager::Instance()->SwitchWinningCount(true, true);
  SwitchGemPassObj(true);
}

}  // namespace km
