/*
 * Draws labels through a TurnedText onto a recording canvas, then checks both the font record it
 * built and the text the canvas recorded. The surface's font and current position supply the
 * inputs, so each test sets them before calling Label and reads the results after it.
 */
#include "ui/sketch/TurnedText.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/sketch/RecordingCanvas.h"
#include "base/GccFalseWarnings.h"

namespace {

struct Surface : RecordingCanvas {
  // 1800 by 1000 units, 2 units to a pixel in both directions.
  Surface() { Scale(0, 0, 1800, 1000); }
};

}  // namespace

TEST(TurnedText, FontRecordFromTheSurfaceFontAndTheAngle) {
  struct Case {
    double size;
    std::int16_t angle;
    std::int32_t height, escapement;
  };
  // Heights are the font size times 4/3 (9.75 gives 13), and escapements are tenths of a degree,
  // sign kept (-30 gives -300).
  const Case cases[] = {{9, 90, 12, 900}, {9.75, -30, 13, -300}, {12, 0, 16, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    Surface pic;
    pic.Font().Size = c.size;
    pic.Font().Name = "Sans";
    pic.Font().Weight = 700;
    pic.Font().Italic = true;
    // An odd position falls between pixels: 901 / 2 = 450.5 is expected at pixel 450.
    pic.SetCurrentX(901);
    pic.SetCurrentY(500);
    TurnedText r;
    EXPECT_EQ(r.Angle(), 0);
    r.SetAngle(c.angle);
    r.Device(pic);
    r.Label("ABC");
    const LogFont& f = r.Font();
    EXPECT_EQ(f.lfHeight, c.height);
    EXPECT_EQ(f.lfEscapement, c.escapement);
    EXPECT_EQ(f.lfOrientation, c.escapement);
    EXPECT_EQ(f.lfWeight, 700);
    EXPECT_EQ(f.lfItalic, 1);
    EXPECT_EQ(f.lfUnderline, 0);
    EXPECT_EQ(f.lfWidth, 0);
    EXPECT_EQ(f.lfFaceName, "Sans");
    ASSERT_EQ(pic.Texts().size(), 1u);
    const CanvasRecord t = pic.Texts()[0];
    EXPECT_EQ(t.px, 450);
    EXPECT_EQ(t.py, 250);
    EXPECT_EQ(t.angle, c.angle);
    EXPECT_EQ(t.text, "ABC");
    // The current position stays where it was.
    EXPECT_EQ(pic.CurrentX(), 901);
    EXPECT_EQ(pic.CurrentY(), 500);
  }
}

TEST(TurnedText, TextsAreDrawnWholeAndFaceNamesFitTheRecord) {
  Surface pic;
  TurnedText r;
  r.Device(pic);
  const std::string wide = "荷重模式";  // four double-byte characters
  r.Label(wide);
  EXPECT_EQ(pic.Texts()[0].text, wide);

  struct Case {
    std::string name, face;
  };
  const std::string name31(31, 'a');
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  const Case cases[] = {
      {name31, name31},                                  // with its NUL, exactly the record's 32 bytes
      {name31 + "b", name31},                            // cut to fit
      {std::string(29, 'a') + "ゴシ", std::string(29, 'a') + "ゴ"},  // a whole character at most
  };
  // The font name changes after Device, so Label has to take it afresh on each call. In the last
  // case 29 + 2 bytes fill the 31 available, and the second double-byte character is dropped
  // whole.
  for (const auto& c : cases) {
    pic.Font().Name = c.name;
    r.Label("x");
    EXPECT_EQ(r.Font().lfFaceName, c.face);
  }
}
GCC_STRING_COPY_FALSE_WARNING_END
