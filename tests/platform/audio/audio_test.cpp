/*
 * Checks how sounds are started, timed and stopped, using a backend that writes down each play and
 * makes no noise. An audio source works out volume and pitch at the moment of a play and hands the
 * sound to the backend, while the game clock decides when it ends. Stopping, switching off or
 * destroying the source marks its running sounds as stopped in that record. The clip bank tests
 * write small WAV files into a temporary folder and check the clips read from them, or the silence
 * given when a file cannot be used.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipBank.h"
#include "platform/audio/RecordingAudioSink.h"
#include "support/TestWorld.h"

namespace {

using platform::audio::AudioClip;
using platform::audio::AudioSource;
using platform::audio::AudioSystem;
using platform::audio::RecordingAudioSink;

struct Fixture {
  std::shared_ptr<RecordingAudioSink> sink = std::make_shared<RecordingAudioSink>();
  // Comes before the world and the source, so the first sound already reaches the recording
  // backend. In reverse order, the world and its sources are gone before the backend is given
  // back.
  platform::audio::ScopedAudioBackend use{sink};
  TestWorld world;
  platform::GameObject *go = world.scene().CreateObject("Sound");
  AudioSource *source = go->AddComponent<AudioSource>();
  std::shared_ptr<AudioClip> click = AudioClip::Silent("ButtonClick", 0.2);
  std::shared_ptr<AudioClip> call = AudioClip::Silent("DiceOut", 1.0);

  int Warnings() const {
    int n = 0;
    for (const auto &l : world.Log())
      n += l.level == platform::LogLevel::Warning;
    return n;
  }
};

// Each play is recorded with the settings of that moment. The first volume is 0.8 times 0.5, so
// 0.4, and the later change of pitch leaves that record at 1.
TEST(AudioSource, OneShotsAreRecordedWithVolumePitchAndTime) {
  Fixture f;
  f.world.RunFor(0.5);
  f.source->volume = 0.8f;
  f.source->PlayOneShot(f.click, 0.5f);
  f.source->pitch = 1.05f; // for the sounds that follow
  f.source->PlayOneShot(f.call);
  f.world.Frame();
  f.source->volume = 1.5f; // held to 1
  f.source->PlayOneShot(f.click, 0.25f);
  f.source->mute = true;
  f.source->PlayOneShot(f.click);
  ASSERT_EQ(f.sink->played.size(), 4u);
  const auto &p = f.sink->played;
  EXPECT_EQ(f.sink->Clips(),
            (std::vector<std::string>{"ButtonClick", "DiceOut", "ButtonClick", "ButtonClick"}));
  EXPECT_FLOAT_EQ(p[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(p[0].pitch, 1.0f);
  EXPECT_DOUBLE_EQ(p[0].time, 0.5);
  EXPECT_FLOAT_EQ(p[1].volume, 0.8f);
  EXPECT_FLOAT_EQ(p[1].pitch, 1.05f);
  EXPECT_FLOAT_EQ(p[2].volume, 0.25f);
  // One frame of 0.02 s ran after the first half second.
  EXPECT_DOUBLE_EQ(p[2].time, 0.52);
  EXPECT_FLOAT_EQ(p[3].volume, 0.0f);
  EXPECT_FALSE(p[0].stopped);
  EXPECT_TRUE(f.source->isPlaying()); // a muted sound still runs its length
}

// A clip of 1 s lasts its length divided by the pitch: 0.5 s at pitch 2 and 2 s at pitch 0.5.
TEST(AudioSource, PlaysForTheClipLengthOverThePitchOnTheGameClock) {
  struct Case {
    float pitch;
    double playing_until;
  };
  const Case cases[] = {{1, 1.0}, {2, 0.5}, {0.5f, 2.0}};
  for (const auto &c : cases) {
    Fixture f;
    f.source->pitch = c.pitch;
    f.source->clip = f.call;
    f.source->Play();
    // Stops one frame of 0.02 s short of the end. The 5 s at time scale 0 must use up none of it,
    // so a single frame after the clock runs again is enough to finish.
    f.world.RunFor(c.playing_until - 0.02);
    EXPECT_TRUE(f.source->isPlaying()) << c.pitch;
    f.world.SetTimeScale(0);
    f.world.RunFor(5);
    EXPECT_TRUE(f.source->isPlaying()) << c.pitch; // the game clock stands still
    f.world.SetTimeScale(1);
    f.world.Frame();
    EXPECT_FALSE(f.source->isPlaying()) << c.pitch;
  }
}

// A stop marks only sounds still running. The clicks last 0.2 s, so they end near 0.2 s and 0.7 s,
// long before the stop; after that only the loop keeps the source playing.
TEST(AudioSource, StopEndsEverySoundAndALoopRunsUntilThen) {
  Fixture f;
  f.source->clip = f.call;
  f.source->loop = true;
  f.source->Play();
  f.source->PlayOneShot(f.click);
  f.world.RunFor(0.5);
  f.source->PlayOneShot(f.click);
  f.world.RunFor(10);
  EXPECT_TRUE(f.source->isPlaying());
  f.source->Stop();
  EXPECT_FALSE(f.source->isPlaying());
  ASSERT_EQ(f.sink->played.size(), 3u);
  EXPECT_TRUE(f.sink->played[0].loop);
  EXPECT_TRUE(f.sink->played[0].stopped);
  EXPECT_FALSE(f.sink->played[1].stopped); // had ended by itself
  EXPECT_FALSE(f.sink->played[2].stopped);

  f.source->loop = false;
  f.source->Play();
  f.source->Play(); // restarts: the first one stops
  // The list goes on from the three earlier plays, so the two Play calls are entries 3 and 4.
  EXPECT_TRUE(f.sink->played[3].stopped);
  EXPECT_FALSE(f.sink->played[4].stopped);
}

TEST(AudioSource, DisablingOrDestroyingTheSourceStopsItsSounds) {
  Fixture f;
  f.source->PlayOneShot(f.call);
  f.go->SetActive(false);
  EXPECT_TRUE(f.sink->played[0].stopped);
  EXPECT_FALSE(f.source->isPlaying());
  f.go->SetActive(true);
  f.source->PlayOneShot(f.call);
  platform::Destroy(f.go);
  // The destroyed object is checked after a frame has run, which gives the removal time to take
  // effect.
  f.world.Frame();
  EXPECT_TRUE(f.sink->played[1].stopped);
}

// A disabled source, a null clip and a pitch of 0 each log one warning, which makes three. Play
// without a clip is not counted among them.
TEST(AudioSource, RefusedPlaysAreLoggedAndPlayNothing) {
  Fixture f;
  f.source->set_enabled(false);
  f.source->PlayOneShot(f.click);
  f.source->set_enabled(true);
  f.source->PlayOneShot(nullptr);
  f.source->pitch = 0;
  f.source->PlayOneShot(f.click);
  f.source->Play(); // no clip: nothing, as asked
  EXPECT_TRUE(f.sink->played.empty());
  EXPECT_FALSE(f.source->isPlaying());
  EXPECT_EQ(f.Warnings(), 3);
  EXPECT_TRUE(f.world.Errors().empty());
}

// Volume and mute belong to the whole system and not to one source. They are held between 0 and 1
// for the backend, so 7 arrives as 1.
TEST(AudioSystem, ListenerVolumeAndMuteReachTheBackend) {
  Fixture f;
  AudioSystem::SetVolume(0.3f);
  EXPECT_FLOAT_EQ(f.sink->masterVolume, 0.3f);
  AudioSystem::SetMuted(true);
  EXPECT_FLOAT_EQ(f.sink->masterVolume, 0);
  auto other = std::make_shared<RecordingAudioSink>();
  AudioSystem::UseBackend(other); // a new backend is told at once
  EXPECT_FLOAT_EQ(other->masterVolume, 0);
  AudioSystem::SetMuted(false);
  AudioSystem::SetVolume(7);
  EXPECT_FLOAT_EQ(other->masterVolume, 1);
  // The setting outlives the test, so it is put back for those that follow.
  AudioSystem::SetVolume(1);
}

// A mono 16-bit WAV file of `frames` samples at `rate`, all at `level`.
void WriteWav(const std::filesystem::path &path, int rate, int frames, std::int16_t level) {
  std::ofstream out(path, std::ios::binary);
  // Writes the bytes in the machine's own order. WAV numbers are little-endian, so this relies on
  // a little-endian machine.
  const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char *>(&v), 4); };
  const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char *>(&v), 2); };
  const std::uint32_t data = static_cast<std::uint32_t>(frames) * 2;
  out.write("RIFF", 4);
  // The size field leaves out its own 8 byte start, so it is the 44 byte header less 8, plus the
  // samples. For 11025 frames that is 36 + 22050 = 22086.
  u32(36 + data);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  // Bytes per second: one channel of two bytes for each frame.
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data);
  for (int i = 0; i < frames; ++i)
    u16(static_cast<std::uint16_t>(level));
}

struct BankFixture : Fixture {
  // The fixture's own address is part of the folder name, so two fixtures alive at once in a
  // process do not share files.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("velmora_sounds_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  BankFixture() { std::filesystem::create_directories(dir); }
  ~BankFixture() { std::filesystem::remove_all(dir); }
};

TEST(ClipBank, ReadsWavFilesAndStandsInSilenceForMissingOnes) {
  BankFixture f;
  // 11025 frames at 22050 a second last 0.5 s, and a level of 16384 out of 32768 reads back as
  // 0.5.
  WriteWav(f.dir / "AddChips.wav", 22050, 11025, 16384);
  std::ofstream(f.dir / "Broken.wav") << "not a sound";
  // The second value is the length of the silence given for a sound that cannot be read.
  platform::audio::ClipBank bank(f.dir, 1.5);

  auto chips = bank.Get("AddChips");
  ASSERT_TRUE(chips);
  EXPECT_FALSE(chips->silent());
  EXPECT_TRUE(chips->loaded());
  EXPECT_NEAR(chips->length(), 0.5, 1e-3);
  ASSERT_TRUE(chips->pcm());
  EXPECT_NEAR(chips->pcm()->samples[1000], 0.5, 0.01); // converted to float stereo
  // A second request returns the same clip object, not another copy.
  EXPECT_EQ(bank.Get("AddChips"), chips);

  struct Missing {
    const char *name;
    double length;
  };
  // A missing file, a file that is not a WAV and a name that leads out of the folder all get the
  // same answer: a silent clip of 1.5 s, never null.
  for (const Missing m : {Missing{"NoSuchClip", 1.5}, Missing{"Broken", 1.5}, Missing{"../secret", 1.5}}) {
    auto clip = bank.Get(m.name);
    EXPECT_TRUE(clip->silent()) << m.name;
    EXPECT_FLOAT_EQ(clip->length(), m.length) << m.name;
  }
  // A length given with the request takes the place of the bank's 1.5 s.
  EXPECT_FLOAT_EQ(bank.Get("LongCall", 4.0)->length(), 4.0f);
  bank.Get("NoSuchClip");
  // The four names are NoSuchClip, Broken, ../secret and LongCall. Asking for NoSuchClip a second
  // time adds no warning.
  EXPECT_EQ(f.Warnings(), 4); // once per name
  EXPECT_TRUE(bank.Has("AddChips"));
  EXPECT_FALSE(bank.Has("NoSuchClip"));
}

// Unloading drops the samples but keeps the length, here 4800 frames at 48000 a second, or 0.1 s.
// Playing the clip brings the samples back by itself.
TEST(AudioClip, UnloadedDataIsReadAgainWhenPlayed) {
  BankFixture f;
  WriteWav(f.dir / "Call.wav", 48000, 4800, 1000);
  platform::audio::ClipBank bank(f.dir);
  auto clip = bank.Get("Call");
  clip->UnloadAudioData();
  EXPECT_FALSE(clip->loaded());
  EXPECT_FALSE(clip->pcm());
  EXPECT_NEAR(clip->length(), 0.1, 1e-6); // still known
  f.source->PlayOneShot(clip);
  EXPECT_TRUE(clip->loaded());
  ASSERT_EQ(f.sink->played.size(), 1u);

  auto silent = AudioClip::Silent("x", 1);
  silent->UnloadAudioData();
  // A silent clip has no file to read again, so unloading leaves it loaded.
  EXPECT_TRUE(silent->loaded());
  // A negative length is held to 0.
  EXPECT_FLOAT_EQ(AudioClip::Silent("bad", -3)->length(), 0);
}

} // namespace
