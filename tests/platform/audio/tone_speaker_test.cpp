// The speaker through SDL's audio: a real device path (SDL's "disk" driver, which
// writes what it plays to a file) and the fallback when no device opens.
#include "platform/audio/tone_speaker.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/scratch_dir.h"

namespace {

using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

class ScopedSetting {
 public:
  ScopedSetting(const char* name, const std::string& value) : name_(name) { setenv(name, value.c_str(), 1); }
  ~ScopedSetting() { unsetenv(name_); }

 private:
  const char* name_;
};

// What the code in between writes to stderr.
class CapturedStderr {
 public:
  explicit CapturedStderr(const std::string& path) : path_(path) {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
  }
  std::string finish() {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    return ReadFileBytes(path_);
  }

 private:
  std::string path_;
  int saved_ = -1;
};

// The sound library itself writes to stderr when it finds no device (ALSA with an
// empty configuration says "Unknown PCM default"); under curses that would
// scribble over the screen.
TEST(ToneSpeaker, WithoutASoundDeviceTheFallbackSoundsAndNothingIsPrinted) {
  ScratchDir scratch;
  WriteFileBytes(scratch.file("empty-alsa.conf"), "");
  struct Case {
    const char* driver;
    const char* name;
  };
  for (const Case& c : {Case{"no-such-driver", "an unknown driver"}, Case{"alsa", "ALSA without any device"}}) {
    SCOPED_TRACE(c.name);
    ScopedSetting driver("SDL_AUDIODRIVER", c.driver);
    ScopedSetting alsaConfig("ALSA_CONFIG_PATH", scratch.file("empty-alsa.conf"));
    CapturedStderr captured(scratch.file("stderr"));
    std::vector<int> fallbackTones;
    {
      auto speaker = platform::CreateToneSpeaker([&](int hertz) { fallbackTones.push_back(hertz); });
      speaker->startTone(200);
      speaker->stopTone();
      speaker->startTone(500);
      speaker->stopTone();
    }
    EXPECT_EQ(captured.finish(), "");
    EXPECT_EQ(fallbackTones, (std::vector<int>{200, 500}));
  }
}

TEST(ToneSpeaker, PlaysASquareWaveOfTheToneThroughTheDevice) {
  ScratchDir scratch;
  ScopedSetting driver("SDL_AUDIODRIVER", "disk");
  ScopedSetting output("SDL_DISKAUDIOFILE", scratch.file("played.raw"));
  bool fellBack = false;
  {
    auto speaker = platform::CreateToneSpeaker([&](int) { fellBack = true; });
    speaker->startTone(500);
    // The device plays on its own thread; let it take a few dozen buffers.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    speaker->stopTone();
  }
  ASSERT_FALSE(fellBack) << "SDL's disk audio driver did not open";

  std::string bytes = ReadFileBytes(scratch.file("played.raw"));
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  int first = -1, last = -1, changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i] != 0 && samples[i - 1] != 0 && (samples[i] > 0) != (samples[i - 1] > 0)) {
      if (first < 0) first = static_cast<int>(i);
      last = static_cast<int>(i);
      ++changes;
    }
  }
  ASSERT_GE(changes, 20) << "too little of the tone reached the device (" << samples.size() << " samples)";
  EXPECT_NEAR((changes - 1) / 2.0 * 44100 / (last - first), 500, 1.0);
}

}  // namespace
