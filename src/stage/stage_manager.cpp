/*
 * Drives the main scene by a status that Update acts on once a frame: the first frame builds the
 * stage, then either a stored deal is restored or the lobby opens, and later frames run the deal
 * clock, the countdowns or the result. Status changes are counted, which lets screens that overlap
 * give back what they found in whatever order they close. Losing the focus stores the deal, and
 * regaining it may pause the deal, show an ad or reward a share.
 */
#include "stage/stage_manager.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/message_popup_manager.h"
#include "core/record/owed_points.h"
#include "core/saturate.h"
#include "core/sound/sound_manager.h"
#include "core/ui/notices.h"
#include "core/ui/ui_popup_base.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"
#include "events/event_card_manager.h"
#include "events/pairs/event_progress.h"
#include "services/ads/admob_manager.h"
#include "services/ads/ads_manager.h"
#include "services/purchase/inapp_manager.h"
#include "services/social/social_manager.h"
#include "stage/ingame_ui_controller.h"
#include "stage/pos_manager.h"
#include "stage/village/ui_village.h"
#include "table/card_manager.h"
#include "table/save/game_save_data.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

// The tap named ClickGameMode goes to OpenClickGameMode, which makes the offer, and not to the
// method that shares its name.
const auto kType = ComponentType<StageManager>("StageManager")
                       .Handler("ClickPause", &StageManager::ClickPause)
                       .Handler("ClickEventPause", &StageManager::ClickEventPause)
                       .Handler("ClickFacebook", &StageManager::ClickFacebook)
                       .Handler("ClickReview", &StageManager::ClickReview)
                       .Handler("ClickRanking", &StageManager::ClickRanking)
                       .Handler("ClickAchieve", &StageManager::ClickAchieve)
                       .Handler("ClickShop", &StageManager::ClickShop)
                       .Handler("ClickAdsPoint", &StageManager::ClickAdsPoint)
                       .Handler("ClickShare", &StageManager::ClickShare)
                       .Handler("ClickGameMode", &StageManager::OpenClickGameMode)
                       .Handler("OnClickHolidayEvent", &StageManager::OnClickHolidayEvent);

Camera* FindCamera(std::string_view name) { return Scenes::Root().Child<Camera>(name); }

// Levels count from 1, so level 2 reads `destparam2`. A level outside 1 to 4 gives 0.
int MissionTarget(const ExportMissionProperty& row, int level) {
  const std::array targets{row.destparam1, row.destparam2, row.destparam3, row.destparam4};
  return level >= 1 && level <= std::ssize(targets) ? targets[level - 1] : 0;
}

}  // namespace

// Defined here and not in the header, where GameSaveData is only declared: the unique_ptr needs
// the complete type to destroy it.
StageManager::StageManager() : _gameSaveData(std::make_unique<GameSaveData>()) {}
StageManager::~StageManager() = default;

void StageManager::Update() {
  _timeTime = Time::Now();
  switch (_gameStatus) {
    case GAME_STATUS::PREPLAY:
      StageInit();
      break;
    case GAME_STATUS::PLAY:
      RunDealClock();
      break;
    case GAME_STATUS::RESULT:
      // Saving goes off first, so that a loss of focus from here on cannot store the finished
      // deal. END is set after the result opens, so RESULT is acted on only once.
      CanSaveGame(false);
      IngameUIController::Instance()->OpenResult();
      SetGameStatus(GAME_STATUS::END);
      break;
    case GAME_STATUS::LOBBY:
      RunCountdowns();
      GemPassTime();
      break;
    case GAME_STATUS::SHOP:
    case GAME_STATUS::POPUP:
      RunCountdowns();
      break;
    default:
      break;
  }
  // Taken after the switch, so a frame that turned RESULT into END records END. A change made
  // between two updates shows as a difference until the end of the next one.
  _preGameStatus = _gameStatus;
}

