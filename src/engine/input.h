#pragma once

#include <string>

#include "engine/math.h"

namespace km {

/// Something that the player or the desktop did.
struct InputEvent {
  enum class Kind { Press, Move, Release, Wheel, Back, Text, Erase, Submit, FocusLost, FocusGained, Quit };

  Kind kind;
  /// Press, Move, Release and Wheel: the pointer in screen units.
  Vec2 position{0};
  /// Wheel: notches, positive away from the player.
  float notches = 0;
  /// Text: what was typed, in UTF-8.
  std::string text;
};

/// The state of the pointer and the back key in this frame.
class Input {
 public:
  /// In screen units, with z = 0.
  static Vec3 PointerPosition();
  static bool IsPointerDown();
  static bool WasPointerPressed();
  static bool WasBackPressed();

 private:
  friend class Engine;
  static void BeginFrame();
  static void Note(const InputEvent& event);
};

}  // namespace km
