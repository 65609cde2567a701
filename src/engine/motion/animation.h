#pragma once

#include <string>
#include <vector>

#include "engine/motion/curve.h"
#include "engine/scene/component.h"

namespace km {

/// Keyframes for a node and those below it, from "Animation/<name>.xml".
struct AnimationClip {
  struct Track {
    std::string path, property;
    Curve curve;
  };

  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;

  /// Null when there is no such file.
  static const AnimationClip* Load(const std::string& name);
};

/// Plays one clip at a time on its node. Deactivating the node stops it.
class Animation : public Component {
 public:
  /// The first of the node's `clips`.
  std::string defaultClip;
  /// Plays the default clip whenever the node becomes active.
  bool autoplay = false;
  bool unscaled = false;
  float speed = 1;

  /// Starts the clip from its first pose, unless it is playing already.
  void Play(const std::string& name);
  void Play() { Play(defaultClip); }
  /// Leaves the pose as it is.
  void Stop();
  bool IsPlaying() const { return _clip != nullptr; }
  bool IsPlaying(std::string_view name) const { return _clip && _clip->name == name; }
  /// Poses the nodes as the clip has them at that second.
  void Sample(const AnimationClip& clip, float time);

  void Load(const Element& element) override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  void LateUpdate() override;

  const AnimationClip* _clip = nullptr;
  float _time = 0;
};

}  // namespace km
