/*
 * Reads a particle template into a ParticleEffect: Load takes the cycle settings from the root
 * element and ReadEmitter turns each child into an emitter. Missing values get defaults, lifetimes
 * and durations get a floor, and emitters with nothing to show are dropped, because playback
 * divides by these numbers and indexes these lists unchecked. Finished effects are kept by name in
 * one map, and callers hold pointers into it.
 */
#include "widgets/particle_effect.h"

#include <map>

#include "engine/engine_local.h"
#include "engine/resources.h"
#include "engine/scene/element.h"

namespace km {
namespace {

// A std::map keeps its elements in place as it grows, so pointers handed out earlier stay good
// when another effect is loaded.
EngineLocal<std::map<std::string, ParticleEffect>> loadedEffects;

Curve ReadFactor(const Element& element, std::string_view attribute) {
  return element.Has(attribute) ? Curve::Read(element, attribute) : Curve({{0, 1}}, Ease::Linear);
}

ParticleEmitter ReadEmitter(const Element& element) {
  // Drawing divides a particle's age by its life, hence the floor of 0.01.
  ParticleEmitter emitter{
      .atlas = Resources::LoadPicture(element.Text("atlas", "Atlas/Effects")),
      .colors = element.Has("color") ? element.Colours("color") : std::vector<Color>(1),
      .at = element.Pair("at"),
      .area = element.Pair("area"),
      .scatter = element.Pair("scatter"),
      .gravity = element.Pair("gravity"),
      .life = glm::max(element.Pair("life", Vec2(1)), 0.01f),
      .speed = element.Pair("speed"),
      .direction = element.Pair("direction", {0, 360}),
      .size = element.Pair("size", Vec2(16)),
      .rotation = element.Pair("rotation"),
      .spin = element.Pair("spin"),
      .sway = element.Point("sway"),
      .sizeOverLife = ReadFactor(element, "size-over-life"),
      .alphaOverLife = ReadFactor(element, "alpha-over-life"),
      .rate = element.Float("rate"),
      .delay = element.Float("delay"),
      .drag = element.Float("drag"),
      .flutter = element.Float("flutter"),
      .frameRate = element.Float("frame-rate"),
      .burst = element.Int("burst"),
      .align = element.Bool("align"),
      .additive = element.Choice("blend", {"normal", "add"}) == 1,
  };
  for (const std::string& name : element.Words("sprite")) {
    if (const Sprite* sprite = emitter.atlas ? emitter.atlas->Find(name) : nullptr) {
      emitter.sprites.push_back(sprite);
    } else {
      element.Report("unknown sprite " + name);
    }
  }
  element.ReportUnread();
  return emitter;
}

}  // namespace

const ParticleEffect* ParticleEffect::Load(const std::string& name) {
  if (const auto known = loadedEffects->find(name); known != loadedEffects->end()) return &known->second;
  const Element* file = Resources::LoadTemplate("Particles/" + name);
  if (!file) return nullptr;

  // Advance takes whole cycles out of a step until nothing is left; with a duration of 0 it would
  // never finish.
  ParticleEffect effect{.duration = std::max(file->Float("duration", 1), 0.01f),
                        .loop = file->Bool("loop"),
                        .prewarm = file->Bool("prewarm")};
  file->ReportUnread();
  for (const Element& child : file->children) {
    ParticleEmitter emitter = ReadEmitter(child);
    if (!emitter.sprites.empty() && !emitter.colors.empty()) effect.emitters.push_back(std::move(emitter));
  }
  return &((*loadedEffects)[name] = std::move(effect));
}

float ParticleEffect::LongestLife() const {
  float longest = 0;
  for (const ParticleEmitter& emitter : emitters) longest = std::max(longest, emitter.life.y);
  return longest;
}

// An estimate for reserving memory, not a limit. Rate 10, longest life 2 and burst 5 in a loop of
// 1 second give 10 * 2 + 2 + 5 * (2 / 1 + 1) = 37.
size_t ParticleEffect::MostParticles() const {
  float most = 0;
  for (const ParticleEmitter& emitter : emitters) {
    most += emitter.rate * emitter.life.y + 2 +
            static_cast<float>(emitter.burst) * (loop ? emitter.life.y / duration + 1 : 1);
  }
  return static_cast<size_t>(most);
}

}  // namespace km
