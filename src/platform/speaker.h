#pragma once

namespace platform {

// The program's two tones: the low one for data not available or an entry refused
// (where there is no sound device the terminal rings its bell for it), the high
// one for a field completed or a button pressed.
inline constexpr int kLowToneHertz = 200;
inline constexpr int kHighToneHertz = 500;

// The PC speaker: a tone of a frequency until it is stopped.
class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void startTone(int hertz) = 0;
  virtual void stopTone() = 0;
};

}  // namespace platform
