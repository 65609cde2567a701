#pragma once

#include "engine/audio/audio.h"

namespace km {

/// The sound device. Until it is open, and on a machine that has none, every operation does nothing.
namespace speaker {

/// Stays open until the engine ends.
void Open();
/// Starts a clip at the loudness of `source`. With `owned` it is the source's own clip, which `Stop` ends.
void Play(const std::shared_ptr<const AudioClip>& clip, const AudioSource& source, bool owned);
void Stop(const AudioSource& source);
/// Brings the volumes up to date; once a frame.
void Update();

}  // namespace speaker
}  // namespace km
