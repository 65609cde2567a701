#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/record/due_times.h"
#include "core/ui/notices.h"
#include "core/ui/ui_popup_base.h"
#include "engine/time.h"
#include "events/ui_event.h"
#include "stage/ingame_ui_controller.h"
#include "stage/lobby/countdown_text.h"
#include "stage/stage_manager.h"

namespace km {
namespace {

constexpr float kRedrawSeconds = 1;

TimeSpan TimeUntil(std::int64_t ticks) { return DateTime(ticks) - GameManager::GetLocalTime(); }

TimeWords LocalTimeWords() { return {GameText("day"), GameText("hour"), GameText("min"), GameText("days_left")}; }

/// Keeps a due time of the record within its interval, as a launch would, and stores it when it moved, so that a
/// launch finds the same.
std::int64_t KeptInReach(std::int64_t& due, TimeSpan interval) {
  if (PullBackDueTime(due, GameManager::GetLocalTime(), interval)) SavePlayerRecord();
  return due;
}

}  // namespace

bool StageManager::IsRedrawDue(float& lastRedraw) const {
  if (_timeTime - lastRedraw < kRedrawSeconds) return false;
  lastRedraw = _timeTime;
  return true;
}

void StageManager::RunCountdowns() {
  CoinTime();
  EventTime();
  DoublePointTime();
}

void StageManager::CheckFreeCoinCharge() {
  _isCoinTimeCheck = PlayerRecord()._freeCoinDelay != 0;
  _coinFs = Time::Now() - kRedrawSeconds;
  LockFreeCoin(_isCoinTimeCheck);
}

void StageManager::LockFreeCoin(bool locked) {
  _isCoinLocked = locked;
  IngameUIController::Instance()->CheckFreeCoinTime(locked);
}

// It goes on after the unlock, so that a clock set back locks the button again, as a launch would then.
void StageManager::CoinTime() {
  if (!_isCoinTimeCheck || !IsRedrawDue(_coinFs)) return;
  const TimeSpan left = TimeUntil(KeptInReach(PlayerRecord()._freeCoinDelay, FreePointLock()));
  const bool isLocked = left.Ticks() > 1;
  if (isLocked) IngameUIController::Instance()->SetFreeCoinDelay(FreePointCountdown(left));
  if (isLocked == _isCoinLocked) return;
  LockFreeCoin(isLocked);
  if (!isLocked) SavePlayerRecord();
}

void StageManager::EventTime() {
  if (!_isEventTimeCheck || !IsRedrawDue(_eventFs)) return;
  IngameUIController& ui = *IngameUIController::Instance();
  // A clock set back before the window takes the badge away, as its end does, and it never counts more than the window.
  if (GameManager::Instance()->IsEventTime()) {
    const std::string text = EventCountdown(TimeUntil(RemoteConfig()._eventEnd.Ticks()), LocalTimeWords());
    ui.SetEventTime(text);
    if (UIEvent* eventLobby = UIEvent::Existing()) eventLobby->SetTimeLabel(text);
    return;
  }
  _isEventTimeCheck = false;
  ui.SwitchEventIcon(false);
}

void StageManager::DoublePointTime() {
  if (!_isDoubleTimeCheck || !IsRedrawDue(_doublePointFs)) return;
  IngameUIController& ui = *IngameUIController::Instance();
  const TimeSpan left = TimeUntil(KeptInReach(PlayerRecord()._doublePointTime, DoublePointReach()));
  ui.SetDoublePointItme(DoublePointCountdown(left, LocalTimeWords()));
  if (left.Ticks() > 0) return;
  _isDoubleTimeCheck = false;
  ui.SwitchDoublePoint(false);
}

void StageManager::StartEventTime() {
  if (_isEventTimeCheck) return;
  _isEventTimeCheck = true;
  _eventFs = _timeTime - kRedrawSeconds;
}

void StageManager::GemPassTime() {
  if (!IsRedrawDue(_gemPassFs) || TimeUntil(_gemPassEndTime).Ticks() >= 0) return;
  UserVipPassEvent& pass = PlayerRecord()._userVipPass;
  pass.Init();
  VipPassData& week = pass.GetCurrentWeekendEventData();
  _gemPassEndTime = week.endTicks;
  if (week._isFirstNotiComplete) return;

  week.SetFirstNotiComplete();
  IngameUIController::Instance()->RefreshGemPassInfo();
  IngameUIController::Instance()->SwitchGemPassObj(true);
  SavePlayerRecord();
  StartRoutine(WaitAllPopupOff());
}

Routine StageManager::WaitAllPopupOff() {
  while (UIPopupBase::PopupCount() > 0) co_await NextFrame{};
  ShowNotice("gempass_start");
}

void StageManager::StartSpringEventTime() {
  // An event that begins while the game runs shows its badge at the next arrival in the lobby, and the badge counts.
  if (_springEventTimeCheckProc) return IngameUIController::Instance()->SwitchSpringEventIcon(true);
  _springEventTimeCheckProc = StartRoutine(SpringEventTimeProc());
}

Routine StageManager::SpringEventTimeProc() {
  IngameUIController& ui = *IngameUIController::Instance();
  ui.SwitchSpringEventIcon(true);
  while (true) {
    const UserHolidayEvent& event = PlayerRecord()._userHolidayEvent;
    // A clock set back before the window takes the badge away; the next arrival in the lobby within it brings it back.
    if (TimeUntil(event.startTick).Ticks() > 0) {
      ui.SwitchSpringEventIcon(false);
      co_return;
    }
    const TimeSpan left = TimeUntil(event.endTick);
    ui.SetSpringEventTime(LetterEventCountdown(left, LocalTimeWords()));
    if (left.Ticks() < 0) break;
    co_await Seconds{kRedrawSeconds};
  }
  ui.SwitchSpringEventIcon(false);

  // Closing the letter board returns to the lobby, so it must not open over anything else.
  while (!UIPopupBase::GetPopupTagName(kLetterBoardPopup)) {
    const bool isFree = GameManager::Instance()->CAN_CLICK && !ui._isLevelUpPointProc && UIPopupBase::PopupCount() == 0;
    if (_gameStatus == GAME_STATUS::LOBBY && isFree) {
      OnClickHolidayEvent();
      co_return;
    }
    co_await NextFrame{};
  }
}

}  // namespace km
