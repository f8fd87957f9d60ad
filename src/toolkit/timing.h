#pragma once
// Pauses on the time-of-day clock and the two speaker tones.

namespace toolkit {

// The classic program's tone numbers.
enum class ToneKind {
  Low = 1,   // 200 Hz, 40 hundredths: data not available, entry refused
  High = 2,  // 500 Hz, 20 hundredths: a field completed, a button pressed
};

// Pauses n hundredths of a second, measured on the readings seconds x 100 +
// hundredths of the clock, across the turn of the minute; sleeps between readings.
void WaitHundredths(int n);
// That tone for its duration, then silence; a value that is neither only silences.
void Tone(ToneKind kind);

}  // namespace toolkit
