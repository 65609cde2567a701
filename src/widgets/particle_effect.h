#pragma once

#include <string>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/motion/curve.h"

namespace km {

/// One source of particles. docs/assets.md explains the values; each range is a pair of least and most.
struct ParticleEmitter {
  const Atlas* atlas = nullptr;
  std::vector<const Sprite*> sprites;
  std::vector<Color> colors;
  Vec2 at, area, scatter, gravity;
  Vec2 life, speed, direction, size, rotation, spin;
  Vec3 sway;
  Curve sizeOverLife, alphaOverLife;
  float rate, delay, drag, flutter, frameRate;
  int burst;
  bool align, additive;
};

/// The contents of "Particles/<name>.xml".
struct ParticleEffect {
  std::vector<ParticleEmitter> emitters;
  float duration = 1;
  bool loop = false;
  /// Starts as if it had been running for a while.
  bool prewarm = false;

  /// Null when there is no such file.
  static const ParticleEffect* Load(const std::string& name);

  float LongestLife() const;
  size_t MostParticles() const;
};

}  // namespace km
