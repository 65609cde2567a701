/*
 * Reads keyframe clips from templates, keeps them for the engine's lifetime and poses nodes with
 * them. Play picks a clip and shows its first pose; LateUpdate then moves the time on and calls
 * Sample, which sets each track's property on the node its path leads to.
 */
#include "engine/motion/animation.h"

#include <map>

#include "engine/engine_local.h"
#include "engine/resources.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"

namespace km {
namespace {

const auto kType = ComponentType<Animation>("Animation", "clips");

// A map never moves its entries, so the clip pointers held by components stay valid while more
// clips load.
EngineLocal<std::map<std::string, AnimationClip>> loadedClips;

/// False when neither the node nor one of its components has the property.
bool SetProperty(Node& node, std::string_view property, float value) {
  const Vec3 position = node.LocalPosition(), scale = node.LocalScale();
  if (property == "x") {
    node.SetLocalPosition({value, position.y, position.z});
  } else if (property == "y") {
    node.SetLocalPosition({position.x, value, position.z});
  } else if (property == "scale") {
    node.SetLocalScale(Vec3(value));
  } else if (property == "scale-x") {
    node.SetLocalScale({value, scale.y, scale.z});
  } else if (property == "scale-y") {
    node.SetLocalScale({scale.x, value, scale.z});
  } else if (property == "rotation") {
    // This and "turn" each replace the whole rotation, so when both target one node, the later
    // track wins.
    node.SetLocalRotation(Euler(0, 0, value));
  } else if (property == "turn") {
    node.SetLocalRotation(Euler(0, value, 0));
  } else if (property == "active") {
    node.SetActive(value >= 0.5f);
  } else {
    // Any other property is offered to the components in turn until one accepts it.
    return std::ranges::any_of(node.Components(),
                               [&](const auto& component) { return component->Animate(property, value); });
  }
  return true;
}

}  // namespace

const AnimationClip* AnimationClip::Load(const std::string& name) {
  if (const auto known = loadedClips->find(name); known != loadedClips->end()) return &known->second;
  const Element* file = Resources::LoadTemplate("Animation/" + name);
  if (!file) return nullptr;

  AnimationClip clip{.name = name, .loop = file->Bool("loop")};
  for (const Element& track : file->children) {
    clip.tracks.push_back({track.Text("path"), track.Text("property"), Curve::Read(track, "keys")});
    // Without a `length` attribute the clip lasts as long as its longest track; a track without
    // keys counts as one second.
    clip.length = std::max(clip.length, clip.tracks.back().curve.EndTime());
    track.ReportUnread();
  }
  clip.length = file->Float("length", clip.length);
  file->ReportUnread();
  return &((*loadedClips)[name] = std::move(clip));
}

void Animation::Play(const std::string& name) {
  if (IsPlaying(name) || !IsActiveAndEnabled()) return;
  _clip = AnimationClip::Load(name);
  _time = 0;
  // The old clip has been dropped by now, so an unknown name also ends what was playing.
  if (!_clip) return ReportAssetProblem(GetNode().Path() + ": unknown clip " + name);
  Sample(*_clip, 0);
}

void Animation::Stop() { _clip = nullptr; }

void Animation::Sample(const AnimationClip& clip, float time) {
  for (const AnimationClip::Track& track : clip.tracks) {
    Node* node = GetNode().Find(track.path);
    if (!node || !SetProperty(*node, track.property, track.curve(time))) {
      ReportAssetProblem(GetNode().Path() + ": clip " + clip.name + " finds no " + track.property + " at \"" +
                         track.path + "\"");
    }
  }
}

void Animation::Load(const Element& element) {
  for (const std::string& name : element.Words("clips")) {
    if (defaultClip.empty()) defaultClip = name;
    const AnimationClip* clip = AnimationClip::Load(name);
    if (!clip) {
      element.Report("unknown clip " + name);
      continue;
    }
    for (const AnimationClip::Track& track : clip->tracks) {
      if (!GetNode().Find(track.path)) element.Report("clip " + name + " finds no node " + track.path);
    }
  }
  autoplay = element.Bool("autoplay");
  unscaled = element.Bool("unscaled");
}

void Animation::OnEnable() {
  if (autoplay) Play();
}

void Animation::LateUpdate() {
  if (!_clip) return;
  // Stop, or a track that deactivates this node, clears `_clip`, but the clip is still needed for
  // the pose below.
  const AnimationClip& clip = *_clip;
  _time += (unscaled ? Time::UnscaledDelta() : Time::Delta()) * speed;
  // A looping clip of length 0 takes the other branch, since fmod by zero gives no number. With
  // length 2, a time of 2.3 wraps to 0.3.
  if (clip.loop && clip.length > 0) {
    _time = std::fmod(_time, clip.length);
  } else if (_time >= clip.length) {
    Stop();
  }
  // Runs even after Stop, so a clip that ends leaves its nodes exactly in the final pose.
  Sample(clip, std::min(_time, clip.length));
}

}  // namespace km
