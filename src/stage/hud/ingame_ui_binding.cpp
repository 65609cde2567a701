/*
 * Connects the interface controller to the scene: handler names for the buttons, and pointers to
 * the nodes and widgets that its other methods switch and fill. IngameUIInit finds the root first,
 * as the Bind methods look up their paths from it, and only then sets the starting state through
 * the pointers they stored. Each Bind method covers one area of the screen, though some of its
 * nodes lie under another area's panel. The paths must match the names in the scene's tree.
 */
#include "core/data/localized_labels.h"
#include "engine/motion/animation.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_type.h"
#include "popups/open_popup.h"
#include "popups/settings/ui_popup_cheat.h"
#include "stage/ingame_ui_controller.h"
#include "widgets/particle_system.h"
#include "widgets/ui_label.h"
#include "widgets/ui_slider.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

// Ties each handler name to a method, so renaming a method here leaves the name as it was, while
// changing the string breaks the link to whatever uses it.
const auto kType = ComponentType<IngameUIController>("IngameUIController")
                       .Handler("ClickHelp", &IngameUIController::ClickHelp)
                       .Handler("OnClickConfig", &IngameUIController::OnClickConfig)
                       .Handler("OnClickGemPass", &IngameUIController::OnClickGemPass)
                       .Handler("ClickEventResume", &IngameUIController::ClickEventResume)
                       .Handler("ClickBgm", &IngameUIController::ClickBgm)
                       .Handler("ClickEffect", &IngameUIController::ClickEffect)
                       .Handler("ClickBonusBalloon", &IngameUIController::ClickBonusBalloon)
                       // A developer's build shows the lobby's button for it, which players never see.
                       .Handler("OpenCheat", [] { OpenPopup<UIPopupCheat>("ui_popup_cheat", {}); });

}  // namespace

void IngameUIController::IngameUIInit() {
  // Has to come before the Bind calls, which all start from this node.
  _uiRootTr = Scenes::Root().Child("UI Root");
  _uiRoots = _uiRootTr->Get<UIRoot>();
  // The ray and burst effects use this camera to turn interface positions into viewport positions.
  _uiCamera = _uiRootTr->Child<Camera>("Camera");
  _colorPaper = Scenes::Root().Child<ParticleSystem>("colorPaper");
  BindTopBar();
  BindTableControls();
  BindLobby();
  BindEventControls();
  BindVillage();
  BindResultWidgets();

  _uiRootTr->Child("VillagePanel/Cheat")->SetActive(false);
  // From here on the calls use the pointers bound above, so a new widget that they touch must be
  // bound before this point.
  SwitchAutoCompleteBtn(false);
  RefreshGemPassInfo();
  InitScore();
  InitTime();
  // Starts in the lobby's state: the controls of a deal are off, along with score and time, and
  // the next call turns the lobby's own buttons on.
  SwitchGameButtons(false, true);
  SwitchBottomButtons(true);
  RefreshAllItem();
  SetAdsPointFreeLabel();
  RandomMoreGame();
  RefreshVideoSkipOwn();
}

void IngameUIController::BindTopBar() {
  // Stored in the member as well because flying points are placed under this panel when they
  // awake.
  const Node* bar = _topInfoPanelTr = _uiRootTr->Child("TopInfoPanel");
  _pauseObj = bar->Child("Pause");
  _helpObj = bar->Child("help");
  _configObj = bar->Child("Config");
  _pointObj = bar->Child("Score");
  // The label sits on the "Score" node itself, so the same path serves for the node and for its
  // label. "Rate" and "EventTitle" below work the same way.
  _scoreLabel = bar->Child<UILabel>("Score");
  _pointSpr = bar->Child<UISprite>("Score/Icon");
  _pointDoubleSpr = bar->Child<UISprite>("Score/Double");
  _timeObj = bar->Child("Time");
  _timeLabel = bar->Child<UILabel>("Time/Value");
  _bestScoreObj = bar->Child("BestScore");
  _bestScoreLabel = bar->Child<UILabel>("BestScore/Value");
  _doublePointTimeObj = bar->Child("DoubleTime");
  _doubleTimeLabel = bar->Child<UILabel>("DoubleTime/Label");
  _noAdsObj = bar->Child("NoAds");
  _noAdsOwnBg = bar->Child<UISprite>("NoAds/Sprite");
  _noAdsOwn = bar->Child<UILabel>("NoAds/Label");
}

