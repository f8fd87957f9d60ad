#include "toolkit/timing.h"

#include "platform/platform.h"
#include "platform/speaker.h"

namespace toolkit {

namespace {

// Readings from here on are taken as the end of the minute.
constexpr int kEndOfMinute = 5994;
constexpr int kMinute = 6000;

// seconds x 100 + hundredths: 0 to 5999 within each minute.
int Reading() {
  platform::TimeOfDay now = platform::TheClock().timeOfDay();
  return now.seconds * 100 + now.hundredths;
}

// Sleeps about the hundredths still missing instead of spinning on the clock.
void SleepFor(int hundredths) { platform::TheClock().sleepMilliseconds(hundredths > 0 ? hundredths * 10 : 1); }

}  // namespace

// fidelity: a sleep can overshoot where a busy loop could not; a reading below the
// start then shows the minute has turned, so the waits that come before the turn
// end there instead of waiting for the same point of the next minute.
void WaitHundredths(int n) {
  // fidelity: the arithmetic below holds for pauses of up to a minute (a longer one
  // would wait for a reading that never comes), so a longer pause goes in parts.
  constexpr int kLongestPart = 3000;
  for (; n > kLongestPart; n -= kLongestPart) WaitHundredths(kLongestPart);
  const int start = Reading();
  if (start + n < kEndOfMinute) {
    // Past the turn of the minute at least 6000 - start > n hundredths have gone.
    for (int r = Reading(); r >= start && r - start < n; r = Reading()) SleepFor(n - (r - start));
    return;
  }
  // The pause runs past the end of the minute.
  for (int r = Reading(); r >= start && r < kEndOfMinute; r = Reading()) SleepFor(kEndOfMinute - r);
  for (int r = Reading(); r >= kEndOfMinute; r = Reading()) SleepFor(kMinute - r);
  const int target = start + n - kMinute;
  for (int r = Reading(); r < target; r = Reading()) SleepFor(target - r);
}

void Tone(ToneKind kind) {
  platform::Speaker& speaker = platform::TheSpeaker();
  if (kind == ToneKind::Low) {
    speaker.startTone(platform::kLowToneHertz);
    WaitHundredths(40);
  } else if (kind == ToneKind::High) {
    speaker.startTone(platform::kHighToneHertz);
    WaitHundredths(20);
  }
  speaker.stopTone();
}

}  // namespace toolkit
