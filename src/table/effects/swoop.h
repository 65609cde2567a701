#pragma once

#include "engine/math.h"
#include "engine/random.h"
#include "engine/time.h"

namespace km {

/// The curved, ever faster flight of a card that magic lifts, of the lucky bag and of its letter.
struct Swoop {
  /// The unit in which a bend is drawn at random, in world units.
  static constexpr float kBendStep = 0.1f;

  Vec3 start, bend, end;
  float speed;
  float t = 0;

  /// From a card of the table, by way of a random point far below it.
  static Swoop FromCard(Vec3 start, Vec3 end) {
    constexpr float kStartSpeed = 1.5f;
    const Vec3 dip{Random::Range(-5, 15), Random::Range(-15, -10), 0};
    return {start, start + dip * kBendStep, end, kStartSpeed};
  }

  /// Moves on by one frame, and gives the position reached.
  Vec3 Advance() {
    t += Time::SmoothDelta() * speed;
    speed += Time::Delta();
    return Lerp(Lerp(start, bend, t), end, t);
  }
  bool HasArrived() const { return t >= 1; }
};

}  // namespace km
