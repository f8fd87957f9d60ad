// The speaker of the terminal and window displays: a square wave through an SDL
// audio device, opened for each tone. Tones never block: the caller times them
// on its clock and stops them.
#include "platform/audio/tone_speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/tone_generator.h"
#include "platform/libraries/sdl_library.h"
#include "platform/platform.h"

namespace platform {

namespace {

constexpr int kSampleRate = 44100;
// About 12 ms a buffer: a tone starts and stops within that of the call.
constexpr int kBufferSamples = 512;
// A quarter of full scale: clearly audible, not harsh.
constexpr int16_t kAmplitude = 8000;

// Sound libraries report a missing device on stderr themselves (not only through
// SDL's log), which would scribble over a curses screen; while the device is
// probed, stderr goes to /dev/null.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

void DiscardSdlLog(void*, int, SDL_LogPriority, const char*) {}

// Whether the system shows a sound device SDL could open: an ALSA or OSS playback
// device, a sound server's socket, or a sound configuration of the user's or the
// system's own. Where it shows none (a server, a container, a remote session) a
// tone rings the fallback without loading SDL and its libraries, and without
// starting SDL's audio, whose device watcher would hold up its own shutdown.
bool SoundDeviceVisible() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("pcm", 0) == 0 && name.back() == 'p') return true;
  }
  std::vector<std::string> paths = {"/dev/dsp", "/etc/asound.conf"};
  if (const std::string home = Setting("HOME"); !home.empty()) paths.push_back(home + "/.asoundrc");
  if (const std::string runtime = Setting("XDG_RUNTIME_DIR"); !runtime.empty()) {
    paths.push_back(runtime + "/pulse/native");
    paths.push_back(runtime + "/pipewire-0");
  }
  for (const std::string& path : paths) {
    if (std::filesystem::exists(path, error)) return true;
  }
  return !Setting("PULSE_SERVER").empty() || !Setting("ALSA_CONFIG_PATH").empty();
}

// Square waves through an SDL audio device. Nothing is loaded or opened until the
// first tone: a run that sounds none never starts SDL's audio. The device is open
// only while a tone sounds: SDL's audio thread goes on playing silence into an
// open device even while it is paused, which would wake the program about a
// hundred times a second while it waits for a key. When the first tone finds no
// device, this tone and every later one go to the fallback.
class ToneSpeaker : public Speaker {
 public:
  explicit ToneSpeaker(std::function<void(int)> fallback) : fallback_(std::move(fallback)) {}
  ~ToneSpeaker() override {
    close();
    if (audioStarted_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
  }
  ToneSpeaker(const ToneSpeaker&) = delete;
  ToneSpeaker& operator=(const ToneSpeaker&) = delete;

  void startTone(int hertz) override {
    if (state_ == State::NotTried) state_ = startAudio() ? State::Sounding : State::Fallback;
    if (state_ == State::Fallback) {
      if (fallback_) fallback_(hertz);
      return;
    }
    if (device_ == 0 && !open()) return;
    sdl_->LockAudioDevice(device_);
    generator_.start(hertz);
    sdl_->UnlockAudioDevice(device_);
    sdl_->PauseAudioDevice(device_, 0);
  }

  void stopTone() override { close(); }

 private:
  enum class State { NotTried, Sounding, Fallback };

  // SDL loaded and its audio started, and the device opened for the first tone.
  bool startAudio() {
    // A driver named by hand (SDL_AUDIODRIVER) is always tried.
    if (Setting("SDL_AUDIODRIVER").empty() && !SoundDeviceVisible()) return false;
    sdl_ = Sdl(nullptr);
    if (!sdl_) return false;
    // SDL's own log would go to stderr; a missing device is not news to the user.
    sdl_->LogSetOutputFunction(&DiscardSdlLog, nullptr);
    // The terminal display installs its own signal handlers; SDL must not take them over.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    {
      QuietStderr quiet;
      if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    }
    audioStarted_ = true;
    if (open()) return true;
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
    return false;
  }

  // Opens the device paused, so that the callback runs only once the tone is set.
  bool open() {
    QuietStderr quiet;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = &Fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    device_ = sdl_->OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                    SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ != 0) generator_ = ToneGenerator(obtained.freq, kAmplitude);
    return device_ != 0;
  }

  void close() {
    if (device_ != 0) sdl_->CloseAudioDevice(device_);
    device_ = 0;
  }

  // Runs on SDL's audio thread, under the device lock.
  static void Fill(void* self, Uint8* stream, int length) {
    static_cast<ToneSpeaker*>(self)->generator_.render(reinterpret_cast<int16_t*>(stream),
                                                       length / static_cast<int>(sizeof(int16_t)));
  }

  std::function<void(int)> fallback_;
  State state_ = State::NotTried;
  const SdlFunctions* sdl_ = nullptr;
  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  ToneGenerator generator_{kSampleRate, kAmplitude};
};

}  // namespace

std::unique_ptr<Speaker> CreateToneSpeaker(std::function<void(int hertz)> fallbackTone) {
  return std::make_unique<ToneSpeaker>(std::move(fallbackTone));
}

}  // namespace platform
