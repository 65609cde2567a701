/*
 * Spins a node by a routine that adds a small turn each frame, from Play until Stop.
 */
#include "popups/daily/rot.h"

#include "core/game_types.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"

namespace km {
namespace {

const auto kType = ComponentType<Rot>("Rot");

}  // namespace

void Rot::Play() {
  // A second routine beside the first would double the speed.
  if (!_rotProc) _rotProc = StartRoutine(RotProc());
}

void Rot::Load(const Element& element) {
  _speed = element.Float("speed", _speed);
  _revers = element.Bool("reverse");
  // The choices must keep the order of ROT_DIR, as their index is cast to it.
  _rotDir = static_cast<ROT_DIR>(element.Choice("axis", {"x", "y", "z"}, ToInt(_rotDir)));
}

Routine Rot::RotProc() {
  Vec3 turning(0);
  turning[ToInt(_rotDir)] = _revers ? -_speed : _speed;
  for (;;) {
    const Vec3 step = turning * Time::Delta();
    // Normalizing keeps rounding errors from building up over many frames.
    GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * Euler(step.x, step.y, step.z)));
    co_await NextFrame{};
  }
}

}  // namespace km
