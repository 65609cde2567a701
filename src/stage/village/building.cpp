/*
 * Drives a pooled marker that shows how full a building is. `SetBuilding` clears what the last use
 * left behind and places it, `SetPercent` moves the gauge, and `PlayAni` may turn a full gauge
 * into the check mark. Until then `ClickComplete` ignores taps.
 */
#include "stage/village/building.h"

#include <algorithm>

#include "base/format.h"
#include "core/pool/object_pool.h"
#include "engine/motion/animation.h"
#include "engine/scene/component_type.h"
#include "stage/effects/placement.h"
#include "stage/ingame_ui_controller.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<CBuilding>("CBuilding").Handler("ClickComplete", &CBuilding::ClickComplete);

constexpr const char* kArrivalClip = "popupGo";
constexpr const char* kCompleteClip = "popupGoLoop";
/// A hundred is shown as the check mark.
constexpr float kMostPercent = 99;

}  // namespace

void CBuilding::Awake() {
  CObject::Awake();
  _percent = Child<UILabel>("PercentBg/ForwardBg/Label");
  _check = Child<UISprite>("PercentBg/ForwardBg/Check");
  _fillSpr = Child<UISprite>("PercentBg/Slide");
  _ani = Get<Animation>();
}

void CBuilding::SetBuilding(Node* parent, float fill) {
  _ani->Stop();
  // An interrupted bounce would stay as it was; both clips start from the pose at rest.
  _ani->Sample(*AnimationClip::Load(kArrivalClip), 0);
  PlaceUnder(GetNode(), *parent);
  ShowComplete(false);
  SetPercent(fill);
  // Comes last, so the marker appears with its new place and percentage.
  ObjectOn();
}

void CBuilding::SetPercent(float fill) {
  // Kept unrounded because `PlayAni` tests it for fullness; the label stops at 99.
  _percentValue = fill;
  _fillSpr->SetFillAmount(fill);
  // The cast cuts off the fraction: 0.456 shows 45%, and a full gauge 99%.
  _percent->SetText(Format("{0}%", static_cast<int>(std::min(100 * fill, kMostPercent))));
}

void CBuilding::PlayAni(bool isLast) {
  // Both conditions matter: the last point of a pass that leaves the gauge at 0.6 just replays the
  // arrival bounce.
  const bool completes = isLast && _percentValue >= 1;
  if (completes) ShowComplete(true);
  _ani->Stop();
  _ani->Play(completes ? kCompleteClip : kArrivalClip);
}

void CBuilding::ShowComplete(bool complete) {
  _isComplete = complete;
  _percent->SetActive(!complete);
  _check->SetActive(complete);
}

void CBuilding::ClickComplete() {
  if (!_isComplete) return;
  if (CObject* burst = ObjectPool::Instance()->GetObject(POOL_NAME::TOUCHBOOM)) {
    burst->SetEffectPosition(GetNode().Position());
  }
  IngameUIController::Instance()->SetBuildCompleteClick();
}

Vec3 CBuilding::flyingPointTr() const { return _percent->GetNode().Position(); }

// Goes back to the pool that `CAge::TakeMarker` draws from, so the holder has to drop its
// reference.
void CBuilding::ObjectOff() { ObjectPool::Instance()->ReturnObject(POOL_NAME::BUILDING, this); }

}  // namespace km
