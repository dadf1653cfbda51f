/*
 * Exercises the mixer directly, then the SDL path that carries its output to a device. The mixer
 * tests use buffers of one constant level, so an expected sample is just level times voice volume
 * times master volume, summed over the voices still playing. The device tests pick the SDL driver
 * through the environment before opening a backend: the dummy driver to watch the queue fill frame
 * by frame, an unknown one to force the silent fallback.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SdlAudioBackend.h"
#include "support/TestWorld.h"

namespace {

using platform::audio::AudioClip;
using platform::audio::Mixer;
using platform::audio::VoiceStart;

std::shared_ptr<const AudioClip::Pcm> Constant(std::size_t frames, float level) {
  auto pcm = std::make_shared<AudioClip::Pcm>();
  pcm->samples.assign(frames * AudioClip::kChannels, level);
  return pcm;
}

VoiceStart Voice(std::shared_ptr<const AudioClip::Pcm> pcm, float volume, float pitch, bool loop = false) {
  VoiceStart v;
  v.clip = "test";
  v.pcm = std::move(pcm);
  v.volume = volume;
  v.pitch = pitch;
  v.loop = loop;
  return v;
}

TEST(Mixer, AddsVoicesAtTheirVolumeAndPitchAndDropsFinishedOnes) {
  Mixer mixer;
  mixer.SetMasterVolume(0.5f);
  mixer.Add(1, Voice(Constant(100, 0.5f), 0.5f, 1));
  mixer.Add(2, Voice(Constant(100, 0.8f), 1, 2)); // twice as fast: 50 output frames
  std::vector<float> out(2 * 80);
  mixer.Mix(out.data(), 80);
  // Voice 1 gives 0.5 * 0.5 * 0.5 = 0.125 and voice 2 gives 0.8 * 1 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(out[0], 0.125f + 0.4f);
  EXPECT_FLOAT_EQ(out[2 * 49 + 1], 0.125f + 0.4f);
  EXPECT_FLOAT_EQ(out[2 * 50], 0.125f);
  EXPECT_EQ(mixer.VoiceCount(), 1u);
  // Voice 1 goes on from its frame 80, so 20 frames are left. Silence at frame 20 also shows that
  // Mix overwrites what the buffer held from the first call.
  mixer.Mix(out.data(), 80);
  EXPECT_FLOAT_EQ(out[2 * 19], 0.125f);
  EXPECT_FLOAT_EQ(out[2 * 20], 0.0f);
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(Mixer, LoopsWrapStopsRemoveAndLoudSumsAreClipped) {
  Mixer mixer;
  mixer.Add(1, Voice(Constant(10, 0.9f), 1, 1, true));
  mixer.Add(2, Voice(Constant(1000, 0.9f), 1, 1));
  mixer.Add(3, Voice(nullptr, 1, 1)); // a silent clip adds nothing
  std::vector<float> out(2 * 100);
  mixer.Mix(out.data(), 100);
  // 0.9 + 0.9 = 1.8 is held at full scale.
  EXPECT_FLOAT_EQ(out[2 * 99], 1.0f);
  mixer.Remove(2);
  mixer.Mix(out.data(), 100);
  EXPECT_FLOAT_EQ(out[2 * 55], 0.9f);
  EXPECT_EQ(mixer.VoiceCount(), 1u);
}

TEST(SdlAudio, TheFrameLoopQueuesTheMixAheadOnTheDummyDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto backend = platform::audio::SdlAudioBackend::Open(&error);
  // SDL looks at the variable when its audio starts, so it is needed only around Open and must not
  // leak into later tests.
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(backend) << error;
  {
    // Declared before the world, so it is destroyed after it.
    platform::audio::ScopedAudioBackend use(backend);
    TestWorld world;
    auto *source = world.scene().CreateObject("Sound")->AddComponent<platform::audio::AudioSource>();
    AudioClip::Pcm pcm;
    pcm.samples.assign(48000 * AudioClip::kChannels, 0.5f);
    source->PlayOneShot(AudioClip::FromPcm("tone", std::move(pcm)));
    EXPECT_EQ(backend->QueuedSeconds(), 0);
    world.Frame(); // the render phase feeds the device
    const double ahead = backend->QueuedSeconds();
    EXPECT_GT(ahead, 0.5 * platform::audio::SdlAudioBackend::kAheadSeconds);
    EXPECT_LE(ahead, platform::audio::SdlAudioBackend::kAheadSeconds + 1e-9);
    world.Frame(); // topped up, never beyond the mark
    EXPECT_LE(backend->QueuedSeconds(), platform::audio::SdlAudioBackend::kAheadSeconds + 1e-9);
  }
}

TEST(SdlAudio, WithoutADeviceTheGameRunsSilentAndSaysSo) {
  TestWorld world;
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto backend = platform::audio::OpenDefaultAudio();
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(backend);
  // The fallback is a different backend, not a null pointer, so callers can pump it without a
  // check.
  EXPECT_FALSE(std::dynamic_pointer_cast<platform::audio::SdlAudioBackend>(backend));
  ASSERT_EQ(world.Log().size(), 1u);
  EXPECT_EQ(world.Log()[0].text.rfind("Sound is off: ", 0), 0u) << world.Log()[0].text;
  backend->Pump();
}

} // namespace
