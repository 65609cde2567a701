/*
 * Checks audio on a headless engine: a source's playing time comes from the clip's length and the
 * frames stepped, and a mixer group's gain comes from its own volume and its parent's.
 */
#include "engine/audio/audio.h"

#include "engine/engine_fixture.h"
#include "engine/time.h"

namespace km {
namespace {

using AudioTest = EngineTest;
using namespace std::string_literals;

/// The two pages that tell a stream's length: 8000 samples a second, and 4000 samples in all.
const std::string kHalfSecond =
    "OggS\0\2"s + std::string(22, '\0') + "\1vorbis\0\0\0\0\1\x40\x1f\0\0"s + "OggS\0\4\xa0\x0f\0\0\0\0\0\0"s;

TEST_F(AudioTest, ASourceKeepsTimeWithoutADeviceAndDuringAPause) {
  auto* source = Node::Create("music")->Add<AudioSource>();
  source->clip = AudioClip::FromBytes("half", kHalfSecond);
  ASSERT_TRUE(source->clip);
  EXPECT_EQ(source->clip->length, 0.5f);
  Time::SetScale(0);
  source->Play();
  // 24 frames make 0.48 seconds, just short of the clip's 0.5, and two more make 0.52. The time
  // scale of 0 does not hold the source up.
  Frames(24);
  EXPECT_TRUE(source->IsPlaying());
  Frames(2);
  EXPECT_FALSE(source->IsPlaying());

  // The last page is 14 bytes long, so these prefixes all end before it and have no length to
  // tell.
  for (size_t length = 0; length < kHalfSecond.size() - 14; ++length) {
    EXPECT_FALSE(AudioClip::FromBytes("cut", kHalfSecond.substr(0, length))) << length;
  }
}

TEST_F(AudioTest, GroupVolumesAddUpInDecibels) {
  Write("AudioMixer/Effect.xml",
        R"(<group name="Master" expose="Effect"><group name="fireworks" volume="-20"/></group>)");
  AudioMixer* mixer = Resources::LoadMixer("AudioMixer/Effect");
  const AudioMixerGroup* group = mixer->FindGroup("fire");
  mixer->SetFloat("Effect", -20);
  // -20 and -20 make -40 dB, a gain of 0.01. At -80 the sum of -100 dB would still be 0.00001, but
  // the result must be exactly 0.
  EXPECT_NEAR(group->Gain(), 0.01, 1e-6);
  mixer->SetFloat("Effect", -80);
  EXPECT_EQ(group->Gain(), 0);
}

}  // namespace
}  // namespace km
