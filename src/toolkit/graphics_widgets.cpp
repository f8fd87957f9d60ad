#include "toolkit/graphics_widgets.h"

#include "platform/platform.h"
#include "toolkit/timing.h"

namespace toolkit {

namespace {

constexpr int kBlack = 0;
constexpr int kLightGrey = 7;
constexpr int kDarkGrey = 8;
constexpr int kWhite = 15;

// The button's face, 40 x 20 pixels from its top left corner.
constexpr int kFaceWidth = 40;
constexpr int kFaceHeight = 20;
constexpr int kCaptionOffset = 15;

void FillFace(int x, int y, int colour) {
  platform::Graphics& g = platform::TheGraphics();
  g.setFillColor(colour);
  g.bar(x, y, x + kFaceWidth, y + kFaceHeight);
}

}  // namespace

void DrawButton(int x, int y, std::string_view caption) {
  platform::Graphics& g = platform::TheGraphics();
  // The black plate, then the light grey face on it.
  g.setFillColor(kBlack);
  g.bar(x - 3, y - 3, x + kFaceWidth + 3, y + kFaceHeight + 3);
  g.setColor(kWhite);
  FillFace(x, y, kLightGrey);

  // A white outline 4 pixels outside the face, its corners rounded.
  g.setLineStyle(platform::LineStyle::Solid, 0, platform::kThickWidth);
  g.setColor(kWhite);
  g.line(x, y - 4, x + kFaceWidth, y - 4);
  g.line(x, y + kFaceHeight + 4, x + kFaceWidth, y + kFaceHeight + 4);
  g.line(x - 4, y, x - 4, y + kFaceHeight);
  g.line(x + kFaceWidth + 4, y, x + kFaceWidth + 4, y + kFaceHeight);
  g.arc(x, y, 90, 180, 4);
  g.arc(x, y + kFaceHeight, 180, 270, 4);
  g.arc(x + kFaceWidth, y, 0, 90, 4);
  g.arc(x + kFaceWidth, y + kFaceHeight, 270, 360, 4);

  g.setColor(kBlack);
  g.outTextXY(x + kCaptionOffset, y, caption);
}

void PressButton(int x, int y, std::string_view caption) {
  platform::Graphics& g = platform::TheGraphics();
  struct Look {
    int face;
    int caption;
  };
  // Dark with a white caption, then back to the raised look.
  for (const Look look : {Look{kDarkGrey, kWhite}, Look{kLightGrey, kBlack}}) {
    FillFace(x, y, look.face);
    g.setColor(look.caption);
    g.outTextXY(x + kCaptionOffset, y, caption);
    Tone(ToneKind::High);
  }
}

void GraphFrame(int x1, int y1, int x2, int y2) {
  platform::Graphics& g = platform::TheGraphics();
  g.setFillColor(kBlack);
  g.bar(x1 - 5, y1 - 5, x2 + 5, y2 + 5);
  g.setColor(kWhite);
  g.rectangle(x1, y1, x2, y2);
  g.rectangle(x1 - 3, y1 - 3, x2 + 3, y2 + 3);
}

}  // namespace toolkit
