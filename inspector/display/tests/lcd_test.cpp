// clsLCD: cells, layouts, blink phases, sizes and failures, as exact draw lists.
#include <gtest/gtest.h>

#include "display/lcd.h"
#include "fakes.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace insp {
namespace {

using testing::FakeBox;

std::vector<std::string> Blits(FakeBox& box) {
  std::vector<std::string> out;
  for (const DrawOp& op : box.rec().ops)
    if (op.kind == DrawOp::Blit) out.push_back(op.str());
  return out;
}

struct Lcd : ::testing::Test {
  void SetUp() override { platform::test::ClearBoxes(); }
  FakeBox box{200, 40};
  clsLCD lcd;
  void Attach(int align = 0) {
    lcd.Container(&box);
    lcd.Alignment(align);
    box.rec().Reset();
  }
};

TEST_F(Lcd, LeftAlignedCellsAndUnknownCharacters) {
  Attach(0);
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
  EXPECT_EQ(box.rec().flushes, 1);
  EXPECT_EQ(box.outerHeight, 25);
  EXPECT_EQ(lcd.Caption(), "1,234 x");
}

TEST_F(Lcd, LettersMinusAndCase) {
  Attach(0);
  lcd.Caption("-aApPb");
  EXPECT_EQ(Blits(box), (std::vector<std::string>{
                            "blit 0,0 14x25 <- 140,25 14x25", "blit 14,0 14x25 <- 168,25 14x25",
                            "blit 28,0 14x25 <- 168,25 14x25", "blit 42,0 14x25 <- 182,25 14x25",
                            "blit 56,0 14x25 <- 182,25 14x25"}));
}

TEST_F(Lcd, RightAlignedEndsOnePixelShortAndRunsOffTheLeft) {
  Attach(1);
  lcd.Caption("1.5");
  EXPECT_EQ(Blits(box), (std::vector<std::string>{"blit 185,0 14x25 <- 70,25 14x25",
                                                  "blit 180,0 5x25 <- 196,25 5x25",
                                                  "blit 166,0 14x25 <- 14,25 14x25"}));
  box.rec().Reset();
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
    lcd.Caption("12:05");
    colons.push_back(Blits(box).at(2));
  }
  EXPECT_EQ(colons, (std::vector<std::string>{"blit 28,0 5x25 <- 211,25 5x25", "blit 28,0 5x25 <- 206,25 5x25",
                                              "blit 28,0 5x25 <- 211,25 5x25", "blit 28,0 5x25 <- 206,25 5x25"}));
  // Switching blinking off lights the colon for good.
  lcd.BlinkColon(false);
  for (int i = 0; i < 2; ++i) {
    box.rec().Reset();
    lcd.Redisplay();
    EXPECT_EQ(Blits(box).at(2), "blit 28,0 5x25 <- 206,25 5x25");
  }
}

TEST_F(Lcd, FlashingDigitsKeepTheWidthAndShowUnlitMarks) {
  Attach(0);
  lcd.FlashDigits(true);
  lcd.Caption("1.2:3,-A");  // the first update flips to the blank phase
  EXPECT_EQ(Blits(box), (std::vector<std::string>{
                            "blit 0,0 14x25 <- 154,25 14x25", "blit 14,0 5x25 <- 201,25 5x25",
                            "blit 19,0 14x25 <- 154,25 14x25", "blit 33,0 5x25 <- 211,25 5x25",
                            "blit 38,0 14x25 <- 154,25 14x25", "blit 52,0 5x25 <- 221,25 5x25",
                            "blit 57,0 14x25 <- 154,25 14x25", "blit 71,0 14x25 <- 154,25 14x25"}));
  box.rec().Reset();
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
  lcd.ForeColor(0xFF00);
  EXPECT_EQ(box.rec().strs(), std::vector<std::string>{"clear c0"});
  lcd.BackColor(0x202020);
  EXPECT_EQ(box.rec().strs().back(), "clear c202020");
  EXPECT_TRUE(Blits(box).empty());
  // The display's own strip now holds the new colours.
  EXPECT_EQ(lcd.Source().at(14 * 8 + 2, 25 + 1), 0xFF00u);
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
  EXPECT_EQ(unlitA, 0xC000u);
  EXPECT_EQ(lcd.Source().at(14 + 11, 15), 0xFF00u);
}

TEST_F(Lcd, GlyphSizesByAutoSize) {
  struct Case { int autoSize, border, appearance, outer, glyph, digit, narrow, outerAfter; };
  const Case cases[] = {
      {0, 0, 0, 40, 25, 14, 5, 25}, {0, 1, 0, 40, 25, 14, 5, 27}, {0, 1, 1, 40, 25, 14, 5, 29},
      {0, 0, 1, 40, 25, 14, 5, 25},  // a three-dimensional look without a border adds nothing
      {1, 0, 0, 13, 13, 7, 3, 13},   {1, 1, 0, 52, 50, 28, 10, 52}, {1, 1, 1, 54, 50, 28, 10, 54},
      {2, 1, 1, 40, 25, 14, 5, 40},
  };
  for (const Case& c : cases) {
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
  b.outerHeight = 50;
  lcd.Caption("1");
  EXPECT_EQ(lcd.GlyphHeight(), 50);
  EXPECT_EQ(Blits(b).back(), "blit 71,0 28x50 <- 14,25 14x25");
}

TEST_F(Lcd, CaptionWithoutContainerWarnsEveryTime) {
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
  lcd.Alignment(3);
  EXPECT_EQ(lcd.Alignment(), 2);
  lcd.Alignment(-1);
  EXPECT_EQ(lcd.Alignment(), 2);
}

TEST_F(Lcd, DestructionClearsTheBox) {
  FakeBox b;
  {
    clsLCD l;
    l.Container(&b);
    l.Caption("1");
    b.rec().Reset();
  }
  EXPECT_EQ(b.rec().strs(), std::vector<std::string>{"clear c0"});
}

}  // namespace
}  // namespace insp