void StageManager::StageInit() {
  GameManager& game = *GameManager::Instance();
  SocialManager::Instance()->SignIn();
  AdmobManager::Instance()->AdmobInit();
  MessagePopupManager::Instance()->AllClearCloseFunc();

  _mainCamera = FindCamera("MainCamera");
  _particleCamera = FindCamera("ParticleCamera");
  _shareCamera = FindCamera("ShareCam");
  _shareCamera2 = FindCamera("ShareCam2");
  _screenShot = Scenes::Root().Child<UITexture>("UI Root/SharePanel/ScreenShot");
  _directSpr = Scenes::Root().Child<UISprite>("UI Root/SharePanel/Direct");
  IngameUIController::Instance()->IngameUIInit();
  PosManager::Instance()->PosInit();
  // Leaves PREPLAY, so the next frame does not build the stage again. It comes before the deal or
  // the lobby is opened, so that a status set there is not overwritten.
  SetGameStatus(GAME_STATUS::LOBBY);
  // Drops the notes of closed holds that no later hold has picked up.
  _foundBeneath.clear();

  game.CheckSpringEventTime();
  InappManager::Instance()->InappInit();
  game._canAdmob = true;
  // A stage loaded again over a transfer, as after a cloud load, finds the back key closed.
  game.SetCanEsc(true);
  game.SetCanClick(true);
  game.SetCanScrollDrag(true);
  SetLevelData();
  LeaveLostBoard();

  std::optional<GameSaveData> snapshot = GameSaveData::LoadGamePlayData();
  LoadAgeObj(!snapshot);
  if (snapshot) {
    *_gameSaveData = std::move(*snapshot);
    // RestoreDeal reads `_gameSaveData`, so the snapshot has to be moved in first.
    RestoreDeal();
  } else {
    OpenLobby();
  }
  CheckFreeCoinCharge();
  SetGemPassEndTime(PlayerRecord()._userVipPass.GetCurrentWeekendEventData().endTicks);
}

void StageManager::StopForReplacedRecord() {
  // Checks the node itself and then each ancestor, so a component deep inside a popup counts as
  // part of it.
  const auto isInPopup = [](const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
      if (above->Get<UIPopupBase>()) return true;
    }
    return false;
  };
  const Node& root = Scenes::Root();
  for (int index = 0; index < root.ChildCount(); ++index) {
    const Node& top = *root.ChildAt(index);
    // Roots that outlive the scene are passed over with everything beneath them, so their routines
    // run on.
    if (Scenes::IsKept(top)) continue;
    for (Component* component : top.GetAllInChildren<Component>()) {
      if (!isInPopup(component->GetNode())) component->StopAllRoutines();
    }
  }
}

void StageManager::RestoreDeal() {
  IngameUIController& ui = *IngameUIController::Instance();
  const GameSaveData& saved = *_gameSaveData;
  ui.SwitchGemPassObj(false);
  ui.InitScore();
  ui.InitTime();
  ui.SetBalloonOn(saved._isBalloonOn, saved._balloonDelay);
  _gameKind = saved._gameKind;
  ui.SetGameModeInfo();
  // Replaces the points where SetScore would add to them.
  SetUndoScore(saved._score);
  _gameTime = saved._gameTime;
  ui.ShowTime(static_cast<int>(_gameTime));
  ui.RefreshDailyMissionValue();
  // The table is rebuilt last, when the kind, the points and the time of the deal are already in
  // place.
  CardManager::Instance()->LoadPreSavedGame();
}

void StageManager::OpenLobby() {
  CardManager& table = *CardManager::Instance();
  table.SwitchBackCardObjs(false);
  if (PlayerRecord()._winningStreakPoint > 1) table.SwitchWinningCount(true, true);
  IngameUIController::Instance()->SwitchGemPassObj(true);

  // What an earlier run earned and could not pour comes first, and the greeting after it.
  if (OwedToVillage().Get() > 0) {
    // The greeting then waits for the callback, which ignores its argument and so runs
    // AfterOwedPoints whatever the outcome.
    return IngameUIController::Instance()->PourOwedPoints(Bind([this](bool) { AfterOwedPoints(); }));
  }
  GreetInLobby();
}

void StageManager::AfterOwedPoints() {
  IngameUIController& ui = *IngameUIController::Instance();
  ui.SwitchPointObj(false);
  ui.SwitchGemPassObj(true);
  // When the UI moves on, the greeting is skipped, and with it the note of the known ages, so news
  // of added ages stays due for a later lobby.
  if (!ui.MoveOnFromFinishedAge()) GreetInLobby();
}

// The notices compare the recorded count with the current one, so the record may change only after
// them. With 5 recorded and 6 present the news shows once, then 6 is stored and the next lobby
// takes the ordinary notices.
void StageManager::GreetInLobby() {
  ShowLobbyNotices();
  PlayerRecord().SetAgeCount(GameManager::Instance()->_systeAgeCount);
  SavePlayerRecord();
}

