/*
 * Places and plays the pooled particle effects of the village and keeps their drawing order next
 * to a widget. The ray and the burst are positioned by converting an interface point into the main
 * camera's world, while a StructureEffect becomes a child of its building. When it awakes, a
 * StructureEffect can give its descendants a UIWidgetRenderQ, which then copies the depth of the
 * village's target widget to the particles in each update.
 */
#include "stage/effects/particle_effects.h"

#include "core/pool/object_pool.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/element.h"
#include "stage/effects/placement.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"
#include "widgets/particle_system.h"

namespace km {
namespace {

const auto kRayType = ComponentType<CGodsRay>("CGodsRay");
const auto kBoomType = ComponentType<CTouchBoom>("CTouchBoom");
const auto kStructureType = ComponentType<StructureEffect>("StructureEffect");

/// Puts an effect of the main camera's world over a point of the interface.
void PlaceOver(Node& effect, Vec3 interfacePosition) {
  // The viewport position is what the two cameras have in common: a point in the middle of the
  // interface's view lands in the middle of the main camera's view.
  const Vec3 viewport = IngameUIController::Instance()->_uiCamera->WorldToViewport(interfacePosition);
  effect.SetPosition(StageManager::Instance()->_mainCamera->ViewportToWorld(viewport));
}

// Covers all descendants but not `parent` itself. Nodes without particles get the component too,
// and its Update passes over them.
void FollowTarget(Node& parent, UIWidget* target) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    auto* follower = parent.ChildAt(i)->Add<UIWidgetRenderQ>();
    follower->type = UIWidgetRenderQ::Type::Back;
    follower->targetWidget = target;
    FollowTarget(*parent.ChildAt(i), target);
  }
}

std::optional<POOL_NAME> PoolNamed(std::string_view name) {
  // The search ends at the first number without a name, so the pools must be numbered from 0
  // without gaps. An empty `name` finds nothing.
  for (int number = 0; !NameOf(static_cast<POOL_NAME>(number)).empty(); ++number) {
    if (NameOf(static_cast<POOL_NAME>(number)) == name) return static_cast<POOL_NAME>(number);
  }
  return std::nullopt;
}

}  // namespace

void CGodsRay::SetEffectPosition(Vec3 position) {
  PlaceOver(GetNode(), position);
  ObjectOn();
}

void CGodsRay::ObjectOn() {
  Show();
  Get<ParticleSystem>()->Play();
}

void CGodsRay::ObjectOff() { ObjectPool::Instance()->ReturnObject(POOL_NAME::GODSRAY, this); }

void CTouchBoom::SetEffectPosition(Vec3 position) {
  PlaceOver(GetNode(), position);
  ObjectOn();
}

void CTouchBoom::ObjectOn() {
  Show();
  Get<ParticleSystem>()->Play();
  StartRoutine(LifeProc());
}

// Polls the particles once a frame, so the burst goes back to its pool when they have played out,
// with no fixed lifetime.
Routine CTouchBoom::LifeProc() {
  while (Get<ParticleSystem>()->IsPlaying()) co_await NextFrame{};
  ObjectOff();
}

void CTouchBoom::ObjectOff() { ObjectPool::Instance()->ReturnObject(POOL_NAME::TOUCHBOOM, this); }

void StructureEffect::Load(const Element& element) {
  const std::optional<POOL_NAME> pool = PoolNamed(element.Text("pool"));
  if (!pool) element.Report("unknown pool");
  // An unknown name is reported and the pool set before stays in use, so ObjectOff still has one
  // to return to.
  _poolName = pool.value_or(_poolName);
  AddRenderQueue = element.Bool("render-queue", true);
}

void StructureEffect::Awake() {
  CObject::Awake();
  if (const UIVillage* village = UIVillage::Existing(); village && AddRenderQueue) {
    FollowTarget(GetNode(), village->_renderQTarget);
  }
}

CObject* StructureEffect::SetPosition(Node* building) {
  PlaceUnder(GetNode(), *building);
  ObjectOn();
  return this;
}

void StructureEffect::ObjectOff() { ObjectPool::Instance()->ReturnObject(_poolName, this); }

void UIWidgetRenderQ::Update() {
  auto* particles = Get<ParticleSystem>();
  // While the target is missing or inactive the particles keep the depth they had last.
  if (!particles || !targetWidget || !targetWidget->IsActiveAndEnabled()) return;
  // With a target at depth 10 and nothing added, Front gives 11, Equal 10 and Back 9.
  const int offset = type == Type::Front ? 1 : type == Type::Back ? -1 : 0;
  particles->SetDepth(targetWidget->Depth() + offset + addRenderQ);
}

}  // namespace km
