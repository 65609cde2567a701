/*
 * Plays effects and music through SoundManager with the real clips, and lets time pass with
 * game.Wait to catch fades, pauses and track ends. The fixture loads the bundles before each test,
 * and its music member refers to the source whose clip and volume the fades change.
 */
#include "base/text.h"
#include "core/at_title.h"
#include "core/game_manager.h"
#include "core/resources/asset_bundle_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/resources.h"
#include "engine/time.h"

namespace km {
namespace {

using enum BGMCLIP;

class Sound : public testing::Test {
 protected:
  Sound() {
    for (const char* name : AssetBundleManager::kBundleNames) {
      AssetBundleManager::Instance()->LoadAssetBundleFile(name,
                                                          Resources::Folder() / "Bundles" / (ToLower(name) + ".abk"));
    }
  }

  // Members are built in this order: the game must exist before the manager is fetched and its
  // source looked up.
  Game game{AtTitle()};
  SoundManager& sound = *SoundManager::Instance();
  AudioSource& music = *sound.Get<AudioSource>();
};

TEST_F(Sound, EveryEffectAndTrackHasItsClip) {
  for (int clip = 0; clip < 40; ++clip) EXPECT_GT(PlayEffect(static_cast<AUDIOCLIP>(clip)), 0) << clip;
  EXPECT_EQ(PlayEffect(static_cast<AUDIOCLIP>(40)), 0);

  for (int number = 0; number <= 44; ++number) {
    const auto track = static_cast<BGMCLIP>(number);
    sound.StopBgm();
    sound.PlayBGM(track, false);
    EXPECT_EQ(sound.CurrentBgm(), track == NONE ? EVENTBGM : track) << NameOf(track);
  }
}

TEST_F(Sound, NotesClimbUntilAPause) {
  for (int note = 0; note < 10; ++note) {
    // After eight notes the scale starts over: the ninth is NOTE_1 and the tenth NOTE_2. Gaps of
    // 1.96 seconds keep the climb going, and 2.06 end it.
    EXPECT_EQ(ToInt(sound.GetNoteClip()), ToInt(AUDIOCLIP::NOTE_1) + note % 8);
    game.Wait(1.96f);
  }
  game.Wait(0.1f);
  EXPECT_EQ(sound.GetNoteClip(), AUDIOCLIP::NOTE_1);
}

TEST_F(Sound, CrossFadesInOneSecondEvenInAPauseAndNeverStaysQuiet) {
  Time::SetScale(0);
  sound.PlayBGM(STONEAGE_1, true);
  EXPECT_TRUE(music.IsPlaying());
  sound.PlayBGM(USA_1, true);
  game.Wait(0.4f);
  EXPECT_EQ(music.clip->name, "STONEAGE_1");
  // The old track fades out in the first half second, so 0.4 seconds leave 1 - 0.4 / 0.5 = 0.2;
  // the new one rises in the second half.
  EXPECT_NEAR(music.volume, 0.2, 0.05);
  game.Wait(0.66f);
  EXPECT_EQ(music.clip->name, "USA_1");
  EXPECT_EQ(music.volume, 1);

  sound.PlayBGM(CHINA_1, true);
  game.Wait(0.4f);
  // Stopping in mid-fade must not leave the low volume to the next track.
  sound.StopBgm();
  sound.PlayBGM(SPAIN_1, true);
  game.Wait(1);
  EXPECT_EQ(music.clip->name, "SPAIN_1");
  EXPECT_EQ(music.volume, 1);
}

TEST_F(Sound, TheEndOfATrackReachesItsLivingOwnerOnceTheFocusIsBack) {
  std::string told;
  auto gone = std::make_unique<Object>();
  const Object rival, heir;
  sound.PlayBGM(ICEAGE_1, false, *gone, [&](bool) { told += "gone"; });
  sound.PlayBGM(ICEAGE_1, false, rival, [&](bool) { told += "rival"; });
  // All three ask for the same track, and only the latest request, whose owner still lives, is
  // told of its end.
  gone.reset();
  sound.PlayBGM(ICEAGE_1, false, heir, [&](bool) { told += "heir"; });

  game.LoseFocus();
  game.Wait(music.clip->length + 1);
  EXPECT_EQ(told, "");
  game.GainFocus();
  game.Wait(1);
  EXPECT_EQ(told, "heir");
}

TEST_F(Sound, AFadeGivesWayToTheSetting) {
  constexpr AUDIOMIXER kMixer = AUDIOMIXER::BGM;
  EXPECT_TRUE(sound.VolumeControlLerp(kMixer, 0.5f, false));
  // A running fade refuses another one, so the volume still ends at -80.
  EXPECT_FALSE(sound.VolumeControlLerp(kMixer, 0.5f, true));
  game.Wait(0.6f);
  EXPECT_EQ(sound.Volume(kMixer), -80);

  EXPECT_TRUE(sound.VolumeControlLerp(kMixer, 0.5f, true));
  game.Wait(0.2f);
  // Rising from -80 to 0 in 0.5 seconds, the fade has gained 32 after 0.2 seconds, which makes
  // -48.
  EXPECT_NEAR(sound.Volume(kMixer), -48, 4);
  GameManager::Instance()->SetBgm(false);
  // SwitchBgm ends the fade under way, so a new one can start at once, but with the music set off
  // the volume stays at -80.
  sound.SwitchBgm(false);
  EXPECT_TRUE(sound.VolumeControlLerp(kMixer, 0.5f, true));
  game.Wait(0.6f);
  EXPECT_EQ(sound.Volume(kMixer), -80);
}

}  // namespace
}  // namespace km
