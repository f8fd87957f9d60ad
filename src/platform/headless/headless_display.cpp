#include "platform/headless/headless_display.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/backends.h"
#include "platform/headless/png_writer.h"

namespace platform {

namespace {

void ParseStart(const std::string& start, Date& date, long& msOfDay) {
  if (start.empty()) return;
  int y = 0, mo = 0, d = 0, h = 12, mi = 0, s = 0, hu = 0;
  int n = std::sscanf(start.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%2d", &y, &mo, &d, &h, &mi, &s, &hu);
  if (n < 3 || (n > 3 && n < 6) || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) {
    throw std::invalid_argument("bad clock start (use YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS): " + start);
  }
  date = Date{y, mo, d};
  msOfDay = ((h * 60L + mi) * 60L + s) * 1000L + hu * 10L;
}

// True when the script text ends inside a quoted text ("..." with \" and \\ escapes).
bool InsideQuotes(const std::string& text) {
  bool inside = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!inside && text[i] == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (text[i] == '"') {
      inside = !inside;
    } else if (inside && text[i] == '\\') {
      ++i;
    }
  }
  return inside;
}

}  // namespace

const Framebuffer& SnapshotPixels::framebuffer() const {
  static const Framebuffer blank;
  return pixels_ ? *pixels_ : blank;
}

HeadlessDisplay::HeadlessDisplay(ScreenModel& screen, std::vector<ScriptStep> script, std::string dumpDir,
                                 const std::string& start)
    : screen_(screen), script_(std::move(script)), dumpDir_(std::move(dumpDir)) {
  ParseStart(start, date_, startMsOfDay_);
}

void HeadlessDisplay::present() {}

std::size_t HeadlessDisplay::keysLeft() const {
  std::size_t n = 0;
  for (std::size_t i = next_; i < script_.size(); ++i) n += script_[i].kind == ScriptStep::Key;
  return n;
}

// A change of the hint line alone makes a snapshot too, but writes only its .hint
// file: the grid's dumps stay one for each change of the grid.
void HeadlessDisplay::takeSnapshot() {
  const bool screenChanged = screen_.revision() != snapshotRevision_;
  if (!screenChanged && screen_.hint.revision() == snapshotHintRevision_) return;
  snapshotRevision_ = screen_.revision();
  snapshotHintRevision_ = screen_.hint.revision();
  Snapshot shot{screen_.mode(), {}, {}, HintToUtf8(screen_.hint)};
  if (shot.mode == DisplayMode::Text) shot.text = ScreenToUtf8(screen_.text);
  else shot.pixels = SnapshotPixels(screen_.pixels);
  if (!dumpDir_.empty()) {
    char name[32];
    std::snprintf(name, sizeof name, "/%04d.", ++dumpCount_);
    const std::string path = dumpDir_ + name;
    if (screenChanged && shot.mode == DisplayMode::Text) {
      std::ofstream out(path + "txt", std::ios::binary);
      out << shot.text;
    } else if (screenChanged) {
      WriteFramebufferPng(shot.pixels, path + "png");
    }
    if (!shot.hint.empty()) {
      std::ofstream out(path + "hint", std::ios::binary);
      out << shot.hint << "\n";
    }
  }
  snapshots_.push_back(std::move(shot));
}

uint8_t HeadlessDisplay::readKey() {
  takeSnapshot();
  for (;;) {
    while (next_ < script_.size() && script_[next_].kind == ScriptStep::Wait) nowMs_ += script_[next_++].value;
    if (next_ < script_.size() || !stream_) break;
    // A line at a time; a quoted text may go on over the next lines.
    std::string text, line;
    while (std::getline(*stream_, line)) {
      text += line + "\n";
      if (!InsideQuotes(text)) break;
    }
    if (text.empty()) break;
    try {
      for (const ScriptStep& step : ParseKeyScript(text)) script_.push_back(step);
    } catch (const KeyScriptError& error) {
      std::cerr << "tabellon: " << error.what() << "\n";
      throw EndOfInput{};
    }
  }
  if (next_ >= script_.size()) throw EndOfInput{};
  ++keysRead_;
  return static_cast<uint8_t>(script_[next_++].value);
}

TimeOfDay HeadlessDisplay::timeOfDay() {
  long ms = (startMsOfDay_ + nowMs_) % (24L * 3600 * 1000);
  return TimeOfDay{static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
                   static_cast<int>(ms / 10 % 100)};
}

void HeadlessDisplay::sleepMilliseconds(int ms) {
  if (ms < 0) ms = 0;
  pauses_.push_back(ms);
  nowMs_ += ms;
}

void HeadlessDisplay::startTone(int hertz) {
  stopTone();
  tones_.push_back({hertz, nowMs_, -1});
}

void HeadlessDisplay::stopTone() {
  if (!tones_.empty() && tones_.back().durationMs < 0) tones_.back().durationMs = nowMs_ - tones_.back().startMs;
}

std::unique_ptr<Display> CreateHeadlessDisplay(ScreenModel& screen, const DisplayOptions& options) {
  std::string script;
  if (options.keysFile == "-") {
    auto display = std::make_unique<HeadlessDisplay>(screen, std::vector<ScriptStep>{}, options.dumpDir, options.clock);
    display->streamFrom(std::cin);
    return display;
  }
  if (!options.keysFile.empty()) {
    std::ifstream in(options.keysFile, std::ios::binary);
    if (!in) throw std::invalid_argument("cannot read the key script " + options.keysFile);
    std::ostringstream text;
    text << in.rdbuf();
    script = text.str();
  }
  return std::make_unique<HeadlessDisplay>(screen, ParseKeyScript(script), options.dumpDir, options.clock);
}

}  // namespace platform
