/*
 * Measures Ogg Vorbis clips, holds mixer groups with their volumes in decibels, and plays sources
 * through the speaker. A mixer builds its groups from a tree of elements, and each child group
 * points to its parent, so that Gain can multiply the factors up to the top. A source hands its
 * sounds to the speaker but judges by the clock whether its own clip still runs.
 */
#include "engine/audio/audio.h"

#include <optional>

#include "engine/audio/speaker.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"

namespace km {
namespace {

const auto kType = ComponentType<AudioSource>("AudioSource");

constexpr float kSilence = -80;

std::uint64_t LittleEndian(std::string_view bytes) {
  std::uint64_t number = 0;
  // Goes from the last byte to the first, so the bytes 0x44 0xAC 0 0 give 0xAC44, which is 44100.
  for (size_t i = bytes.size(); i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[i]);
  return number;
}

/// The last page of an Ogg stream holds the number of samples, and the Vorbis header on the first their rate.
std::optional<float> OggVorbisLength(std::string_view bytes) {
  // The explicit length keeps the zero byte in the page mark. The rate follows 7 bytes of header
  // mark, 4 of version and 1 of channel count.
  constexpr std::string_view kPageStart("OggS\0", 5), kHeaderStart = "\x01vorbis";
  constexpr size_t kRateOffset = 12, kSampleCountOffset = 6;
  const size_t header = bytes.substr(0, 64).find(kHeaderStart), lastPage = bytes.rfind(kPageStart);
  if (!bytes.starts_with(kPageStart) || header == bytes.npos) return {};
  if (header + kRateOffset + 4 > bytes.size() || lastPage + kSampleCountOffset + 8 > bytes.size()) return {};
  const std::uint64_t rate = LittleEndian(bytes.substr(header + kRateOffset, 4));
  if (rate == 0) return {};
  // 441000 samples at a rate of 44100 make 10 seconds.
  return static_cast<float>(LittleEndian(bytes.substr(lastPage + kSampleCountOffset, 8))) / static_cast<float>(rate);
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::string name, std::string bytes) {
  const std::optional<float> length = OggVorbisLength(bytes);
  if (!length) return nullptr;
  return std::make_shared<AudioClip>(AudioClip{std::move(name), std::move(bytes), *length});
}

float AudioMixerGroup::Gain() const {
  // Every 20 dB is a factor of 10: a group at -20 dB below a parent at -20 dB gives 0.1 x 0.1 =
  // 0.01.
  return decibels <= kSilence ? 0 : std::pow(10.f, decibels / 20) * (parent ? parent->Gain() : 1);
}

AudioMixer::AudioMixer(std::string mixerName, const Element& master) : name(std::move(mixerName)) {
  AddGroup(master, nullptr);
}

void AudioMixer::AddGroup(const Element& element, const AudioMixerGroup* parent) {
  // Each group has its own allocation, so the parent pointers stay good when the vector grows.
  _groups.push_back(std::make_unique<AudioMixerGroup>(
      AudioMixerGroup{element.Text("name"), element.Text("expose"), element.Float("volume"), parent}));
  element.ReportUnread();
  // Taken before the recursion, which appends groups and so changes what back() is.
  const AudioMixerGroup* group = _groups.back().get();
  for (const Element& child : element.children) AddGroup(child, group);
}

const AudioMixerGroup* AudioMixer::FindGroup(std::string_view part) const {
  const auto found =
      std::ranges::find_if(_groups, [part](const auto& group) { return group->name.find(part) != part.npos; });
  return found == _groups.end() ? nullptr : found->get();
}

float AudioMixer::GetFloat(std::string_view parameter) const {
  const auto found = std::ranges::find(_groups, parameter, &AudioMixerGroup::parameter);
  return found == _groups.end() ? 0 : (*found)->decibels;
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  const auto found = std::ranges::find(_groups, parameter, &AudioMixerGroup::parameter);
  if (found != _groups.end()) (*found)->decibels = decibels;
}

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  _playing = true;
  // Unscaled time, because the sound runs on while the game's time stands still.
  _endTime = Time::UnscaledNow() + clip->length;
  speaker::Play(clip, *this, true);
}

void AudioSource::Stop() {
  if (std::exchange(_playing, false)) speaker::Stop(*this);
}

bool AudioSource::IsPlaying() const { return _playing && (loop || Time::UnscaledNow() < _endTime); }

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& sound) {
  if (sound) speaker::Play(sound, *this, false);
}

void AudioSource::Load(const Element& element) {
  volume = element.Float("volume", 1);
  loop = element.Bool("loop");
}

}  // namespace km
