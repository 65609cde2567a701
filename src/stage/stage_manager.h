#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "core/game_types.h"
#include "core/singleton.h"

namespace km {

class Camera;
struct GameSaveData;
class UISprite;
class UITexture;

/// The controller of the main scene. It owns the game status, the clock and the points of the deal in progress, pause
/// and focus handling, and the lobby's countdowns and buttons.
class StageManager : public SingletonBase<StageManager> {
 public:
  /// Values of `_isShareClick`.
  static constexpr int kShareOpened = 1;
  static constexpr int kShareReturned = 2;

  /// Ends whatever the stage has under way, for a player record that replaces the one it was built from: a transfer
  /// would go on pouring into the new village. Only the popups go on, and the stage must be loaded again.
  static void StopForReplacedRecord();

  GAME_STATUS _gameStatus = GAME_STATUS::PREPLAY;
  /// The status at the end of the previous frame.
  GAME_STATUS _preGameStatus = GAME_STATUS::NONE;

  // The deal in progress.
  GAME_KIND _gameKind = GAME_KIND::ONE;
  float _gameTime = 0;  ///< seconds
  int _point = 0;
  /// The snapshot that the stage started with, or an empty one.
  std::unique_ptr<GameSaveData> _gameSaveData;
  bool _canGameSave = false;
  bool _gameGiveUp = false;
  bool _isPause = false;
  bool _isGameOver = false;

  bool _onFocus = true;
  int _isShareClick = 0;
  bool _screenShotComplete = false;
  /// The free points have a due time, which the countdown watches.
  bool _isCoinTimeCheck = false;
  /// The free-point button shows its lock; it then refuses a tap too.
  bool _isCoinLocked = false;

  // The targets of the daily missions at the player's mission level.
  int _missionPoint = 0;
  int _missionContinueWin = 0;
  int _missionTimeAttack = 0;  ///< minutes
  int _missionWinsInARow = 0;

  Ref<Camera> _mainCamera, _particleCamera, _shareCamera, _shareCamera2;

  StageManager();
  ~StageManager() override;

  void SetGameStatus(GAME_STATUS status) {
    _gameStatus = status;
    ++_statusChanges;
  }

  /// Sets the status of a screen that lies over the stage, and notes what it found there.
  HeldGameStatus HoldGameStatus(GAME_STATUS status);
  /// Puts back what the hold found, as if it had never set its own status, unless another screen has set one since,
  /// as the event's lobby does when it opens beneath a popup: that status stays. A hold opened over this one and still
  /// open then gives back, at its own close, what this one found. True when given back.
  bool GiveGameStatusBack(const HeldGameStatus& held);
  void SetLevelData();
  void LoadAgeObj(bool checkUpdate);
  /// Greets the player in the lobby: with the news of ages that a release has added, or else with the daily popups.
  void ShowLobbyNotices();

  // The deal.
  void GameStart();
  void SetStartTime(float seconds) { _gameTime = seconds; }
  void SetGameGiveUp(bool giveUp) { _gameGiveUp = giveUp; }
  void CanSaveGame(bool canSave) { _canGameSave = canSave; }
  /// Stores the deal that the table holds, if it may be stored, for the next start to rebuild. Flushes unless held.
  void StoreDeal();
  /// Adds to the points, which never fall below 0 this way.
  void SetScore(int delta);
  /// A move's points, which a deal no longer in game does not take: a card that was still in flight when the player
  /// left lands after its points were owed, kept or dropped.
  void ScoreMove(int delta);
  // These two replace the points.
  void SetUndoScore(int value) { ShowPoints(value); }
  void SetBonusPoint(int value) { ShowPoints(value); }

  // Ending a deal with a jolt (effects/camera_shake.cpp).
  /// Shakes the camera and opens the result, once until `Continue`.
  void GameOver();
  void Continue() { _isGameOver = false; }
  /// `amount` is in world units, and `decreaseFactor` speeds the time up. A `dontStop` shake refuses those after it.
  void MainCameraShaking(float seconds, float amount, float decreaseFactor, bool dontStop);

  // Pausing. The two closers fit the back key's close stack.
  /// Something other than the player holds the deal: its start waits for an interstitial, or an ad has the screen.
  /// Nothing pauses the deal then, and its clock stands.
  bool IsDealHeld() const;
  void SetPause(bool on);
  void SetEventPause(bool on);
  void ClosePause(bool) { SetPause(false); }
  void CloseEventPause(bool) { SetEventPause(false); }

