// clsLCD: cells, layouts, blink phases, sizes and failures, as exact draw lists.
#include <gtest/gtest.h>

#include <functional>

#include "display/lcd.h"
#include "fakes.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace insp {
namespace {

using testing::FakeBox;

// Keeps only the blit operations, dropping clears and other drawing. Each is rendered as "blit x,y
// wxh <- sourceX,sourceY wxh" against the glyph strip.
std::vector<std::string> Blits(FakeBox& box) {
  std::vector<std::string> out;
  for (const DrawOp& op : box.rec().ops)
    if (op.kind == DrawOp::Blit) out.push_back(op.str());
  return out;
}

// The fixture's box is 200 wide and 40 high. The lcd member is declared after the box, so it is
// destroyed first, while the box it clears is still alive.
struct Lcd : ::testing::Test {
  // Message boxes are recorded globally, so the tests that count them start from an empty list.
  void SetUp() override { platform::test::ClearBoxes(); }
  FakeBox box{200, 40};
  clsLCD lcd;
  // The recorder is reset after attaching, so only the drawing done by the test's own calls is
  // checked.
  void Attach(int align = 0) {
    lcd.Container(&box);
    lcd.Alignment(align);
    box.rec().Reset();
  }
};

TEST_F(Lcd, LeftAlignedCellsAndUnknownCharacters) {
  Attach(0);
  // Digits are 14 wide and the comma 5, giving x positions 0, 14, 19, 33, 47 and 61. Digit n comes
  // from source x 14n in the lower row at y 25, the space from the blank cell at 154 and the comma
  // from 216.
  lcd.Caption("1,234 x");
  EXPECT_EQ(Blits(box), (std::vector<std::string>{
                            "blit 0,0 14x25 <- 14,25 14x25",    // 1
                            "blit 14,0 5x25 <- 216,25 5x25",    // comma
                            "blit 19,0 14x25 <- 28,25 14x25",   // 2
                            "blit 33,0 14x25 <- 42,25 14x25",   // 3
                            "blit 47,0 14x25 <- 56,25 14x25",   // 4
                            "blit 61,0 14x25 <- 154,25 14x25",  // space: blank
                        }));  // x: nothing, no room
  // The box is cleared first and refreshed last; the default size fits the box to 25 pixels.
  EXPECT_EQ(box.rec().ops.front().str(), "clear c0");
  // A single caption update refreshes the box once.
  EXPECT_EQ(box.rec().flushes, 1);
  // The box shrinks from 40 to the 25-pixel glyph height.
  EXPECT_EQ(box.outerHeight, 25);
  EXPECT_EQ(lcd.Caption(), "1,234 x");
}

TEST_F(Lcd, LettersMinusAndCase) {
  Attach(0);
  // Minus is cell 10 (x 140). A and a share 168, P and p share 182. The b has no cell, so six
  // characters give five blits.
  lcd.Caption("-aApPb");
  EXPECT_EQ(Blits(box), (std::vector<std::string>{
                            "blit 0,0 14x25 <- 140,25 14x25", "blit 14,0 14x25 <- 168,25 14x25",
                            "blit 28,0 14x25 <- 168,25 14x25", "blit 42,0 14x25 <- 182,25 14x25",
                            "blit 56,0 14x25 <- 182,25 14x25"}));
}

TEST_F(Lcd, RightAlignedEndsOnePixelShortAndRunsOffTheLeft) {
  Attach(1);
  // Right alignment works from the last character leftwards, and the first cell ends at x 199. The
  // 5 goes at 200 - 1 - 14 = 185, the point at 180 and the 1 at 166.
  lcd.Caption("1.5");
  EXPECT_EQ(Blits(box), (std::vector<std::string>{"blit 185,0 14x25 <- 70,25 14x25",
                                                  "blit 180,0 5x25 <- 196,25 5x25",
                                                  "blit 166,0 14x25 <- 14,25 14x25"}));
  box.rec().Reset();
  // In a 20-pixel box the second 8 goes to 5 - 14 = -9 and is still blitted, partly outside the
  // box.
  box.insideWidth = 20;
  lcd.Caption("88");
  EXPECT_EQ(Blits(box), (std::vector<std::string>{"blit 5,0 14x25 <- 112,25 14x25",
                                                  "blit -9,0 14x25 <- 112,25 14x25"}));
}

TEST_F(Lcd, CentredOffsetCountsOnlyDrawnCells) {
  Attach(2);
  lcd.Caption("1,234 x");  // 5 wide + 1 narrow = 75 pixels in 200: (200 - 75) \ 2 = 62
  ASSERT_FALSE(Blits(box).empty());
  EXPECT_EQ(Blits(box).front(), "blit 62,0 14x25 <- 14,25 14x25");
  box.rec().Reset();
  box.insideWidth = 10;
  lcd.Caption("8");  // (10 - 14) \ 2 truncates toward zero: -2
  EXPECT_EQ(Blits(box), std::vector<std::string>{"blit -2,0 14x25 <- 112,25 14x25"});
}

TEST_F(Lcd, BlinkingColonAlternatesOnEveryUpdate) {
  Attach(0);
  lcd.BlinkColon(true);
  std::vector<std::string> colons;
  for (int i = 0; i < 4; ++i) {
    box.rec().Reset();
    // The first pass draws all five cells, with the colon third at x 28. In the strip, 206 is the
    // lit colon and 211 the unlit one.
    lcd.Caption("12:05");
    // The same text again: only the colon, whose phase changed, is drawn.
    const std::vector<std::string> blits = Blits(box);
    ASSERT_EQ(blits.size(), i == 0 ? 5u : 1u);
    colons.push_back(blits.at(i == 0 ? 2 : 0));
  }
  EXPECT_EQ(colons, (std::vector<std::string>{"blit 28,0 5x25 <- 211,25 5x25", "blit 28,0 5x25 <- 206,25 5x25",
                                              "blit 28,0 5x25 <- 211,25 5x25", "blit 28,0 5x25 <- 206,25 5x25"}));
  // Switching blinking off lights the colon for good.
  lcd.BlinkColon(false);
  for (int i = 0; i < 2; ++i) {
    box.rec().Reset();
    // Redisplay draws every cell; with blinking off the colon stays at the lit source 206 each
    // time.
    lcd.Redisplay();
    EXPECT_EQ(Blits(box).at(2), "blit 28,0 5x25 <- 206,25 5x25");
  }
}

TEST_F(Lcd, ANewTextDrawsOnlyTheCellsThatDifferWhereTheCellsStandAsBefore) {
  // Each alignment; old text -> new text: the cells drawn again and the part of the box shown again.
  struct Case {
    int align;
    const char* before;
    const char* after;
    std::vector<std::string> blits;
    std::vector<std::string> parts;
  } cases[] = {
      {0, "1,234", "1,234", {}, {}},
      {0, "1,234", "1,235", {"blit 47,0 14x25 <- 70,25 14x25"}, {"47,0 14x25"}},
      {0, "1,234", "9,230", {"blit 0,0 14x25 <- 126,25 14x25", "blit 47,0 14x25 <- 0,25 14x25"}, {"0,0 61x25"}},
      {1, "5,000", "5,001", {"blit 185,0 14x25 <- 14,25 14x25"}, {"185,0 14x25"}},
      {2, "77", "78", {"blit 100,0 14x25 <- 112,25 14x25"}, {"100,0 14x25"}},
      // Cells that move (a digit more, a comma where a digit was): cleared and drawn whole.
      {0, "9,999", "10,000", {"blit 0,0 14x25 <- 14,25 14x25", "blit 14,0 14x25 <- 0,25 14x25",
                               "blit 28,0 5x25 <- 216,25 5x25", "blit 33,0 14x25 <- 0,25 14x25",
                               "blit 47,0 14x25 <- 0,25 14x25", "blit 61,0 14x25 <- 0,25 14x25"}, {"all"}},
      {0, "12345", "1,234", {"blit 0,0 14x25 <- 14,25 14x25", "blit 14,0 5x25 <- 216,25 5x25",
                              "blit 19,0 14x25 <- 28,25 14x25", "blit 33,0 14x25 <- 42,25 14x25",
                              "blit 47,0 14x25 <- 56,25 14x25"}, {"all"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.after + " aligned " + std::to_string(c.align));
    FakeBox b{200, 40};
    clsLCD d;  // goes before the box it draws into
    d.Container(&b);
    d.Alignment(c.align);
    d.Caption(c.before);
    b.rec().Reset();
    // The parts list records the regions shown again, so it is emptied to keep only the second
    // caption's refreshes.
    b.parts.clear();
    d.Caption(c.after);
    EXPECT_EQ(Blits(b), c.blits);
    // Changed cells are shown again as one rectangle from the first changed cell to the end of the
    // last. For 1,234 -> 9,230 that runs from 0 to 47 + 14 = 61.
    EXPECT_EQ(b.parts, c.parts);
    // The box is cleared exactly when the whole text is redrawn, which shows as the single part
    // "all".
    const bool cleared = !b.rec().ops.empty() && b.rec().ops.front().kind == DrawOp::Clear;
    EXPECT_EQ(cleared, c.parts == std::vector<std::string>{"all"});
  }
}

TEST_F(Lcd, WhatChangesTheBoxOrTheGlyphsDrawsTheTextWhole) {
  // After each of these the box is cleared and every cell drawn once, even for the same text.
  struct Case {
    const char* what;
    std::function<void(clsLCD&, FakeBox&)> change;
  } cases[] = {
      {"redisplay", [](clsLCD& d, FakeBox&) { d.Redisplay(); }},
      {"empty text first", [](clsLCD& d, FakeBox&) { d.Cls(); }},
      {"colour", [](clsLCD& d, FakeBox&) { d.ForeColor(0xFF); }},
      {"unlit segments", [](clsLCD& d, FakeBox&) { d.ShowUnlitSegments(true); }},
      {"alignment", [](clsLCD& d, FakeBox&) { d.Alignment(0); }},
      {"glyph height", [](clsLCD& d, FakeBox& b) { b.outerHeight = 20; d.AutoSize(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeBox b{200, 40};
    clsLCD d;  // goes before the box it draws into
    d.Container(&b);
    d.Alignment(0);
    d.Caption("4,096");
    b.rec().Reset();
    b.parts.clear();
    // Even Alignment(0), the value already set, and ShowUnlitSegments force a full redraw of the
    // same text.
    c.change(d, b);
    d.Caption("4,096");
    // The text 4,096 has five cells: four digits and a comma.
    EXPECT_EQ(Blits(b).size(), 5u);
    EXPECT_EQ(b.parts, std::vector<std::string>{"all"});
  }
}

TEST_F(Lcd, FlashingDigitsKeepTheWidthAndShowUnlitMarks) {
  Attach(0);
  lcd.FlashDigits(true);
  // In the blank phase every wide cell, minus and A included, uses the blank cell at 154. Narrow
  // cells use their unlit forms: point 201, colon 211, comma 221. The widths match the lit text,
  // so nothing shifts.
  lcd.Caption("1.2:3,-A");  // the first update flips to the blank phase
  EXPECT_EQ(Blits(box), (std::vector<std::string>{
                            "blit 0,0 14x25 <- 154,25 14x25", "blit 14,0 5x25 <- 201,25 5x25",
                            "blit 19,0 14x25 <- 154,25 14x25", "blit 33,0 5x25 <- 211,25 5x25",
                            "blit 38,0 14x25 <- 154,25 14x25", "blit 52,0 5x25 <- 221,25 5x25",
                            "blit 57,0 14x25 <- 154,25 14x25", "blit 71,0 14x25 <- 154,25 14x25"}));
  box.rec().Reset();
  // Redisplay flips back to the lit phase, where each character takes its own cell.
  lcd.Redisplay();
  EXPECT_EQ(Blits(box), (std::vector<std::string>{
                            "blit 0,0 14x25 <- 14,25 14x25", "blit 14,0 5x25 <- 196,25 5x25",
                            "blit 19,0 14x25 <- 28,25 14x25", "blit 33,0 5x25 <- 206,25 5x25",
                            "blit 38,0 14x25 <- 42,25 14x25", "blit 52,0 5x25 <- 216,25 5x25",
                            "blit 57,0 14x25 <- 140,25 14x25", "blit 71,0 14x25 <- 168,25 14x25"}));
}

TEST_F(Lcd, EmptyCaptionClearsAndKeepsTheText) {
  Attach(0);
  lcd.Caption("42");
  box.rec().Reset();
  // Cls only clears the box with the back colour; Redisplay later draws the stored 42 as two
  // cells.
  lcd.Cls();
  EXPECT_EQ(box.rec().strs(), std::vector<std::string>{"clear c0"});
  EXPECT_EQ(lcd.Caption(), "42");
  box.rec().Reset();
  lcd.Redisplay();
  EXPECT_EQ(Blits(box).size(), 2u);
}

TEST_F(Lcd, ColourChangeClearsWithoutRedrawing) {
  Attach(0);
  lcd.Caption("7");
  box.rec().Reset();
  // A colour change recolours the display's strip and clears the box, but draws nothing until the
  // next caption or redisplay.
  lcd.ForeColor(0xFF00);
  EXPECT_EQ(box.rec().strs(), std::vector<std::string>{"clear c0"});
  lcd.BackColor(0x202020);
  EXPECT_EQ(box.rec().strs().back(), "clear c202020");
  EXPECT_TRUE(Blits(box).empty());
  // The display's own strip now holds the new colours.
  EXPECT_EQ(lcd.Source().at(14 * 8 + 2, 25 + 1), 0xFF00u);
  // Pixel 0,0 lies on a cell edge, which is empty in every cell, so it takes the back colour.
  EXPECT_EQ(lcd.Source().at(0, 0), 0x202020u);
}

TEST_F(Lcd, UnlitSegmentsUseTheUpperRowInDimColour) {
  Attach(0);
  lcd.ForeColor(0xFF00);
  lcd.Caption("1");
  box.rec().Reset();
  lcd.ShowUnlitSegments(true);  // redraws at once from the upper row
  EXPECT_EQ(Blits(box), std::vector<std::string>{"blit 0,0 14x25 <- 14,0 14x25"});
  // Unlit pixels of the 1 (segment a) are dark green, lit ones bright green.
  Color unlitA = lcd.Source().at(14 + 2, 1) | lcd.Source().at(14 + 3, 1);
  // The unlit segments form a checkerboard, so of two neighbouring pixels one is dim and one
  // background. With a black back, ORing them gives the dim colour 0xC000 whichever pixel is
  // which.
  EXPECT_EQ(unlitA, 0xC000u);
  EXPECT_EQ(lcd.Source().at(14 + 11, 15), 0xFF00u);
}

TEST_F(Lcd, GlyphSizesByAutoSize) {
  // Fields: autoSize mode, border, appearance, starting outer height, then the expected glyph
  // height, digit width, narrow width and outer height after.
  struct Case { int autoSize, border, appearance, outer, glyph, digit, narrow, outerAfter; };
  const Case cases[] = {
      {0, 0, 0, 40, 25, 14, 5, 25}, {0, 1, 0, 40, 25, 14, 5, 27}, {0, 1, 1, 40, 25, 14, 5, 29},
      {0, 0, 1, 40, 25, 14, 5, 25},  // a three-dimensional look without a border adds nothing
      {1, 0, 0, 13, 13, 7, 3, 13},   {1, 1, 0, 52, 50, 28, 10, 52}, {1, 1, 1, 54, 50, 28, 10, 54},
      {2, 1, 1, 40, 25, 14, 5, 40},
  };
  for (const Case& c : cases) {
    // Mode 0 keeps 25-pixel glyphs and sets the outer height to 25, plus 2 for a border and 2 more
    // for a three-dimensional border. Mode 1 fits the glyph to the inside height, so 52 or 54
    // gives 50 with widths 28 and 10. Mode 2 changes neither.
    FakeBox b(100, c.outer, c.border, c.appearance);
    clsLCD l;
    l.Container(&b);
    l.AutoSize(c.autoSize);
    l.Caption("0");
    EXPECT_EQ(l.GlyphHeight(), c.glyph) << c.autoSize << c.border << c.appearance;
    EXPECT_EQ(l.DigitWidth(), c.digit);
    EXPECT_EQ(l.NarrowWidth(), c.narrow);
    EXPECT_EQ(b.outerHeight, c.outerAfter);
  }
}

TEST_F(Lcd, FittedHeightFollowsTheBoxOnlyWhenItChanges) {
  FakeBox b(100, 25);
  clsLCD lcd;  // goes before the box it draws into
  lcd.Container(&b);
  lcd.AutoSize(1);
  lcd.Caption("1");
  EXPECT_EQ(lcd.GlyphHeight(), 25);
  // The new box height is picked up on the next caption: the 14x25 source is stretched to 28x50.
  // Under the default alignment it lands at 100 - 1 - 28 = 71.
  b.outerHeight = 50;
  lcd.Caption("1");
  EXPECT_EQ(lcd.GlyphHeight(), 50);
  EXPECT_EQ(Blits(b).back(), "blit 71,0 28x50 <- 14,25 14x25");
}

TEST_F(Lcd, CaptionWithoutContainerWarnsEveryTime) {
  // Without a container each Caption shows the warning again, and the text is not kept.
  lcd.Caption("1");
  lcd.Caption("2");
  auto& boxes = platform::test::Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "The Container property has not been set!");
  EXPECT_EQ(boxes[0].caption, "Sysvane");
  EXPECT_EQ(boxes[0].style, unsigned(platform::MB_ICONEXCLAMATION_));
  EXPECT_EQ(lcd.Caption(), "");
}

TEST_F(Lcd, NotAPictureBoxKeepsThePreviousContainer) {
  Attach(0);
  // A null container is refused with an error box; the previous box stays attached and still
  // marked persistent.
  lcd.Container(nullptr);
  auto& boxes = platform::test::Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "LCD container is not a PictureBox!");
  EXPECT_EQ(boxes[0].style, unsigned(platform::MB_ICONHAND_));
  lcd.Caption("5");
  EXPECT_EQ(Blits(box).size(), 1u);
  EXPECT_TRUE(box.persistent);
}

TEST_F(Lcd, RefusesUnknownAlignment) {
  Attach(2);
  // Values outside 0 to 2 are ignored and the previous alignment stays.
  lcd.Alignment(3);
  EXPECT_EQ(lcd.Alignment(), 2);
  lcd.Alignment(-1);
  EXPECT_EQ(lcd.Alignment(), 2);
}

TEST_F(Lcd, DestructionClearsTheBox) {
  FakeBox b;
  {
    // Leaving this scope destroys l, whose destructor clears the box with the back colour.
    clsLCD l;
    l.Container(&b);
    l.Caption("1");
    b.rec().Reset();
  }
  EXPECT_EQ(b.rec().strs(), std::vector<std::string>{"clear c0"});
}

TEST(GlyphHeightToFit, LargestHeightWhoseCellsFitTheWidth) {
  struct Case { const char* text; int width, height; } cases[] = {
      {"12,345", 200, 25},          // 5 x 14 + 5 = 75
      {"2,147,483,647", 155, 25},   // 10 x 14 + 3 x 5 = 155 exactly
      {"2,147,483,647", 154, 24},   // 10 x 13 + 3 x 5 = 145
      {"2,147,483,647", 133, 22},   // 10 x 12 + 3 x 4 = 132; 23 would give 13 and 5: 145
      {"-8 A:P.", 47, 15},          // 5 wide + 2 narrow: 5 x 8 + 2 x 3 = 46; 16 gives 9 and 3: 51
      {"x?", 0, 25},                // characters without a cell take no room
      {"88", 0, 0},
  };
  // Characters without a cell are skipped, so a text with no drawable cells fits at the default 25
  // even in zero width.
  for (const Case& c : cases) EXPECT_EQ(GlyphHeightToFit(c.text, c.width), c.height) << c.text << " in " << c.width;
}

}  // namespace
}  // namespace insp