void StageManager::ShowLobbyNotices() {
  GameManager& game = *GameManager::Instance();
  const int knownAges = PlayerRecord()._ageCount;
  // A recorded -1 is below any real count but must not pass for old knowledge: it takes the
  // ordinary notices, and GreetInLobby then stores the count.
  if (knownAges == -1 || knownAges >= game._systeAgeCount) return game.CheckNotice();

  game.CheckDoublePoint();
  game.CheckEventItme();
  ShowNotice("new_age_update", Bind([] { IngameUIController::Instance()->AutoMoveNextNewAge(); }));
}

void StageManager::LoadAgeObj(bool checkUpdate) { UIVillage::Instance()->Init(checkUpdate); }

void StageManager::SetLevelData() {
  PlayData& record = PlayerRecord();
  // MissionTarget gives 0 for level 0, so the level is raised before the targets are read.
  if (record._dailyMissionLevel == 0) {
    record._dailyMissionLevel = 1;
    SavePlayerRecord();
  }
  // In the order of DAILY_MISSION.
  const std::array targets{&_missionPoint, &_missionContinueWin, &_missionTimeAttack, &_missionWinsInARow};
  for (const ExportMissionProperty& row : DataManager::Instance()->GetMission()) {
    // The row's id picks the field and the level picks the column: id 2 at level 3 puts
    // `destparam3` into `_missionTimeAttack`. Rows with other ids are ignored, and a field without
    // a row keeps its value.
    if (row.id >= 0 && row.id < std::ssize(targets)) *targets[row.id] = MissionTarget(row, record._dailyMissionLevel);
  }
}

// Saving stays off until something else allows it. `_gameTime` is not reset here, since
// SetStartTime sets it, and `_point` is cleared without being drawn.
void StageManager::GameStart() {
  CanSaveGame(false);
  CardManager::Instance()->GameStart(false);
  _timeCheckFs = 0;
  _point = 0;
  SetGameStatus(GAME_STATUS::PLAY);
}

void StageManager::RunDealClock() {
  IngameUIController& ui = *IngameUIController::Instance();
  const CardManager& table = *CardManager::Instance();
  // The part of a second gathered so far is kept through a hold and counts on afterwards.
  if (_gameGiveUp || table._isCardShuffle || ui._isBalloonOnTime || IsDealHeld()) return;

  // Time gathers only once the player has made a move.
  if (table._moveCount > 0) _timeCheckFs += Time::Delta();
  // One second a frame at most: after a long frame the clock catches up without skipping a number.
  if (_timeCheckFs < 1) return;
  // Subtracting keeps the remainder: 1.02 leaves 0.02 for the next second, where a reset to 0
  // would make the clock run slow.
  _timeCheckFs -= 1;
  _gameTime += 1;
  ui.SetTime(static_cast<int>(_gameTime));
}

void StageManager::SetScore(int delta) {
  AddSaturating(_point, delta);
  // The sum may go negative for a moment: 30 points and a delta of -50 make -20, and ShowPoints
  // then stores and draws 0.
  ShowPoints(std::max(_point, 0));
}

void StageManager::ScoreMove(int delta) {
  if (CardManager::Instance()->_isInGame) SetScore(delta);
}

// Stores and draws the value together, so the two cannot differ. It does not clamp, so
// SetUndoScore and SetBonusPoint pass their value on unchanged.
void StageManager::ShowPoints(int value) {
  _point = value;
  IngameUIController::Instance()->SetScore(value);
}

bool StageManager::IsDealHeld() const {
  return CardManager::Instance()->IsWaitingForAd() || AdsManager::Instance()->IsAdOnScreen();
}

void StageManager::SetPause(bool on) {
  SetGameStatus(on ? GAME_STATUS::PAUSE : GAME_STATUS::PLAY);
  // Only the opening of the popup happens here; resuming just restores the status and the time
  // scale.
  if (on) {
    IngameUIController::Instance()->StopNoMoreHint();
    IngameUIController::Instance()->SwitchPausePopup(true);
  }
  Freeze(on);
}

void StageManager::SetEventPause(bool on) {
  // An event run resumes to EVENT, where SetPause would return to PLAY and start the deal clock.
  SetGameStatus(on ? GAME_STATUS::PAUSE : GAME_STATUS::EVENT);
  IngameUIController::Instance()->SwitchEventPausePopup(on);
  Freeze(on);
}

