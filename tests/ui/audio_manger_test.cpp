/*
 * Plays sounds and music through the audio manager and checks which channels are playing
 * afterwards. The fixture reads the audio sources below the manager's object, so the tests see
 * names, clips and volumes as they really are. Time passes only when a test runs frames.
 */
#include "ui/audio/audio_manger.h"

#include "data/profile/player_data.h"
#include "platform/audio/audio_source.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioService : public RuntimeTest {
 protected:
  static AudioManger& Audio() { return AudioManger::Instance(); }
  // The channel must exist already, as the result of the search is dereferenced unchecked.
  static AudioSource& Channel(std::string_view name) { return *Audio().Object().Find<AudioSource>(name); }

  static std::vector<std::string> Playing() {
    std::vector<std::string> names;
    for (const AudioSource* source : Audio().Object().AllInChildren<AudioSource>()) {
      if (source->IsPlaying()) names.push_back(source->Name());
    }
    return names;
  }
  /// The clip that the sound plays after a wait.
  std::string ClipAfter(double seconds, SoundName sound) {
    RunSeconds(seconds);
    // Silences what is left over, so the only name found is that of the new sound. An empty result
    // means that nothing started.
    Audio().StopAll();
    PlaySound(sound);
    return Playing().empty() ? "" : Playing().front();
  }
};

TEST_F(AudioService, ASoundPlaysThreeTimesAtOnceAndChannelsGrowForOthers) {
  for (const auto sound : {SoundName::Shield, SoundName::Bomb, SoundName::Null, SoundName::Win}) {
    for (int copy = 0; copy < 4; ++copy) PlaySound(sound);
  }
  // Three sounds with three copies each make 9: the fourth copy is dropped and Null plays nothing.
  EXPECT_EQ(Playing().size(), 9u);
  Audio().StopSound(SoundName::Bomb);
  EXPECT_THAT(Playing(), ElementsAre("Shield", "Shield", "Shield", "Win", "Win", "Win"));
}

TEST_F(AudioService, QuickPickupsClimbTheScaleAndAPauseStartsItAgain) {
  EXPECT_EQ(ClipAfter(1, SoundName::Get), "Get0");
  // No time has passed since the last pickup, so this one is silent.
  EXPECT_EQ(ClipAfter(0, SoundName::Get), "");
  // Each sound climbs on its own count. At pickup 1 they play Get1 and GetPower0; at 16 both have
  // long stopped at their top clips, Get14 and GetPower5.
  for (int pickup = 1; pickup < 17; ++pickup) {
    EXPECT_EQ(ClipAfter(0.1, SoundName::Get), fmt::format("Get{}", std::min(pickup, 14)));
    EXPECT_EQ(ClipAfter(0.1, SoundName::GetPower), fmt::format("GetPower{}", std::min(pickup - 1, 5)));
  }
  // This is 1.2 s after the last Get and starts again, yet the 1.5 s below still climb from Get0
  // to Get1. The length of the pause alone doesn't decide.
  EXPECT_EQ(ClipAfter(1.1, SoundName::Get), "Get0");
  EXPECT_EQ(ClipAfter(1.5, SoundName::Get), "Get1");
}

TEST_F(AudioService, TheFifthHeroHasHerOwnVoice) {
  PlayerData::Instance().SetSelectedModel(502);
  EXPECT_EQ(ClipAfter(0, SoundName::Fly), "FlyFemale");
  PlayerData::Instance().SetSelectedModel(402);
  EXPECT_EQ(ClipAfter(0, SoundName::Exert), "ExertMale");
}

TEST_F(AudioService, MusicPlaysEvenWithEverythingSwitchedOff) {
  PlayerData::Instance().SetSoundState(false);
  PlayerData::Instance().SetMusicState(false);
  Audio().SetMusicVolume(-3);
  PlaySound(SoundName::Win);
  Audio().PlayMusic(MusicName::UIBackground);
  EXPECT_THAT(Playing(), ElementsAre("MusicSource"));
  // Neither the switch nor the volume of -3 has any effect on the music.
  EXPECT_EQ(Channel("MusicSource").volume(), 1);

  Audio().PlayMusic(MusicName::GameBackground);
  EXPECT_THAT(Channel("MusicSource").clip()->name(), testing::EndsWith("GameBackground"));
}

TEST_F(AudioService, AClickDuringAPauseDoesNotTakeAPausedLoopsChannel) {
  Audio().PlayDriftSound(SoundName::Drifting);
  // A second call for a loop that is already running must not open a second channel.
  Audio().PlayDriftSound(SoundName::Drifting);
  Audio().PauseAll();
  // A paused source reports that it isn't playing, so a search for a free channel can't go by that
  // alone.
  EXPECT_THAT(Playing(), IsEmpty());
  PlaySound(SoundName::ButtonClick);
  Audio().UnPauseAll();
  // Long enough for the click to end, which leaves the resumed loop.
  RunSeconds(10);
  EXPECT_THAT(Playing(), ElementsAre("Drifting"));

  Audio().StopAll();
  Audio().PlayDriftSound(SoundName::Drifting);
  EXPECT_THAT(Playing(), ElementsAre("Drifting"));
}

TEST_F(AudioService, AMissingClipBecomesACachedTone) {
  Audio().SetSoundVolume(0.5f);
  Audio().PlaySound("NoSuchClip", 0.5f);
  const auto tone = Channel("NoSuchClip").clip();
  EXPECT_EQ(tone->name(), "Generated_NoSuchClip");
  EXPECT_EQ(tone->samples().size(), 3528u);
  EXPECT_NEAR(std::ranges::max(tone->samples()), 0.28f, 0.01f);
  // The manager's volume times that of the call: 0.5 * 0.5.
  EXPECT_EQ(Channel("NoSuchClip").volume(), 0.25f);

  Audio().StopSound("NoSuchClip");
  Audio().PlaySound("NoSuchClip");
  // The same clip object comes back, so the tone isn't generated a second time.
  EXPECT_EQ(Channel("NoSuchClip").clip(), tone);
}

}  // namespace
}  // namespace Marbeck
