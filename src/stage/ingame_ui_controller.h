#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "stage/hud/balloon_reward.h"
#include "stage/result/result_bonus.h"

namespace km {

class Animation;
class BoxCollider;
class CAge;
class Camera;
class CObject;
class EarlyWidgets;
class FireWorksSoundManager;
class ParticleSystem;
class ReplaceWordForLanguage;
class ResultWidgets;
class UILabel;
class UIPanel;
class UIRoot;
class UISlider;
class UISprite;
class UITexture;
class UIWidget;
enum class NOADS_CALL_PLACE;
struct BonusLine;
struct DoublingButton;

/// Owns the widgets of the main scene: everything else changes the interface through its operations. The play HUD, the
/// lobby and the bonus balloon are in hud/; the result screen, the point transfer and the ways out of a deal in
/// result/.
class IngameUIController : public SingletonBase<IngameUIController> {
 public:
  /// Binds the widgets and sets their first state.
  void IngameUIInit();

  // Labels and counters (hud/ingame_ui_labels.cpp).
  void SetHint();
  void SetUndo();
  void SetShuffle();
  void SetMagic();
  void RefreshAllItem();
  void SetScore(int points);
  void ShowTime(int seconds);
  /// Shows the time, and lets the bonus balloon rise when it is due.
  void SetTime(int seconds);
  /// Also decides whether this deal's points count double.
  void InitScore();
  void InitTime();
  void SetEventTime(std::string_view text);
  void SetSpringEventTime(std::string_view text);
  void SetDoublePointItme(std::string_view text);
  void SetFreeCoinDelay(std::string_view text);
  void SetEventTitle(std::string_view text);
  void RefreshFreePointLabel();
  void SetAdsPointFreeLabel();
  void RefreshVideoSkipOwn();
  void RefreshGemPassInfo();
  void CheckBtnColor();
  void RandomMoreGame();
  void ShowNoMoreHint();
  void StopNoMoreHint();

  // Showing and hiding (hud/ingame_ui_groups.cpp).
  /// The play HUD; with `withPoint` also the score and the clock.
  void SwitchGameButtons(bool value, bool withPoint);
  /// The lobby's bar, with the settings and no-ads buttons.
  void SwitchBottomButtons(bool value);
  void OffBottomButtonsForEvent();
  void SwitchNoads(bool value);
  void SwitchBestScore(bool value);
  void OffAdsPointButton();
  void CheckFreeCoinTime(bool locked);
  void OnRewardAdLoadComplete(bool);
  void SwitchLobbyUI(bool value) { _tapToPlay->SetActive(value); }
  void SwitchAutoCompleteBtn(bool value) { _autoCompleteObj->SetActive(value); }
  void SwitchEventIcon(bool value) { _eventObj->SetActive(value); }
  void SwitchSpringEventIcon(bool value) { _springEventObj->SetActive(value); }
  void SwitchDoublePoint(bool value) { _doublePointTimeObj->SetActive(value); }
  void SwitchPointObj(bool value) { _pointObj->SetActive(value); }
  void SwitchTimeObj(bool value) { _timeObj->SetActive(value); }
  void SwitchLeftArrow(bool value) { _leftArrowObj->SetActive(value); }
  void SwitchRightArrow(bool value) { _rightArrowObj->SetActive(value); }
  void SwitchEventPauseBtn(bool value) { _eventPause->SetActive(value); }
  void SwitchEventTitleObj(bool value) { _eventTitleObj->SetActive(value); }
  void SwitchGemPassObj(bool value) { _gemPassObj->SetActive(value); }
  void SwitchEventPausePopup(bool value);
  void OffBestScore() { _bestScoreObj->SetActive(false); }
  void OffMissionIcon() { _missionObj->SetActive(false); }
  void OffEventHint() { _eventHintObj->SetActive(false); }
  void SetGameModeInfo() { _gameKind->SetActive(false); }

  // The village's place (hud/ingame_ui_groups.cpp).
  void SetVillagePos();
  void SetVillageScrollHeightSize();
  /// Draws the village strip at a panel depth: over the popup `above`, or back in its place without one.
  void TopInfoPanelParentChange(Node* above, int depth);
  /// The world y above which no card can be dragged.
  float TopLimitY() const;

  // Buttons (hud/ingame_ui_buttons.cpp).
  void ClickHelp();
  void OnClickConfig();
  void OnClickGemPass();
  void ClickEventResume();
  void ClickBgm();
  void ClickEffect();
  void CheckEventSound();
  /// For developers: takes over the enciphered player record in kTestRecordFile, if the assets hold one.
  static void LoadLocalData();
  static constexpr const char* kTestRecordFile = "test_userinfo.dat";