  // Countdowns (lobby/stage_countdowns.cpp).
  /// Locks the free-point button and starts its countdown, or unlocks it, as the record says.
  void CheckFreeCoinCharge();
  void LockFreeCoin(bool locked);
  void SetEventTimeCheck(bool run) { _isEventTimeCheck = run; }
  /// Starts the card event's countdown, which its badge and the event lobby show, unless one runs. It draws at the next
  /// frame of the lobby.
  void StartEventTime();
  void SetDoublePointTimeCheck(bool run) { _isDoubleTimeCheck = run; }
  void SetGemPassEndTime(std::int64_t ticks) { _gemPassEndTime = ticks; }
  /// Shows the letter event's badge, and starts its countdown unless one runs.
  void StartSpringEventTime();

  // Buttons and offers (lobby/stage_buttons.cpp).
  void ClickPause();
  void ClickEventPause();
  /// The missions button.
  void ClickFacebook();
  /// The more-games button.
  void ClickReview();
  void ClickRanking();
  void ClickAchieve();
  void ClickShop();
  void OnClickHolidayEvent();
  /// Offers the change to draw one, if the deal in progress is draw three.
  void OpenClickGameMode();
  void ClickGameMode();
  /// Whether the double-points offer is due. Asking starts its count anew.
  bool DoublePointCheck();
  void DoubleCoinAction(bool);
  /// Asks for a rating when that is due.
  void CheckReview();
  /// Only thanks the player for a like; it pays nothing.
  static Routine FacebookLikeReward();

  // Free points for a video (lobby/stage_free_points.cpp).
  void ClickAdsPoint();
  void OkAdsPoint(bool useSkipVideo);

  // Sharing a result (lobby/stage_share.cpp).
  void ClickShare();
  /// Whether a share would be rewarded now.
  bool CheckShareCoin() const;
  void InitShareClick() { _isShareClick = 0; }
  void SwitchShareCamera(bool value);
  /// Takes the share picture; `_screenShotComplete` tells when it is there.
  void CaptureScreen();

  void OnApplicationFocus(bool focus) override;

 private:
  static constexpr const char* kLetterBoardPopup = "ui_popup_holidayevent";

  void Update() override;
  void StageInit();
  void RestoreDeal();
  void OpenLobby();
  void AfterOwedPoints();
  /// The notices of the lobby, and the note that the player has heard of every age.
  void GreetInLobby();
  void RunDealClock();
  void ShowPoints(int value);
  void Freeze(bool frozen);
  void OnFocusLost();
  void OnFocusRegained();
  Routine CamShake(float seconds, float amount, float decreaseFactor);

  /// True at most once a second for each `lastRedraw`, which it then moves on.
  bool IsRedrawDue(float& lastRedraw) const;
  void RunCountdowns();
  void CoinTime();
  void EventTime();
  void DoublePointTime();
  void GemPassTime();
  Routine WaitAllPopupOff();
  Routine SpringEventTimeProc();

  bool CanTakeFreePoints() const;
  /// Makes the free points owed and starts the wait for the next ones, for the caller's save. Gives the points.
  int OweFreePoints();
  void GrantFreePoints();
  void ShowFreePoints(int points);
  void ClickAdsPointOk();
  void AdsPointProcAction(bool);
  void DailyMissionUpdate();

  Routine ClickShareProc();
  Routine RenderToTexture();
  Routine ShareCoinProc();
  void ShareRewardOk();

  /// Scaled seconds since launch, at the start of this frame.
  float _timeTime = 0;
  /// Seconds gathered towards the next tick of the deal clock.
  float _timeCheckFs = 0;

  bool _isEventTimeCheck = false, _isDoubleTimeCheck = false;
  /// `_timeTime` at the last redraw of each countdown.
  float _coinFs = -1, _eventFs = -1, _doublePointFs = -1, _gemPassFs = -1;
  std::int64_t _gemPassEndTime = 0;
  /// Free points that a ticket bought and made owed, not yet shown.
  int _freePointsBought = 0;
  RoutineHandle _springEventTimeCheckProc;
  /// Takes the share picture and opens the sheet, which then covers the screen.
  RoutineHandle _shareProc;

  RoutineHandle _camShake;
  Vec3 _cameraRest{0};
  bool _dontStopShake = false;

  Ref<UITexture> _screenShot;
  Ref<UISprite> _directSpr;

  int _statusChanges = 0;
  /// What holds that closed beneath a later one found, by the count of changes that each set: the hold above that
  /// found such a status gives back what the one beneath found.
  std::map<int, std::pair<GAME_STATUS, int>> _foundBeneath;
};

}  // namespace km