// The count before the change says which status was found, and the count after it marks the one
// set here. Found at count 7, the hold's own status is number 8.
HeldGameStatus StageManager::HoldGameStatus(GAME_STATUS status) {
  HeldGameStatus held{_gameStatus, _statusChanges};
  SetGameStatus(status);
  held.changesSet = _statusChanges;
  return held;
}

bool StageManager::GiveGameStatusBack(const HeldGameStatus& held) {
  // An unequal count means that another status was set since, even if it has the same value.
  if (_statusChanges != held.changesSet) {
    // A screen that closes beneath one opened over it leaves what it found to that one.
    _foundBeneath.insert_or_assign(held.changesSet, std::pair(held.found, held.changesFound));
    return false;
  }
  GAME_STATUS found = held.found;
  int changes = held.changesFound;
  // Follows the notes down to a status whose screen is still open. Say A finds LOBBY at 7 and sets
  // 8, then B finds A's status at 8 and sets 9. If A closes first, it notes LOBBY and 7 under 8.
  // When B closes, it looks up 8 and gives back LOBBY with the count 7.
  for (auto beneath = _foundBeneath.find(changes); beneath != _foundBeneath.end();
       beneath = _foundBeneath.find(changes)) {
    std::tie(found, changes) = beneath->second;
    // The count is wound back below, so the same numbers come up again, and a note left behind
    // would then match a hold it has nothing to do with.
    _foundBeneath.erase(beneath);
  }
  _gameStatus = found;
  // So that a popup beneath, which held the status first, gives back what it found too.
  _statusChanges = changes;
  return true;
}

void StageManager::Freeze(bool frozen) {
  _isPause = frozen;
  if (frozen) PlayEffect(AUDIOCLIP::POPUP);
  // Unfreezing sets the scale to 1 and does not restore an earlier value.
  GameManager::Instance()->SetTimeScale(frozen ? 0 : 1);
}

void StageManager::OnApplicationFocus(bool focus) {
  _onFocus = focus;
  if (focus) {
    OnFocusRegained();
  } else {
    OnFocusLost();
  }
}

void StageManager::StoreDeal() {
  using enum GAME_STATUS;
  // The shop and the popups can lie over a deal, and a purchase takes the focus.
  const bool mayHoldDeal = _gameStatus == PLAY || _gameStatus == PAUSE || _gameStatus == SHOP || _gameStatus == POPUP;
  // The status alone does not prove that there is a deal, since the shop can also be opened from
  // the lobby, so `_canGameSave` has to agree.
  if (mayHoldDeal && _canGameSave) _gameSaveData->SaveGamePlayData();
}

void StageManager::OnFocusLost() {
  StoreDeal();

  const EventCardManager* eventGame = EventCardManager::Existing();
  if (eventGame && eventGame->_isEventGameStart) GameManager::Instance()->SaveEventRun();
}

void StageManager::OnFocusRegained() {
  using enum GAME_STATUS;
  GameManager& game = *GameManager::Instance();
  AdsManager& ads = *AdsManager::Instance();
  CardManager& table = *CardManager::Instance();
  // The status and the gates are read before SetPause can change them, so the tests below judge
  // the state that the player came back to.
  const GAME_STATUS status = _gameStatus;
  const bool gatesOpen = game.CAN_ESC && game.CAN_CLICK;

  // The return of whatever the game sent the player to ends here, whether it is acted on or not.
  const bool wasSentOut = std::exchange(ads._isAdShow, false);
  const bool isHeld = wasSentOut || table._noPause || IsDealHeld();
  // Pauses only a deal in plain play, with both input gates open, nothing else holding it and no
  // popup over it.
  if (status == PLAY && gatesOpen && !isHeld && UIPopupBase::PopupCount() == 0) SetPause(true);
  if (status == EVENT) game.InitEventRun();

  const bool wasSentAway = wasSentOut || ads._isAdPlayng;
  if (status != PREPLAY && status != RESULT && game._canAdmob && gatesOpen && !wasSentAway) ads.ShowFullBanner(true);
  // Cleared after `isHeld` has read it, so the exemption from pausing covers just one return.
  table.SetNoPause(false);

  if (_isShareClick == kShareOpened) {
    // Moving on from kShareOpened before the check means that a second return cannot start the
    // reward again for the same share.
    _isShareClick = kShareReturned;
    if (CheckShareCoin()) StartRoutine(ShareCoinProc());
  }
}

}  // namespace km