  // The bonus balloon (hud/ingame_ui_balloon.cpp).
  /// A time of 0 stands for the configured delay.
  void SetBalloonOn(bool value, float time);
  void ClickBonusBalloon();
  /// Takes the balloon out of the sky at once.
  void StopBonusBalloon();

  static constexpr int kVillageScrollDepth = 19;

  bool _isPointDouble = false;    ///< the double-point period ran when the score was reset
  bool isMarlquay = false;        ///< which game the more-games button shows
  bool _isBalloonOn = false;      ///< the balloon has risen in this deal
  bool _isBalloonOnTime = false;  ///< its reward waits for a video, and the deal clock with it
  float _balloonTime = 0;         ///< the second of the deal clock at which it rises next

  Ref<Node> _uiRootTr, _cardPanel, _topInfoPanelTr, _villageTr, _villageObj, _villageBackTr, _bestScoreObj, _magicBgTr;
  Ref<UIRoot> _uiRoots;
  Ref<Camera> _uiCamera;
  Ref<UISprite> MagicBg;
  Ref<ParticleSystem> _colorPaper;
  Ref<ReplaceWordForLanguage> _winningStreakReplace;

  // The result screen (result/result_sequence.cpp).
  /// Hides the village and starts the celebration.
  void YouWin();
  void EndCelebration();
  /// Stores all that the deal just won earns, in one save: the streak, the gems, the missions, the best score and
  /// the total owed to the village, twice over for the owner of no-ads, who has it doubled unasked. The deal's end
  /// calls it, in the save that forgets the deal.
  void BookWin();
  /// Counts the booked win's bonuses up and offers to pour the total.
  void OpenResult();
  int GetTimeBonus() const;
  /// The factor by which the streak raises a total.
  float GetWinningStreakPercent() const;
  void ClickResultPointOk();
  Routine CaptureScreen();

  // The result's offers (result/result_offers.cpp).
  void ClickDouble();
  void ClickVideoSkipDouble();
  /// Pours the stage's points as the reward for sharing.
  Routine ShareCoinProc();
  /// The reward on the share button, which shows only while it can be earned.
  void SetShareIcon(bool value);
  void OpenNoAds(NOADS_CALL_PLACE where);

  // Daily missions (result/mission_progress.cpp).
  /// Counts a won deal with that total and that many seconds.
  void RefreshDailyMissionValue(int point, float time);
  /// Counts points that were poured without a win. False when no mission wants them.
  bool RefreshDailyPointMission(int point);
  /// Marks the missions that are done, and shows their number.
  void RefreshDailyMissionValue();

  // Pouring points into the village (result/point_transfer.cpp).
  using Action = std::function<void(bool)>;
  /// The transfer. `isBonusBtn` marks the result's doubling; the lobby's free points are never doubled.
  Routine LevelupPointProc(int point, bool isBonusBtn, bool isResult, bool isLobbyAdsPoint);
  /// Clears the screen, pours the stage's points outside a result, restores the screen and calls `action`.
  Routine EarlyPointProc(Action action, bool isResult, bool isLobbyAdsPoint);
  /// Goes on to the next age after such a transfer has finished one.
  Routine EarlyPointAgeCompletePorc();
  /// Brightens the tile after a transfer. True when that finished the age, whose successor then takes over.
  bool MoveOnFromFinishedAge();
  void UpdateAgeInfo() { StartRoutine(AfterUpdateAgeProc()); }
  void AfterUpdateAge() { UpdateAgeInfo(); }
  /// Scrolls to the player's age after a release has opened it.
  void AutoMoveNextNewAge() { StartRoutine(AutoMoveNextNewAgeProc()); }
  void GiveupPoint(int point);
  /// Makes points owed that an early transfer is to pour, as it will pour them, and counts them towards the daily
  /// points: so they count once, whether they are poured now or at a later start. Callers save the record.
  void OweEarlyPoints(int point, bool isLobbyAdsPoint);
  /// Pours what an earlier run left owed, through the early transfer, and then calls `then`.
  void PourOwedPoints(Action then);
  void EarlyEndGame(const Action& action);
  void EalryUpdateItem(const Action& action) { EarlyEndGame(action); }
  void ClickEalryPointOk();
  void ClickEalryAgeCompleteOk() { _isEalryAgeClearOk = true; }
  void SetBuildCompleteClick() { _isBuildCompleteClick = true; }
  void SetBuildStructureComplete() { _isBuildStructureComplete = true; }
  void SetFlyingPointEnd() { _isFlyingPointEnd = true; }

