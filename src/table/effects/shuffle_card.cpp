/*
 * Flies a pooled card back across the card panel and reports when it lands. SetShuffleCard stores
 * the flight and calls ObjectOn, whose routine plays the sound, moves the node frame by frame,
 * runs the action and returns the object to the pool.
 */
#include "table/effects/shuffle_card.h"

#include "core/pool/object_pool.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "stage/ingame_ui_controller.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<CShuffleCard>("CShuffleCard");

constexpr float kSpringStrength = 5;
// Flights a second: a plain flight takes about 2/3 of a second, and so do the two swings of 1/3
// each.
constexpr float kFlightRate = 1.5f, kSwingRate = 3;

}  // namespace

void CShuffleCard::SetShuffleCard(Vec3 start, Vec3 end, const std::string& backSprName,
                                  std::function<void(bool)> action, int depth, bool isTopOnly) {
  _start = start;
  _end = end;
  _action = std::move(action);
  _istopOnly = isTopOnly;
  GetNode().SetParent(IngameUIController::Instance()->_cardPanel, false);
  UISprite& back = *Get<UISprite>();
  back.SetSprite(backSprName);
  back.SetDepth(depth);
  // Comes last, because the routine it starts reads the fields set above.
  ObjectOn();
}

void CShuffleCard::ObjectOn() {
  Show();
  StartRoutine(StartMove());
}

void CShuffleCard::ObjectOff() { ObjectPool::Instance()->ReturnObject(POOL_NAME::SHUFFLECARD, this); }

Routine CShuffleCard::StartMove() {
  PlayEffect(AUDIOCLIP::CARDOVER, Get<AudioSource>());
  if (_istopOnly) {
    Routine swingOut = FlyProc(_end, _start, kSwingRate);
    co_await swingOut;
  }
  Routine flight = FlyProc(_start, _end, _istopOnly ? kSwingRate : kFlightRate);
  co_await flight;
  // Runs once the card has reached its end and before it goes back to the pool. The action must
  // hold a callable, since calling an empty std::function throws.
  _action(true);
  ObjectOff();
}

Routine CShuffleCard::FlyProc(Vec3 from, Vec3 to, float rate) {
  for (float t = 0; t < 1;) {
    t += Time::SmoothDelta() * rate;
    // The last step can carry t past 1, and the cap makes the flight finish at the value for 1.
    GetNode().SetPosition(SpringLerp(from, to, kSpringStrength, std::min(t, 1.f)));
    co_await NextFrame{};
  }
}

}  // namespace km
