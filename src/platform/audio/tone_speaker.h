#pragma once
// The speaker of the terminal and window displays: real square-wave tones
// through the sound device when one opens, otherwise the given fallback.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/speaker.h"

namespace platform {

// Fills out[0..count) with a square wave of the given frequency, continuing from
// phase (in samples, updated), at the given amplitude. Pure: tested without a device.
void RenderSquareWave(int hertz, int sampleRate, int16_t amplitude, int16_t* out, int count, double& phase);

// The sound device is looked for at the first tone (SDL loaded then, not before);
// fallbackTone(hertz) is called for every tone when none opened (the terminal
// rings its bell for the low tone; the window stays silent).
std::unique_ptr<Speaker> CreateToneSpeaker(std::function<void(int hertz)> fallbackTone);

}  // namespace platform
