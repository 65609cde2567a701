/*
 * Flies a pooled star from a given point to the marker of the village's current building.
 * InitFlyingPoint stores both ends and calls ObjectOn, which starts FlyProc. That routine moves,
 * scales and fades the star frame by frame, sets off the marker's animation and a sound, and
 * returns the object to its pool through ObjectOff.
 */
#include "stage/effects/flying_point.h"

#include "core/pool/object_pool.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "stage/effects/placement.h"
#include "stage/ingame_ui_controller.h"
#include "stage/village/building.h"
#include "stage/village/ui_village.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<FlyingPoint>("FlyingPoint");

/// Flights a second.
constexpr float kSpeed = 2;
constexpr float kStartScale = 1;
constexpr float kEndScale = 2;

/// It swells for the first half of the flight and shrinks for the second.
float ScaleAt(float flown) {
  constexpr float kStrength = 1;
  // Each half of the flight is stretched to a full progress from 0 to 1: at 0.25 flown the star is
  // 0.5 through its growth, at 0.75 it is 0.5 through its shrinking.
  return flown < 0.5f ? SpringLerp(kStartScale, kEndScale, kStrength, 2 * flown)
                      : SpringLerp(kEndScale, kStartScale, kStrength, 2 * flown - 1);
}

/// Above 1 it is opaque, so the star fades only as it arrives.
float AlphaAt(float flown) { return SpringLerp(3.f, 0.5f, 2, flown); }

}  // namespace

void FlyingPoint::Awake() {
  CObject::Awake();
  _pointSpr = Child<UISprite>("Sprite");
  if (const auto* ui = IngameUIController::Existing(); ui && ui->_topInfoPanelTr) {
    PlaceUnder(GetNode(), *ui->_topInfoPanelTr);
  }
}

void FlyingPoint::InitFlyingPoint(Vec3 position, bool isLast) {
  const CBuilding* marker = UIVillage::Instance()->CurrentMarker();
  _isLast = isLast;
  _start = position;
  // Without a current marker both ends are the same, so the star plays its flight on the spot and
  // still reaches ObjectOff.
  _end = marker ? marker->flyingPointTr() : position;
  ObjectOn();
}

void FlyingPoint::ObjectOn() {
  _pointSpr->SetEnabled(true);
  Show();
  StartRoutine(FlyProc());
}

Routine FlyingPoint::FlyProc() {
  for (float flown = 0; flown < 1; flown += kSpeed * Time::SmoothDelta()) {
    GetNode().SetPosition(Lerp(_start, _end, flown));
    GetNode().SetLocalScale(Vec3(ScaleAt(flown)));
    _pointSpr->SetAlpha(AlphaAt(flown));
    co_await NextFrame{};
  }
  // Asked for again, since the flight spans many frames and the marker may be another one, or
  // none, by now.
  if (CBuilding* marker = UIVillage::Instance()->CurrentMarker()) marker->PlayAni(_isLast);
  const float soundLength =
      SoundManager::Instance()->PlayOneshot(AUDIOMIXERGROUP::EFFECT_MASTER, Get<AudioSource>(), AUDIOCLIP::POINT);
  // Only the picture goes now. The object carries the audio source, so it stays out of the pool
  // until the sound has run its length.
  _pointSpr->SetEnabled(false);
  co_await Seconds{soundLength};
  ObjectOff();
}

void FlyingPoint::ObjectOff() {
  if (_isLast) IngameUIController::Instance()->SetFlyingPointEnd();
  ObjectPool::Instance()->ReturnObject(POOL_NAME::FLYINGPOINT, this);
}

}  // namespace km
