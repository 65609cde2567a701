#pragma once

#include "engine/math.h"
#include "engine/time.h"

namespace km {

/// The curved, ever faster flight of the lucky bag and of its letter.
struct Swoop {
  /// The unit in which a bend is drawn at random, in world units.
  static constexpr float kBendStep = 0.1f;

  Vec3 start, bend, end;
  float speed;
  float t = 0;

  /// Moves on by one frame, and gives the position reached.
  Vec3 Advance() {
    t += Time::SmoothDelta() * speed;
    speed += Time::Delta();
    return Lerp(Lerp(start, bend, t), end, t);
  }
  bool HasArrived() const { return t >= 1; }
};

}  // namespace km
