#pragma once
// Presents the 640 x 480 framebuffer on the whole terminal: through libchafa as
// a sixel, kitty or iTerm2 image where the terminal shows images, otherwise as
// symbols in curses cells with the screen's texts written as text (so that
// curses sends only the cells that changed, as in text mode).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/drawn_texts.h"
#include "platform/screen_model.h"
#include "platform/terminal/curses_session.h"

typedef struct ChafaTermInfo ChafaTermInfo;

namespace platform {
struct ChafaFunctions;
}

namespace platform::terminal {

enum class PixelProtocol { Symbols, Sixels, Kitty, Iterm2 };

class ChafaPresenter {
 public:
  explicit ChafaPresenter(const TerminalTraits& traits);
  ~ChafaPresenter();
  ChafaPresenter(const ChafaPresenter&) = delete;
  ChafaPresenter& operator=(const ChafaPresenter&) = delete;

  // Draws the framebuffer and its texts when they changed since the last present, or always with force.
  void present(const Framebuffer& pixels, const DrawnTexts& texts, bool force);
  // Before anything else is drawn: takes an image off the screen.
  void leave();
  // True when images are written past curses, which then has to redraw the whole screen.
  bool bypassesCurses() const { return protocol_ != PixelProtocol::Symbols; }

 private:
  void chooseProtocol();
  void convert(const Framebuffer& pixels);
  void drawSymbols(const Framebuffer& pixels, const DrawnTexts& texts);
  void drawImage();

  TerminalTraits traits_;
  // libchafa is loaded, and the protocol chosen, when the first picture is drawn.
  bool protocolChosen_ = false;
  const ChafaFunctions* chafa_ = nullptr;
  ChafaTermInfo* termInfo_ = nullptr;
  PixelProtocol protocol_ = PixelProtocol::Symbols;
  std::vector<uint8_t> rgba_;
  uint64_t shownRevision_ = ~0ull;
  uint64_t shownTexts_ = ~0ull;
  int colourOf_[16] = {};  // the terminal's colour for each palette entry
};

}  // namespace platform::terminal
