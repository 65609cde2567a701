/*
 * Holds the pointer and back key state of the running engine. Engine::Step calls BeginFrame to
 * clear the one-frame flags before Note takes in that frame's events.
 */
#include "engine/input.h"

#include "engine/engine_local.h"

namespace km {
namespace {

struct InputState {
  Vec2 pointer{0};
  bool down = false, pressed = false, back = false;
};
EngineLocal<InputState> state;

}  // namespace

Vec3 Input::PointerPosition() { return {state->pointer, 0}; }
bool Input::IsPointerDown() { return state->down; }
bool Input::WasPointerPressed() { return state->pressed; }
bool Input::WasBackPressed() { return state->back; }

void Input::BeginFrame() { state->pressed = state->back = false; }

void Input::Note(const InputEvent& event) {
  using enum InputEvent::Kind;
  if (event.kind == Press || event.kind == Move || event.kind == Release) state->pointer = event.position;
  // A press and release within one frame leave `pressed` true and `down` false, so quick taps are
  // not lost.
  if (event.kind == Press) state->down = state->pressed = true;
  if (event.kind == Release || event.kind == FocusLost) state->down = false;
  if (event.kind == Back) state->back = true;
}

}  // namespace km