  // Notices over the village (result/result_binding.cpp).
  void SwitchGoodjob(bool value);
  void SetBuildCompleteText(std::string_view text);
  void SwitchAgeClear(bool value, std::string_view ageName);
  /// Hands back the rays held so far, and holds these.
  void SetGodsRay(std::vector<Ref<CObject>> rays);
  void OffGodsRay() { SetGodsRay({}); }

  // Leaving a deal (result/leaving.cpp). The operations that ignore their flag serve as an `Action`.
  void SwitchPausePopup(bool value);
  /// For a new deal, and for the lobby. `isInit` ends the winning streak.
  void ClickNewGameWiningStreak(bool isInit);
  void ClickDoneWiningStreakYes(bool isInit);
  /// These three pour the deal's points first.
  void NewGameAction(bool) { PourAndThen(&IngameUIController::ClickNewGameAction); }
  void DoneAction(bool) { PourAndThen(&IngameUIController::ClickDoneAction); }
  void RetryAction(bool) { PourAndThen(&IngameUIController::ClickRetryAction); }
  void ClickNewGameAction(bool);
  void ClickDoneAction(bool);
  void ClickRetryAction(bool);
  /// Doubles the deal's points, in the save that stores what paid for it. Those of a deal that has been left are owed
  /// already, and so are the ones that double them; a deal still played stores its raised score, which its end owes.
  void DoubleDealPoints();
  /// Pours the deal's points and deals again, after a change of the draw mode.
  void StartEarlyPointProc();
  void StartNewGameCardChangeAction(bool) { ClickNewGameAction(true); }
  void ClickNewGameResult() { StartRoutine(RePositionCardPanel()); }
  void ClickDoneResult() { StartRoutine(RePositionCardPanelResult()); }
  void UpdateItem() { ClickDoneResult(); }
  void DailyMission() { ClickDoneResult(); }

  bool _isAgeClear = false;          ///< the last transfer finished the age, and the village has not moved on yet
  bool _isAgeClearShare = false;     ///< the share text speaks of that age
  bool _isLevelUpPointProc = false;  ///< a transfer runs
  Ref<UITexture> _youWinSpr;
  Ref<FireWorksSoundManager> _fireWorksSoundManager;

 private:
  /// A booster's button with its count and its caption.
  struct BoosterButton {
    Ref<Node> node;
    Ref<UILabel> count, subject;
  };

  void BindTopBar();
  void BindTableControls();
  void BindLobby();
  void BindEventControls();
  void BindVillage();
  void BindResultWidgets();

  void SwitchBoosters(bool value);
  void SwitchLobbyButtons(bool value);
  void SwitchEventControls(bool value);
  void BlockAdsPoint(bool blocked);
  void RefreshAdsPointButton();
  Routine NoMoreHintProc();

  void BonusBalloonOn();
  Routine BonusBalloonOnProc();
  void ClickBalloonAdYes(bool useVideoSkip);

  Routine ResultProc(bool pours, WonDeal deal);
  void PrepareResult(bool pours);
  void ShowResultPanel(bool pours, bool doubled);
  void ShowRunningTotal(int points);
  Routine CountResultProc(WonDeal deal, ResultBonus bonus);
  /// Brings the line in and adds its points to the total. `alongside` follows the count's progress.
  Routine BonusLineProc(BonusLine line, int points, std::function<void(float)> alongside);
  /// A count with its sound, which a tap on the background cuts short.
  Routine CountProc(float seconds, std::function<void(float)> show);
  Routine PourResultProc(int total);
  void ShowAgeCompleteButtons();
  static const std::string& AgeCompleteText();

  void PrepareDoubling();
  void SwitchResultBestLabel(bool value);
  void SwitchResultSecondBtns(bool value);
  void RefreshVideoSkipOwnLabel();
  void OkDoubleCoin(bool useVideoSkip);
  void TakeDoubling(DoublingButton& button);
  /// The doubling that the win owed is poured no more: the age has been finished.
  void DropOwedDoubling();
  Routine DoubleCoinProc();
  Routine PourRewardProc(int point, bool isBonusBtn);

  /// What an early transfer pours for the stage's `point`.
  int EarlyPointsOf(int point, bool isLobbyAdsPoint) const;
  Routine ConfirmEarlyPointsProc(int point, bool doubled);
  Routine FillProc(int point);
  /// The score falls from `point` to `left` while the open building gains `poured`.
  Routine FillPassProc(Ref<CAge> tile, int point, int left, int poured);
  void LaunchFlyingPoint(bool isLast);
  /// Waits for the tap on the finished building, and then for the tile's presentation of it.
  Routine CelebrateProc(Ref<CAge> tile, void (CAge::*present)());
  void ClearScreenForTransfer();
  void RestoreScreenAfterTransfer();
  Routine ConfirmEarlyAgeProc();
  Routine AfterUpdateAgeProc();
  Routine AutoMoveNextNewAgeProc();

