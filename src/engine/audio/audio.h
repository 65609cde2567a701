#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace km {

class AudioMixer;

/// An Ogg Vorbis sound.
struct AudioClip {
  std::string name;
  std::string data;
  /// Seconds.
  float length = 0;

  /// Null when the bytes are not Ogg Vorbis.
  static std::shared_ptr<const AudioClip> FromBytes(std::string name, std::string bytes);
};

/// A bus of a mixer. What plays through it is as loud as it and the groups above it allow.
struct AudioMixerGroup {
  std::string name;
  /// The name under which the mixer offers this group's volume, or empty.
  std::string parameter;
  float decibels = 0;
  const AudioMixerGroup* parent = nullptr;

  /// The factor for the samples; 0 at -80 dB and below.
  float Gain() const;
};

/// A tree of groups from "AudioMixer/<name>.xml".
class AudioMixer {
 public:
  std::string name;

  AudioMixer(std::string mixerName, const Element& master);

  /// The first group whose name contains `part`, or null.
  const AudioMixerGroup* FindGroup(std::string_view part) const;
  /// Volumes in dB by their exposed name. An unknown name reads 0 and is not set.
  float GetFloat(std::string_view parameter) const;
  void SetFloat(std::string_view parameter, float decibels);

 private:
  void AddGroup(const Element& element, const AudioMixerGroup* parent);

  std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
};

/// Plays sounds: one clip of its own, and any number of one-shots over it. Without a sound device it keeps time all the
/// same. Sound ignores the time scale.
class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  const AudioMixerGroup* output = nullptr;
  float volume = 1;
  bool loop = false;

  /// Plays `clip` from its start. Long clips are streamed, one at a time.
  void Play();
  void Stop();
  bool IsPlaying() const;
  /// Plays to its end through the present `output`, even when the source is switched off meanwhile.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& sound);

  void Load(const Element& element) override;
  void OnDisable() override { Stop(); }

 private:
  bool _playing = false;
  float _endTime = 0;
};

}  // namespace km
