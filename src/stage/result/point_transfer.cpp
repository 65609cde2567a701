// Pouring points into the village, and moving on once they have finished an age.

#include <algorithm>

#include "core/game_manager.h"
#include "core/pool/c_object.h"
#include "core/pool/object_pool.h"
#include "core/record/owed_points.h"
#include "core/saturate.h"
#include "core/sound/fire_works_sound_manager.h"
#include "engine/scene/box_collider.h"
#include "engine/time.h"
#include "stage/effects/ramp.h"
#include "stage/ingame_ui_controller.h"
#include "stage/result/result_widgets.h"
#include "stage/stage_manager.h"
#include "stage/village/age.h"
#include "stage/village/building.h"
#include "stage/village/ui_village.h"
#include "table/card_manager.h"

namespace km {
namespace {

constexpr float kFlyingPointInterval = 0.07f;
/// The count starts when the first flying point arrives.
constexpr float kCountDelay = 0.5f;
constexpr float kCountSeconds = 1;

constexpr float kNextAgeDelay = 1;
constexpr float kNewAgeDelay = 0.2f;
/// How long a new age is shown before the lobby goes on.
constexpr float kNewAgeHold = 3;

void SwitchTouches(bool on) {
  GameManager::Instance()->SetCanClick(on);
  GameManager::Instance()->SetCanScrollDrag(on);
}

/// Shows the age that the village is scrolling to, and returns to the lobby's notices.
Routine ArriveProc(bool reveal) {
  const UIVillage& village = *UIVillage::Instance();
  do {
    co_await NextFrame{};
  } while (!village._currentAge);
  if (reveal) {
    village._currentAge->CheckOnOffObj();
    co_await NextFrame{};
  }
  village._currentAge->MoveCloud();
  co_await Seconds{kNewAgeHold};
  SwitchTouches(true);
  GameManager::Instance()->CheckNotice();
}

}  // namespace

Routine IngameUIController::LevelupPointProc(int point, bool isBonusBtn, bool isResult, bool isLobbyAdsPoint) {
  while (_isLevelUpPointProc) co_await NextFrame{};
  GameManager& game = *GameManager::Instance();
  _isLevelUpPointProc = true;
  _isAgeClear = false;
  CardManager::Instance()->SetNoPause(true);
  SwitchPointObj(true);
  game.SetCanEsc(false);
  game.SetCanClick(false);

  if (!isResult) {
    const bool doubled = _isPointDouble && !isLobbyAdsPoint;
    point = EarlyPointsOf(point, isLobbyAdsPoint);
    Routine confirm = ConfirmEarlyPointsProc(point, doubled);
    co_await confirm;
  } else if (isBonusBtn) {
    Routine refill = Ramp(kCountSeconds, [&](float t) {
      StageManager::Instance()->SetBonusPoint(CountAt(0, point, t));
      _result->SetDoublingAmount(CountAt(point, 0, t));
    });
    co_await refill;
  }
  Routine fill = FillProc(std::max(point, 0));
  co_await fill;

  game.SetCanClick(true);
  game.SetCanEsc(true);
  _isLevelUpPointProc = false;
  SwitchPointObj(false);
  CardManager::Instance()->SetNoPause(false);
}

void IngameUIController::GiveupPoint(int point) {
  OwedToVillage().Owe(point);
  SavePlayerRecord();
  StartRoutine(LevelupPointProc(point, false, true, false));
}

int IngameUIController::EarlyPointsOf(int point, bool isLobbyAdsPoint) const {
  if (_isPointDouble && !isLobbyAdsPoint) AddSaturating(point, point);
  return point;
}

void IngameUIController::OweEarlyPoints(int point, bool isLobbyAdsPoint) {
  if (point <= 0) return;
  OwedToVillage().Owe(EarlyPointsOf(point, isLobbyAdsPoint));
  // As they were earned, before any doubling.
  RefreshDailyPointMission(point);
}

void IngameUIController::PourOwedPoints(Action then) {
  StageManager::Instance()->SetBonusPoint(OwedToVillage().Get());
  SwitchGemPassObj(false);
  // Owed points already hold whatever doubling they earned, as the lobby's free points never have any.
  StartRoutine(EarlyPointProc(std::move(then), false, true));
}

Routine IngameUIController::ConfirmEarlyPointsProc(int point, bool doubled) {
  SwitchGemPassObj(false);
  StageManager::Instance()->SetBonusPoint(point);
  _early->OpenPointsPage(BoardColorOf(PlayerRecord()._selectedAgeKind), point, doubled);
  Routine slide = SlideAwayProc();
  co_await slide;
  GameManager::Instance()->SetCanClick(true);
  while (!_isEalryPointOk) co_await NextFrame{};
  GameManager::Instance()->SetCanClick(false);
}

Routine IngameUIController::FillProc(int point) {
  // Points won in the lobby may come while the player looks at a locked age, where nobody could tap a finished
  // building.
  Routine settle = UIVillage::Instance()->ReturnToCurrentAge();
  co_await settle;
  const Ref<CAge> tile = UIVillage::Instance()->AgeUnderConstruction();
  if (!tile) {
    StageManager::Instance()->SetBonusPoint(0);
    OwedToVillage().Pay(point);
    DropOwedDoubling();
    SavePlayerRecord();
    co_return;
  }

  for (int need = tile->StartBuilding();;) {
    // What is left over from the age's last building is dropped. It is owed no longer, so that a record stored
    // during the pass owes no more than the building still misses.
    const bool dropsRest = tile->IsLastLevel(point);
    const int poured = std::min(point, need);
    const int left = dropsRest ? 0 : std::max(point - std::max(need, 0), 0);
    if (dropsRest) {
      OwedToVillage().Pay(point - poured);
      DropOwedDoubling();
    }
    Routine pass = FillPassProc(tile, point, left, poured);
    co_await pass;
    // Stored before the tap that celebrates the building, and before the age that it may finish is reported.
    SavePlayerRecord();
    if (left == 0) break;
    point = left;
    need = tile->SetLevelupAge();
    Routine building = CelebrateProc(tile, &CAge::EnableObjectForBuildClick);
    co_await building;
  }

  if (tile->CheckAgeComplete()) {
    Routine age = CelebrateProc(tile, &CAge::AgeCompleteEnable);
    co_await age;
    SwitchGoodjob(false);
    SwitchAgeClear(true, tile->Title());
    _isAgeClear = _isAgeClearShare = true;
  }
  while (!_isFlyingPointEnd) co_await NextFrame{};
}

Routine IngameUIController::FillPassProc(Ref<CAge> tile, int point, int left, int poured) {
  const int startBuild = PlayerRecord()._ageLevelAddedPoint;
  const auto show = [&](float t) {
    StageManager::Instance()->SetBonusPoint(CountAt(point, left, t));
    // What goes into the building stops being owed in the same step, whenever the record is saved.
    const int before = PlayerRecord()._ageLevelAddedPoint;
    tile->SetPoint(CountAt(startBuild, startBuild + poured, t));
    OwedToVillage().Pay(PlayerRecord()._ageLevelAddedPoint - before);
  };
  _isFlyingPointEnd = false;
  float sinceLastPoint = kFlyingPointInterval;
  for (float elapsed = 0; elapsed < kCountDelay + kCountSeconds; elapsed += Time::Delta()) {
    if (sinceLastPoint >= kFlyingPointInterval) {
      sinceLastPoint = 0;
      LaunchFlyingPoint(false);
    }
    if (elapsed >= kCountDelay) show((elapsed - kCountDelay) / kCountSeconds);
    co_await NextFrame{};
    sinceLastPoint += Time::Delta();
  }
  show(1);
  LaunchFlyingPoint(true);
}

void IngameUIController::LaunchFlyingPoint(bool isLast) {
  if (CObject* star = ObjectPool::Instance()->GetObject(POOL_NAME::FLYINGPOINT)) {
    star->InitFlyingPoint(_pointObj->Position(), isLast);
  } else if (isLast) {
    SetFlyingPointEnd();
  }
}

Routine IngameUIController::CelebrateProc(Ref<CAge> tile, void (CAge::*present)()) {
  _isBuildCompleteClick = _isBuildStructureComplete = false;
  GameManager::Instance()->SetCanClick(true);
  while (tile->_building && !_isBuildCompleteClick) co_await NextFrame{};
  tile->SetDarkColor();
  GameManager::Instance()->SetCanClick(false);
  std::invoke(present, *tile);
  while (!_isBuildStructureComplete) co_await NextFrame{};
}

Routine IngameUIController::EarlyPointProc(Action action, bool isResult, bool isLobbyAdsPoint) {
  GameManager& game = *GameManager::Instance();
  StageManager& stage = *StageManager::Instance();
  ClearScreenForTransfer();
  // The daily points counted these when they were owed.
  Routine transfer = LevelupPointProc(stage._point, false, isResult, isLobbyAdsPoint);
  co_await transfer;
  OffGodsRay();
  SwitchGoodjob(false);

  if (_isAgeClear) {
    Routine confirm = ConfirmEarlyAgeProc();
    co_await confirm;
  }
  game.SetCanClick(false);
  _early->Hide();
  if (stage._gameStatus != GAME_STATUS::END) {
    Routine slide = SlideBackProc();
    co_await slide;
  }
  SwitchTouches(true);
  RestoreScreenAfterTransfer();
  EarlyEndGame(action);
}

void IngameUIController::ClearScreenForTransfer() {
  SwitchDoublePoint(false);
  SwitchEventIcon(false);
  SwitchSpringEventIcon(false);
  GameManager::Instance()->SetCanScrollDrag(false);
  if (StageManager::Instance()->_gameStatus == GAME_STATUS::LOBBY) {
    SwitchBottomButtons(false);
    SwitchLobbyUI(false);
  }
  SwitchBoosters(false);
  for (Node* button : {_missionObj, _gameKind, _pauseObj, _helpObj}) button->SetActive(false);
  _early->_earlyOkBtn->SetEnabled(true);
  _early->_earlyOkBtn->Show();
  _isEalryPointOk = false;
}

void IngameUIController::RestoreScreenAfterTransfer() {
  GameManager& game = *GameManager::Instance();
  if (StageManager::Instance()->_gameStatus == GAME_STATUS::LOBBY || _isAgeClear) {
    SwitchBottomButtons(true);
    SwitchLobbyUI(true);
    SwitchGemPassObj(true);
  }
  game.CheckDoublePoint();
  game.CheckEventItme();
  game.CheckSpringEventTime();
}

Routine IngameUIController::ConfirmEarlyAgeProc() {
  // The deal that was left still counts as being played: pausing it here could leave it, and the age, a second time.
  GameManager::Instance()->SetCanEsc(false);
  UIVillage::Instance()->SwitchAgeTitle(false);
  StageManager::Instance()->SwitchShareCamera(true);
  _isEalryAgeClearOk = false;
  _early->OpenAgeCompletePage(AgeCompleteText());
  while (!_isEalryAgeClearOk) co_await NextFrame{};
  UIVillage::Instance()->SwitchAgeTitle(true);
  SwitchAgeClear(false, "");
  SwitchGameButtons(false, true);
  GameManager::Instance()->SetCanEsc(true);
}

void IngameUIController::ClickEalryPointOk() {
  _isEalryPointOk = true;
  _early->_earlyOkBtn->SetEnabled(false);
  _early->_earlyOkBtn->Hide();
}

void IngameUIController::EarlyEndGame(const Action& action) {
  RefreshAllItem();
  if (action) action(true);
}

Routine IngameUIController::EarlyPointAgeCompletePorc() {
  CardManager::Instance()->SetNoPause(true);
  _fireWorksSoundManager->Stop();
  StageManager::Instance()->SetGameStatus(GAME_STATUS::LOBBY);
  // Cleared first: the notices at the end of the move may start another transfer.
  _isAgeClear = false;
  Routine move = AfterUpdateAgeProc();
  co_await move;
  CardManager::Instance()->SetNoPause(false);
}

Routine IngameUIController::AfterUpdateAgeProc() {
  if (!UIVillage::Instance()->IsNextAgeExist()) {
    GameManager::Instance()->CheckNotice();
    co_return;
  }
  SwitchTouches(false);
  co_await Seconds{kNextAgeDelay};
  UIVillage::Instance()->NextAge();
  Routine arrival = ArriveProc(true);
  co_await arrival;
}

Routine IngameUIController::AutoMoveNextNewAgeProc() {
  SwitchTouches(false);
  co_await Seconds{kNewAgeDelay};
  UIVillage::Instance()->NextNewAge();
  Routine arrival = ArriveProc(false);
  co_await arrival;
}

}  // namespace km
