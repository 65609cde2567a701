// How the player's own tile takes points, and celebrates the buildings that they finish.

#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/pool/object_pool.h"
#include "core/sound/fire_works_sound_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/attribution_manager.h"
#include "stage/effects/ramp.h"
#include "stage/ingame_ui_controller.h"
#include "stage/village/age.h"
#include "stage/village/building.h"
#include "stage/village/ui_village.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

/// Seconds before a finished building appears, while it does, and after.
constexpr float kRevealDelay = 2;
constexpr float kRevealFade = 1;
constexpr float kRevealHold = 2;

}  // namespace

// Needs an open building: at level -1 `at` throws, which is why `StartBuilding` moves the level to
// 0 first.
int CAge::GetAgePoint() const { return _dataList.at(PlayerRecord()._ageLevel)._requirePoint; }

float CAge::Progress() const {
  // A requirement of zero counts as full and avoids a division by zero. Otherwise 30 points of 120
  // give 0.25.
  if (GetAgePoint() <= 0) return 1;
  return static_cast<float>(PlayerRecord()._ageLevelAddedPoint) / static_cast<float>(GetAgePoint());
}

// With a requirement of 50 and 20 points already added, it returns 30.
int CAge::StartBuilding() {
  PlayData& player = PlayerRecord();
  if (player._ageLevel < 0) {
    player.SetAgeLevel(0);
    UIVillage::Instance()->SetAgeTitle(false);
  }
  // `InitAge` takes no marker while the level is negative, so the first building gets its marker
  // here.
  if (!_building) TakeMarker();
  return GetAgePoint() - player._ageLevelAddedPoint;
}

bool CAge::IsLastLevel(int points) const {
  const PlayData& player = PlayerRecord();
  // `points` come on top of those already added. The level is tested first, so `GetAgePoint` is
  // not asked while no building is open.
  return player._ageLevel == kLastBuildingLevel && points >= GetAgePoint() - player._ageLevelAddedPoint;
}

bool CAge::CheckAgeComplete() const { return IsAgeComplete(PlayerRecord(), _dataList); }

// Must not be called on the last level, because the requirement is then looked up one row past the
// last building.
int CAge::SetLevelupAge() {
  PlayData& player = PlayerRecord();
  player.SetAgeLevel(player._ageLevel + 1);
  player.SetAgeLevelAddedPoint(0);
  return GetAgePoint();
}

void CAge::SetPoint(int points) {
  // The record is written first because `Progress` reads it back.
  PlayerRecord().SetAgeLevelAddedPoint(points);
  if (_building) _building->SetPercent(Progress());
}

void CAge::EnableObject() { _slots.at(PlayerRecord()._ageLevel).sprite->Show(); }

// Does not return a marker already held; `InitAge` releases it beforehand and `StartBuilding`
// checks for one. The pool may yield none, hence the null checks around `_building`.
void CAge::TakeMarker() {
  _building = ObjectPool::Take<CBuilding>(POOL_NAME::BUILDING);
  if (_building) _building->SetBuilding(_slots.at(PlayerRecord()._ageLevel).effectPoint, Progress());
}

void CAge::ReleaseMarker() {
  if (_building) _building->ObjectOff();
  _building = nullptr;
}

void CAge::EnableObjectForBuildClick() { StartRoutine(BuildCompleteProc()); }

void CAge::AgeCompleteEnable() {
  // No building follows in this age, so the marker goes back to the pool instead of moving on.
  ReleaseMarker();
  StartRoutine(AgeCompleteProc());
}

Routine CAge::BuildCompleteProc() {
  // The level has already been raised: if it is now 3, building 2 is revealed and the marker moves
  // to 3. The local keeps that number steady across the waits.
  const int nextLevel = PlayerRecord()._ageLevel;
  IngameUIController::Instance()->SwitchGoodjob(true);
  // Hidden but not returned, so that the same marker can reappear at the next building.
  if (_building) _building->EnableObject(false);
  Routine reveal = RevealProc(nextLevel - 1);
  co_await reveal;
  if (_building) _building->SetBuilding(_slots[nextLevel].effectPoint, 0);
  IngameUIController::Instance()->SetBuildStructureComplete();
}

Routine CAge::AgeCompleteProc() {
  // Finishing the age leaves the level at the last building, so there is no step back by one here.
  Routine reveal = RevealProc(kLastBuildingLevel);
  co_await reveal;
  SetBrightColor();
  IngameUIController& ui = *IngameUIController::Instance();
  ui._fireWorksSoundManager->Play();
  SoundManager::Instance()->PlayOneshot(AUDIOMIXERGROUP::EFFECT_MASTER, _audioSource, AUDIOCLIP::AGESUCCESS);
  ui.SetBuildStructureComplete();
  FireBaseAnalyticsManager::Instance()->SendCountedLog(FireBaseAnalyticsManager::_eventAgeComplete, _id);
  // The age id doubles as the event number, so the events have to be numbered like the ages.
  AppsFlyerManager::Instance()->SendEvent(static_cast<APPSFLYER_EVENT>(_id));
}

// Takes five seconds in all: two of rays, one of fading in and two of rest. Both celebrations wait
// for it before they go on.
Routine CAge::RevealProc(int level) {
  SoundManager::Instance()->PlayOneshot(AUDIOMIXERGROUP::EFFECT_MASTER, _audioSource, AUDIOCLIP::BUILDCOMPLETE);
  const Ref<UISprite> sprite = _slots[level].sprite;
  // Made transparent before it is shown, or the building would stand there during the delay.
  sprite->SetColor(Color().WithAlpha(0));
  sprite->Show();
  PlaceGodsRays(level);
  co_await Seconds{kRevealDelay};

  const std::string name = DataManager::Instance()->GetAgeText(Format("building_{0}", _dataList[level]._index));
  IngameUIController::Instance()->SetBuildCompleteText(Format(GameText("obj_complete"), name));
  UIVillage::Instance()->SetAgeTitle(false);
  Routine fade = Ramp(kRevealFade, [sprite](float t) { sprite->SetAlpha(t); });
  co_await fade;
  PlaceParticles(_slots[level]);
  co_await Seconds{kRevealHold};
}

void CAge::PlaceGodsRays(int level) {
  std::vector<Ref<CObject>> rays;
  for (const Vec3& point : _dataList[level]._effectLocalPos) {
    CObject* ray = ObjectPool::Instance()->GetObject(POOL_NAME::GODSRAY);
    if (!ray) continue;
    // The table gives points local to the tile's content, while the ray is placed in world space.
    ray->SetEffectPosition(_object->LocalToWorld(point));
    rays.emplace_back(ray);
  }
  // The controller receives the list and the tile keeps no reference, so `ReleasePooled` does not
  // return the rays.
  IngameUIController::Instance()->SetGodsRay(std::move(rays));
}

}  // namespace km