  /// From 0, where the table and the village stand during play, to 1, under a result.
  void PoseSlide(float away);
  Routine SlideAwayProc();
  Routine SlideBackProc();
  static void FadeMusic(bool up);

  using FollowUp = void (IngameUIController::*)(bool);
  void OnPauseClosed(int choice);
  void ConfirmLeaving(bool quits);
  /// `isStored` when the leaving was stored already, in the save that spent a keeper to keep the streak.
  void LeaveDeal(FollowUp followUp, bool isStored);
  void StoreLeaving();
  void PourAndThen(FollowUp followUp);
  void ReturnToLobby();
  Routine CloseResultProc();
  Routine RePositionCardPanel();
  Routine RePositionCardPanelResult();

  // Where the table and the village stand during play (start) and under the result (end).
  static constexpr Vec3 _cardPanelStart{0, -100, 0}, _cardPanelEnd{0, -360, 0};
  static constexpr Vec3 _villagePanelStart{0, 0, 0};
  Vec3 _villagePanelEnd{0, -170, 0};
  Vec4 _scrollPanelStart{0, 0, 720, 410};
  static constexpr Vec4 _scrollPanelEnd{0, 0, 720, 520};
  static constexpr std::array<Vec3, 2> _buildingScale{Vec3(0.7f), Vec3(1)};

  // The top bar.
  Ref<Node> _pointObj, _timeObj, _pauseObj, _helpObj, _configObj, _noAdsObj, _doublePointTimeObj;
  Ref<UILabel> _scoreLabel, _timeLabel, _bestScoreLabel, _doubleTimeLabel, _noAdsOwn;
  Ref<UISprite> _pointSpr, _pointDoubleSpr, _noAdsOwnBg;

  // The table's controls.
  BoosterButton _hint, _undo, _shuffle, _magic;
  Ref<Node> _autoCompleteObj, _missionObj, _gameKind, _topLimitTr;
  Ref<UILabel> _gameKindLabel, _noMoreLabel;
  RoutineHandle _noMoreHintProc;

  // The lobby.
  Ref<Node> _tapToPlay, _fbLikeObj, _rankingObj, _shopObj, _rateObj, _eventObj, _springEventObj, _gemPassObj;
  Ref<UISprite> _rateSpr;
  Ref<UILabel> _eventTimeLabel, _springEventTimeLabel, _gemGaugeLabel, _gemLevellabel;
  Ref<UISlider> _gemSlider;
  Ref<Node> _adsPointObj, _adsPointDontClick, _adsPointLock;
  Ref<Animation> _adsPointAni;
  Ref<BoxCollider> _adsPointButton;
  Ref<UISprite> _adsPointIcon;
  Ref<UILabel> _adsPointLabel, _adsPointLockLabel, _adsPointFreeLabel;

  // The event game.
  Ref<Node> _eventPause, _eventPausePopup, _eventHintObj, _eventTitleObj;
  Ref<UILabel> _eventHintLabel, _eventTitleLabel;
  Ref<UISprite> _eventBgmSprite, _eventEffectSprite;

  // The village and its balloon.
  Ref<UIPanel> _villagePanel, _villageScrollViewPanel;
  Ref<Node> _villageScrollViewTr, _leftArrowObj, _rightArrowObj, _bonusBalloonTr;
  Ref<Animation> _bonusBalloonAni;
  Ref<BoxCollider> _balloonBtnClick;
  RoutineHandle _bonusBalloonProc;
  bool _isBalloonClick = false;
  std::optional<BalloonReward> _balloonPrizeBought;  ///< granted with the ticket that bought it, and not yet shown

  // The result and the transfer.
  Ref<ResultWidgets> _result;
  Ref<EarlyWidgets> _early;
  Ref<Node> _goodJob, _ageClearObj;
  Ref<UILabel> _buildCompletelabel, _ageClearName;
  std::vector<Ref<CObject>> _godsRay;
  /// The last result's total, which the doubling pours again.
  int _doublePoint = 0;
  /// The part of that doubling that the win's save owed already: the owner of no-ads has it poured unasked.
  int _doublingOwed = 0;
  /// A win that is booked and whose result has not opened yet.
  struct BookedWin {
    bool pours = false;
    WonDeal deal;
  };
  std::optional<BookedWin> _bookedWin;
  // What a transfer waits for.
  bool _isEalryPointOk = false, _isEalryAgeClearOk = false;
  bool _isBuildCompleteClick = false, _isBuildStructureComplete = false, _isFlyingPointEnd = false;
};

}  // namespace km
