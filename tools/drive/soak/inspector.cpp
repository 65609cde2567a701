#include "drive/soak/inspector.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <limits>
#include <numeric>

#include "core/config/firebase_database_manager.h"
#include "core/game_manager.h"
#include "core/storage/secure_prefs.h"
#include "core/ui/ui_popup_base.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"
#include "events/event_card_manager.h"
#include "harness/table_player.h"
#include "platform/overlay/sheet.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "table/card_manager.h"
#include "widgets/ui_label.h"

namespace km::soak {
namespace {

/// Popups that give the stage the status POPUP while they are open. The letter's bag does so at the table, which it
/// holds, but not in the lobby, where a launch opens the bag of a letter still owed.
constexpr std::array kStageHoldingPopups = {"ui_popup_config", "ui_popup_dailymission", "ui_popup_daily",
                                            "ui_popup_reward", "ui_popup_holidayevent", "ui_popup_onecard_change"};

/// Longer than any presentation that closes the gates: the longest, a move to the next age, takes about five seconds.
constexpr int kHeldFrames = 500;

/// Plain notices do pile up.
bool IsAnyPopupDoubled() {
  for (int index = 1; index < UIPopupBase::PopupCount(); ++index) {
    const std::string& name = UIPopupBase::CurrentPopupIndex(index)->popupTagName;
    for (int below = 0; below < index && name != "ui_popup_common"; ++below) {
      if (UIPopupBase::CurrentPopupIndex(below)->popupTagName == name) return true;
    }
  }
  return false;
}

void ExpectNoNegativeCount(const StageManager* stage) {
  const PlayData& record = PlayerRecord();
  const std::pair<const char*, int> counts[] = {
      {"hints", record._hintItemCount},
      {"undos", record._undoItemCount},
      {"shuffles", record._shuffleItemCount},
      {"magics", record._magicItemCount},
      {"keepers", record._maintainItemCount},
      {"tickets", record._rewardVideoSkipCount},
      {"hearts", record._eventInfo.i32CPoint},
      {"wins in a row", record._winningStreakPoint},
      {"points in the building", record._ageLevelAddedPoint},
      {"points of the mission", record._currentDailyPoint},
      {"points of the deal", stage ? stage->_point : 0},
  };
  for (const auto& [name, count] : counts) {
    if (count < 0) throw HarnessError(fmt::format("there are {} {}", count, name));
  }
}

/// One sheet of a kind at a time: a second would be a second answer to one request.
bool IsAnySheetDoubled() {
  const Node* root = Scenes::Find("StandIns");
  if (!root) return false;
  for (int index = 1; index < root->ChildCount(); ++index) {
    const Node& sheet = *root->ChildAt(index);
    for (int below = 0; below < index; ++below) {
      if (sheet.Get<Sheet>() && root->ChildAt(below)->name == sheet.name) return true;
    }
  }
  return false;
}

/// The stand-in screen on top; empty when there is none.
std::string TopSheet() {
  const Node* root = Scenes::Find("StandIns");
  const Node* top = root && root->ChildCount() > 0 ? root->ChildAt(root->ChildCount() - 1) : nullptr;
  return top && top->Get<Sheet>() ? top->name : "";
}

bool IsPausePopup(const UIPopupBase& popup) { return popup.popupTagName == "ui_popup_pause"; }

/// A part of the pair game's lobby that is shown, such as a page of its own that is no popup.
bool IsEventLobbyShowing(std::string_view part) {
  const Node* node = Scenes::Find(fmt::format("EventLobby/{}", part));
  return node && node->IsActive();
}

/// What may rightly keep the gates closed, named for the journal; null when nothing is under way. Under a pause only
/// what waits for the player or runs on unscaled time is.
const char* WhatIsUnderWay(const StageManager& stage) {
  using enum GAME_STATUS;
  const GameManager& game = *GameManager::Instance();
  // An ad, a store's sheet, or another application.
  if (!Engine::Current().HasFocus()) return "something over the game";
  if (game._isLoading || stage._gameStatus == PREPLAY) return "a scene change";
  if (game._isOnLoading) return "a wait under the overlay";
  for (int index = 0; index < UIPopupBase::PopupCount(); ++index) {
    if (UIPopupBase::CurrentPopupIndex(index)->IsPopupTweening()) return "a popup's animation";
  }
  if (UIPopupBase::PopupCount() > 0 && !IsPausePopup(*UIPopupBase::CurrentPopup())) {
    return "a page that waits for its own button";
  }
  // The pair game's chapter reward and its notice of the event's end close only by their own buttons.
  if (IsEventLobbyShowing("ChapterReward") || IsEventLobbyShowing("EventEnd")) {
    return "a page that waits for its own button";
  }
  if (Time::Scale() == 0) return nullptr;
  const CardManager& table = *CardManager::Instance();
  const IngameUIController& ui = *IngameUIController::Instance();
  if (table.IsBusy()) return "the cards' play";
  if (ui._isLevelUpPointProc) return "a point transfer";
  // Its page waits for its own button, and the village moves on after it.
  if (ui._isAgeClear) return "a finished age";
  if (stage._gameStatus == EVENT) return "the pair game";
  return nullptr;
}

bool TakesInput(GAME_STATUS status) {
  const StageManager* stage = StageManager::Existing();
  if (!stage || stage->_gameStatus != status || stage->_preGameStatus != status || stage->_isPause) return false;
  const GameManager& game = *GameManager::Instance();
  return game.CAN_CLICK && game.CAN_ESC && !game._isLoading && !game._isOnLoading && UIPopupBase::PopupCount() == 0 &&
         Time::Scale() == 1 && Engine::Current().HasFocus();
}

bool IsStageHeldByScreen() {
  for (int index = 0; index < UIPopupBase::PopupCount(); ++index) {
    const UIPopupBase& popup = *UIPopupBase::CurrentPopupIndex(index);
    if (popup.IsClosed()) continue;
    if (std::ranges::count(kStageHoldingPopups, popup.popupTagName) > 0) return true;
    if (popup.popupTagName == "ui_popup_luckybag" && CardManager::Instance()->_isInGame) return true;
  }
  return IsEventLobbyShowing("Lobby");
}

/// The numbers of a label in order, such as 1 and 35 of "01:35".
std::vector<std::int64_t> NumbersIn(std::string_view text) {
  std::vector<std::int64_t> numbers;
  bool isInNumber = false;
  for (const char c : text) {
    const bool isDigit = std::isdigit(static_cast<unsigned char>(c));
    if (isDigit && !isInNumber) numbers.push_back(0);
    if (isDigit) numbers.back() = numbers.back() * 10 + (c - '0');
    isInNumber = isDigit;
  }
  return numbers;
}

/// A label shown again may show what it was last drawn with until it is drawn anew.
constexpr int kReadingsOnShow = 2;
/// A label is drawn within a second of being shown.
constexpr int kUndrawnFrames = 75;
constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

/// The seconds that a label reads, to its precision; -1 for a text that is no countdown.
std::int64_t SecondsLeft(int form, std::string_view text) {
  const bool hasColon = text.find(':') != std::string_view::npos;
  // "X2" comes first.
  if (form == 1 && text.starts_with("X2")) text.remove_prefix(2);
  const std::vector<std::int64_t> n = NumbersIn(text);
  const auto at = [&n](size_t index) { return index < n.size() ? n[index] : 0; };
  if (n.empty()) return -1;
  switch (form) {
    // The soak's configuration keeps the lock under an hour, which reads in minutes and seconds.
    case 0:
      return at(0) * kMinute + at(1);
    case 1:
      return hasColon ? at(0) * kMinute + at(1) : at(0) * kHour + at(1) * kMinute;
    case 2:
      return text.find('-') != std::string_view::npos ? at(0) * kDay : at(0) * kHour + at(1) * kMinute;
    // A begun day counts as a whole one.
    default:
      return hasColon ? at(0) * kHour + at(1) * kMinute + at(2) : (at(0) - 1) * kDay;
  }
}

}  // namespace

void Inspector::Watch() {
  const StageManager* stage = StageManager::Existing();
  ExpectNoNegativeCount(stage);
  CountScreens();
  if (!stage) return;
  ExpectScreensAgree(*stage);
  ExpectStatusAgrees(*stage);
  ExpectNothingHeld(*stage);
  ExpectCountdownsRunDown();

  PlayData& record = PlayerRecord();
  const VipPassData& pass = record._userVipPass.GetCurrentWeekendEventData();
  const auto sum = [](const auto& values) { return std::accumulate(values.begin(), values.end(), 0); };
  CountRise("deals", CardManager::Instance()->_isInGame);
  CountRise("auto-completes", CardManager::Instance()->_isAutoCompleteYes);
  CountRise("wins", record._winningStreakPoint);
  CountRise("transfers", IngameUIController::Instance()->_isLevelUpPointProc);
  CountRise("buildings", record._ageLevel);
  CountRise("ages", ToInt(record._ageKind));
  CountRise("missions", record._isGetRewardDailyMission);
  CountRise("pair boards", EventCardManager::Existing() && EventCardManager::Instance()->_isEventGameStart);
  CountRise("pair boards won", record._eventInfo.i32StageID);
  CountRise("pass levels", pass._level);
  CountRise("pass rewards", sum(pass.isNormalRewardList) + sum(pass.isVipRewardList));
  CountRise("letters", sum(record._userHolidayEvent.getStringCount));
  CountRise("letter rewards", record._userHolidayEvent.isGetReward);
}

void Inspector::CountRise(const char* what, int value) {
  int& last = _lastValues.try_emplace(what, value).first->second;
  if (std::exchange(last, value) < value) _journal.Reach("play", what);
}

void Inspector::ExpectBrief(const char* what, bool isSo, int longest) {
  int& frames = _framesSo[what];
  frames = isSo ? frames + 1 : 0;
  if (frames > longest) throw HarnessError(fmt::format("{}, for {} frames", what, frames));
}

void Inspector::ExpectNothingHeld(const StageManager& stage) {
  using enum GAME_STATUS;
  const GameManager& game = *GameManager::Instance();
  const CardManager& table = *CardManager::Instance();
  const IngameUIController& ui = *IngameUIController::Instance();
  const AdsManager* ads = AdsManager::Existing();
  const bool isAdShown = TopSheet() == "AdCard";
  const bool hasFocus = Engine::Current().HasFocus();
  const bool isAtRest = WhatIsUnderWay(stage) == nullptr;
  const bool isLobbyBare = stage._gameStatus == LOBBY && UIPopupBase::PopupCount() == 0;

  ExpectBrief("the gates are closed with nothing under way",
              isAtRest && (!game.CAN_CLICK || !game.CAN_ESC || (isLobbyBare && !game.CAN_SCROLL_DRAG)), kHeldFrames);
  // A reply that never comes is a wait that never ends.
  ExpectBrief("the overlay is shown with nothing under way",
              game._isOnLoading && hasFocus && !Platform::Get().faults.databaseHang, kHeldFrames);
  if (std::exchange(_wasNoPause, table._noPause) != table._noPause) {
    _journal.Note(table._noPause ? "  no-pause flag set" : "  no-pause flag cleared");
  }
  // Set by a deal start for its interstitial, and by transfers, which may wait for the player, and by moves to the next
  // age and shuffles, which are brief: each clears it itself. A return of focus clears it too.
  const bool isDealStartWaiting = ads && ads->_adColonyFullBannerShow;
  ExpectBrief("the no-pause flag is set with no deal start waiting",
              table._noPause && hasFocus && !isDealStartWaiting && !ui._isLevelUpPointProc, kHeldFrames);

  // The clock may tick once as an ad comes, from the time before it. A deal that is over or not yet dealt counts
  // nothing, as its clock starts anew.
  const bool ticked = isAdShown && _wasAdShown && stage._canGameSave && stage._gameTime > _lastDealTime;
  _dealSecondsUnderAd = isAdShown ? _dealSecondsUnderAd + (ticked ? 1 : 0) : 0;
  if (_dealSecondsUnderAd > 1)
    throw HarnessError(fmt::format("the deal clock counts {} s under an ad", _dealSecondsUnderAd));
  _wasAdShown = isAdShown;
  _lastDealTime = stage._gameTime;
}

void Inspector::ExpectScreensAgree(const StageManager& stage) {
  using enum GAME_STATUS;
  const CardManager& table = *CardManager::Instance();
  const GAME_STATUS status = stage._gameStatus;
  const bool isBare = UIPopupBase::PopupCount() == 0 && Engine::Current().HasFocus();
  const bool isPouring = IngameUIController::Instance()->_isLevelUpPointProc;
  const bool hasDeal = table._isInGame && stage._canGameSave;
  const bool isAtPairs = EventCardManager::Existing() && EventCardManager::Instance()->_isEventGameStart;

  ExpectBrief("a deal runs in the lobby", status == LOBBY && hasDeal);
  ExpectBrief("a deal runs under the pair game", isAtPairs && hasDeal);
  ExpectBrief("the pair game runs in the lobby", isAtPairs && status == LOBBY);
  ExpectBrief("points are poured during a deal", isPouring && hasDeal);
  ExpectBrief("a deal has no cards", isBare && status == PLAY && !stage._gameGiveUp && table._wholeCardList.empty());
  ExpectBrief("a deal is held by nothing",
              isBare && hasDeal && !table.flyingSpriteObj && (status != PLAY || stage._isPause));
  ExpectBrief("time stands still", isBare && status != PAUSE && Time::Scale() == 0);
  ExpectBrief("a deal runs under the pause", status == PLAY && UIPopupBase::GetPopupTagName("ui_popup_pause"));
  ExpectBrief("the shop is gone but holds the stage", isBare && status == SHOP);
  ExpectBrief("a popup is open twice", IsAnyPopupDoubled());
  ExpectBrief("a sheet is open twice", IsAnySheetDoubled());
  ExpectFreePointsAgree(stage);
}

/// The free points' button looks open exactly when a tap on it is answered: when its lock has run out.
void Inspector::ExpectFreePointsAgree(const StageManager& stage) {
  using enum GAME_STATUS;
  if (!_freePointsLock) _freePointsLock = _game.TryFind("BottomPanel/AdsPoint/Lock");
  const Node* lock = _freePointsLock.Get();
  // The countdowns run, and redraw every second, in these.
  const bool runs = stage._gameStatus == LOBBY || stage._gameStatus == SHOP || stage._gameStatus == POPUP;
  const bool isShown = lock && lock->Parent()->IsActive() && runs && Time::Scale() > 0 && Engine::Current().HasFocus();
  const std::int64_t due = PlayerRecord()._freeCoinDelay, now = GameManager::GetLocalTime().Ticks();
  const std::int64_t second = TimeSpan::FromSeconds(1).Ticks();
  ExpectBrief("the free points' button is open while its lock runs",
              isShown && !lock->IsActiveSelf() && due - now > second, kUndrawnFrames);
  ExpectBrief("the free points' button is locked after its lock has run out",
              isShown && lock->IsActiveSelf() && now - due > second, kUndrawnFrames);
}

void Inspector::ExpectStatusAgrees(const StageManager& stage) {
  using enum GAME_STATUS;
  const CardManager& table = *CardManager::Instance();
  const GAME_STATUS status = stage._gameStatus;
  const bool isBare = UIPopupBase::PopupCount() == 0 && !IsEventLobbyShowing("Lobby");
  ExpectBrief("the lobby's status under a screen that holds the stage", status == LOBBY && IsStageHeldByScreen());
  // A deal may wait for its interstitial before its cards are dealt.
  ExpectBrief("the status of play with no deal",
              status == PLAY && table._wholeCardList.empty() && !stage._gameGiveUp && Engine::Current().HasFocus());
  ExpectBrief("the status of a popup with none open", status == POPUP && isBare && !table.flyingSpriteObj);
}

void Inspector::ExpectCountdownsRunDown() {
  // The labels are read before the frame's updates, so what they show was drawn in the last frame, by its clock.
  const std::int64_t drawnAt = std::exchange(_lastClock, GameManager::GetLocalTime().Ticks());
  for (Countdown& countdown : _countdowns) ReadCountdown(countdown, drawnAt);
}

/// A label counts down while the clock runs forward, and never from more than its interval. It starts afresh when it
/// is shown again or when the time it counts to is set anew.
void Inspector::ReadCountdown(Countdown& countdown, std::int64_t drawnAt) {
  if (!countdown.node) {
    // A new launch draws it anew.
    countdown.node = _game.TryFind(countdown.path);
    countdown.uncompared = kReadingsOnShow;
  }
  const Node* node = countdown.node.Get();
  if (!node || !node->IsActive()) {
    countdown.uncompared = kReadingsOnShow;
    return;
  }
  const PlayData& record = PlayerRecord();
  using enum Countdown::Form;
  const std::int64_t due = countdown.form == kFreePoints     ? record._freeCoinDelay
                           : countdown.form == kDoublePoints ? record._doublePointTime
                           : countdown.form == kLetters      ? record._userHolidayEvent.endTick
                                                             : RemoteConfig()._eventEnd.Ticks();
  const std::string& text = node->Get<UILabel>()->Text();
  // The label may have been drawn in the frame that set the time anew, before or after it: neither of the next two
  // readings can be compared with the last.
  if (due != countdown.due) countdown.uncompared = std::max(countdown.uncompared, 2);
  countdown.due = due;
  // Drawn within a second of being shown in the lobby, where the countdowns run.
  const bool isBlank = std::ranges::none_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  ExpectBrief(countdown.blank, isBlank && StageManager::Instance()->_gameStatus == GAME_STATUS::LOBBY, kUndrawnFrames);
  if (text == countdown.text || isBlank) return;
  const std::int64_t left = SecondsLeft(countdown.form, text);
  const RemoteSettings& config = RemoteConfig();
  // The card event's badge counts to the end of the configured window, which need not be one that contains the clock.
  const std::int64_t interval =
      countdown.form == kFreePoints     ? config._freePointTime * kMinute
      : countdown.form == kDoublePoints ? kDay
      : countdown.form == kLetters
          ? (record._userHolidayEvent.endTick - record._userHolidayEvent.startTick) / TimeSpan::FromSeconds(1).Ticks()
          : std::numeric_limits<std::int64_t>::max();
  if (left > interval) {
    throw HarnessError(fmt::format("the countdown \"{}\" at {} reads {} s, more than its interval of {} s", text,
                                   countdown.path, left, interval));
  }
  if (left > countdown.left && drawnAt >= countdown.clock && countdown.uncompared == 0) {
    throw HarnessError(
        fmt::format("the countdown at {} counts up from \"{}\", drawn at {}, to \"{}\", drawn at {}, "
                    "while the clock runs forward and the time it counts to stays {}",
                    countdown.path, countdown.text, DateTime(countdown.clock).ToString(), text,
                    DateTime(drawnAt).ToString(), DateTime(due).ToString()));
  }
  countdown.text = text;
  countdown.left = left;
  countdown.clock = drawnAt;
  countdown.uncompared = std::max(countdown.uncompared - 1, 0);
}

void Inspector::CountScreens() {
  const int popups = UIPopupBase::PopupCount();
  const std::string popup = _game.TopPopup(), sheet = TopSheet();
  if (popups > _lastPopupCount || (popups == _lastPopupCount && popup != _lastPopup)) {
    _journal.Reach("popups", popup.substr(popup.starts_with("ui_popup_") ? std::size("ui_popup") : 0));
  }
  if (!sheet.empty() && sheet != _lastSheet) _journal.Reach("sheets", sheet);
  _lastPopupCount = popups;
  _lastPopup = popup;
  _lastSheet = sheet;
}

void Inspector::Examine() {
  const StageManager* stage = StageManager::Existing();
  if (!stage) return;
  if (SecurePrefs::HasKey(GameManager::kUnreadableRecordKey)) throw HarnessError("the stored record was unreadable");
  if (!CPlayerData(PlayerRecord()).IsInRange()) {
    throw HarnessError("the record is out of range: " + CPlayerData(PlayerRecord()).ToJson());
  }
  if (CardManager::Instance()->_isInGame && stage->_canGameSave) TablePlayer::CheckBoard();
}

void Inspector::ExamineStoredDeal() {
  const bool isStored = SecurePrefs::HasKey(GameSaveData::_saveFileName);
  if (isStored && !GameSaveData::LoadGamePlayData()) throw HarnessError("the stored deal was unreadable");
}

bool Inspector::IsLobbyAtRest() const {
  return TakesInput(GAME_STATUS::LOBBY) && GameManager::Instance()->CAN_SCROLL_DRAG &&
         CardManager::Instance()->_wholeCardList.empty() && !IngameUIController::Instance()->_isLevelUpPointProc &&
         _game.CanTap("StartCheck") && _game.CanTap("BottomPanel/Shop");
}

bool Inspector::IsTableReady() { return TakesInput(GAME_STATUS::PLAY) && CardManager::Instance()->IsFree(); }

std::string Inspector::Situation() const {
  const StageManager* stage = _game.HasQuit() ? nullptr : StageManager::Existing();
  if (!stage) return "not on the stage";
  const GameManager& game = *GameManager::Instance();
  return fmt::format(
      "status {}, popup \"{}\", sheet \"{}\", CAN_CLICK {}, CAN_ESC {}, CAN_SCROLL_DRAG {}, overlay {}, paused {}, "
      "time scale {}, {} cards, transfer {}, clock {}",
      ToInt(stage->_gameStatus), _game.TopPopup(), TopSheet(), game.CAN_CLICK, game.CAN_ESC, game.CAN_SCROLL_DRAG,
      game._isOnLoading, stage->_isPause, Time::Scale(), CardManager::Instance()->_wholeCardList.size(),
      IngameUIController::Instance()->_isLevelUpPointProc, GameManager::GetLocalTime().ToString());
}

}  // namespace km::soak
