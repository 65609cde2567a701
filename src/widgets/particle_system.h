#pragma once

#include <string>
#include <vector>

#include "engine/random.h"
#include "widgets/ui_widget.h"

namespace km {

struct ParticleEffect;
struct ParticleEmitter;

/// Plays an effect of "Particles/<name>.xml" in its node's local units. It is drawn among the widgets, by its depth.
/// Deactivating the node clears it.
class ParticleSystem : public UIWidget {
 public:
  /// Plays whenever the node becomes active.
  bool autoplay = true;
  bool unscaled = false;

  void SetEffect(const std::string& name);
  /// Seconds of one cycle.
  float Duration() const;
  /// The longest life of a particle.
  float StartLifetime() const;
  bool Loops() const;

  /// These four also act on the systems below this one.
  void Play();
  /// Emits no more; the particles in the air live on.
  void Stop();
  void Clear();
  /// Takes the system off the frame clock and advances it by hand, from its start with `restart`.
  void Simulate(float seconds, bool restart);
  /// Emitting, or particles are still in the air.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  void Draw(DrawList& list, const Affine& toView, Color tint) override;
  void Load(const Element& element) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    const ParticleEmitter* emitter;
    Vec2 position, velocity;
    float age, life, size, rotation, spin, phase;
    Color color;
    int sprite;
  };

  void LateUpdate() override;
  void Restart();
  void Advance(float seconds);
  void Emit(const ParticleEmitter& emitter, float from, float to);
  void Spawn(const ParticleEmitter& emitter, Vec2 center);

  const ParticleEffect* _effect = nullptr;
  std::vector<Particle> _particles;
  /// Its own numbers, so that decoration never changes what the game draws from `Random`.
  RandomStream _random;
  float _time = 0;
  bool _emitting = false, _manual = false;
};

}  // namespace km
