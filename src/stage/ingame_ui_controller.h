#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/singleton.h"

namespace km {

class Animation;
class BoxCollider;
class Camera;
class ParticleSystem;
class ReplaceWordForLanguage;
class UILabel;
class UIPanel;
class UIRoot;
class UISlider;
class UISprite;
class UIWidget;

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

  // The result screen, the point transfer and the ways out of a deal (result/).
  void YouWin();
  void OpenResult();
  void SwitchPausePopup(bool value);
  Routine EarlyPointProc(std::function<void(bool)> action, bool isResult, bool isLobbyAdsPoint);
  Routine EarlyPointAgeCompletePorc();
  Routine ShareCoinProc();
  void AutoMoveNextNewAge();
  void SetShareIcon(bool value);
  void RefreshDailyMissionValue();

  bool _isAgeClear = false;
  bool _isAgeClearShare = false;
  bool _isLevelUpPointProc = false;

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
};

}  // namespace km
