/*
 * Turns changes of a component's enabled, active and awake state into paired OnEnable and
 * OnDisable calls, and runs delayed actions as routines.
 */
#include "engine/scene/component.h"

#include "engine/scene/scenes.h"

namespace km {
namespace {

Routine AfterProc(float seconds, std::function<void()> action) {
  co_await Seconds{seconds};
  action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshRunning();
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
  return StartRoutine(AfterProc(seconds, std::move(action)));
}

void Component::Wake() {
  Awake();
  _awake = true;
}

void Component::RefreshRunning() {
  // False until Awake has returned, so SetEnabled inside Awake calls no hook.
  const bool running = _awake && IsActiveAndEnabled();
  if (std::exchange(_running, running) == running) return;
  if (running) {
    if (!_started) Scenes::Enlist(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

}  // namespace km