void IngameUIController::BindTableControls() {
  const Node* table = _cardPanel = _uiRootTr->Child("CardPanel");
  _magicBgTr = table->Child("MagicBgPanel");
  MagicBg = table->Child<UISprite>("MagicBgPanel/Sprite");
  // Only its height matters: TopLimitY returns the world y of this node.
  _topLimitTr = table->Child("Back/TopLimit");
  _villageBackTr = table->Child("Back/SnowTr");
  _winningStreakReplace = table->Child<ReplaceWordForLanguage>("WinningStreakObj/WinningStreak/Label");

  // The boosters and the other controls of a deal lie under the village's panel, not under the
  // card panel.
  const Node* controls = _uiRootTr->Child("VillagePanel/Object");
  // The four boosters have the same structure, so one function fills all of them. A booster's node
  // must have the children "Label" and "subject".
  const auto booster = [controls](std::string_view name) {
    Node* node = controls->Child(name);
    return BoosterButton{node, node->Child<UILabel>("Label"), node->Child<UILabel>("subject")};
  };
  _hint = booster("Hint");
  _undo = booster("Undo");
  _shuffle = booster("Shuffle");
  _magic = booster("Magic");
  _autoCompleteObj = controls->Child("AutoComplete");
  _missionObj = controls->Child("Mission");
  _gameKind = controls->Child("GameMode");
  _gameKindLabel = controls->Child<UILabel>("GameMode/subject");
  _noMoreLabel = controls->Child<UILabel>("NoMoreHint/Label");
}

void IngameUIController::BindLobby() {
  _tapToPlay = _uiRootTr->Child("CenterPanel/TapToPlay");
  _gemPassObj = _uiRootTr->Child("CenterPanel/GemPassObj");
  // The gem pass widgets are looked up from `_gemPassObj`, so that line must stay above them.
  _gemSlider = _gemPassObj->Child<UISlider>("GemPass/Gauge/Back");
  _gemGaugeLabel = _gemPassObj->Child<UILabel>("GemPass/Gauge/Back/Label");
  _gemLevellabel = _gemPassObj->Child<UILabel>("GemPass/Gauge/LevelBg/Level");

  _eventObj = _uiRootTr->Child("VillagePanel/Object/Event");
  _eventTimeLabel = _eventObj->Child<UILabel>("Back/Front/Label");
  _springEventObj = _uiRootTr->Child("VillagePanel/Object/SpringEvent");
  _springEventTimeLabel = _springEventObj->Child<UILabel>("Label");

  const Node* bar = _uiRootTr->Child("BottomPanel");
  _fbLikeObj = bar->Child("FbLike");
  _rankingObj = bar->Child("Ranking");
  _shopObj = bar->Child("Shop");
  _rateObj = bar->Child("Rate");
  _rateSpr = bar->Child<UISprite>("Rate");

  _adsPointObj = bar->Child("AdsPoint");
  // The animation is on the button's own node, while the collider and the icon share its child
  // "Sprite".
  _adsPointAni = _adsPointObj->Get<Animation>();
  _adsPointButton = _adsPointObj->Child<BoxCollider>("Sprite");
  _adsPointIcon = _adsPointObj->Child<UISprite>("Sprite");
  // Two separate covers: BlockAdsPoint switches "DontClick" and CheckFreeCoinTime switches "Lock".
  // The button opens only when both are off.
  _adsPointDontClick = _adsPointObj->Child("DontClick");
  _adsPointLock = _adsPointObj->Child("Lock");
  _adsPointLockLabel = _adsPointObj->Child<UILabel>("Lock/Label");
  _adsPointLabel = _adsPointObj->Child<UILabel>("Icon/Label");
  _adsPointFreeLabel = _adsPointObj->Child<UILabel>("Free");
}

void IngameUIController::BindEventControls() {
  const Node* controls = _uiRootTr->Child("EventBackPanel");
  _eventPause = controls->Child("EventPause");
  _eventHintObj = controls->Child("EventHint");
  _eventHintLabel = controls->Child<UILabel>("EventHint/Label");
  _eventTitleObj = controls->Child("EventTitle");
  _eventTitleLabel = controls->Child<UILabel>("EventTitle");
  // The pause popup has a panel of its own, so SwitchEventControls(false) does not close it.
  _eventPausePopup = _uiRootTr->Child("EventPausePanel/popup");
  // The two sprites show whether music and effects are on; CheckEventSound refreshes them.
  _eventBgmSprite = _eventPausePopup->Child<UISprite>("Bgm");
  _eventEffectSprite = _eventPausePopup->Child<UISprite>("Eff");
}

void IngameUIController::BindVillage() {
  _villageTr = _uiRootTr->Child("VillagePanel");
  _villagePanel = _villageTr->Get<UIPanel>();
  // Parent of the scroll view and the arrows, which are looked up from it below.
  _villageObj = _villageTr->Child("Object");
  _villageScrollViewTr = _villageObj->Child("ScrollView");
  _villageScrollViewPanel = _villageObj->Child<UIPanel>("ScrollView/Scroll View");
  _leftArrowObj = _villageObj->Child("Left");
  _rightArrowObj = _villageObj->Child("Right");
  // The outer node takes the lane's x position, while the animation and the collider are on its
  // child "Balloon". That way one set of clips serves in every lane.
  _bonusBalloonTr = _villageTr->Child("BonusBalloon");
  _bonusBalloonAni = _bonusBalloonTr->Child<Animation>("Balloon");
  _balloonBtnClick = _bonusBalloonTr->Child<BoxCollider>("Balloon");
}

}  // namespace km
