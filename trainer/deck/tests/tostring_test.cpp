/*
 * Exercises TOstring, a text buffer with two forms. The bounded form, built with a capacity,
 * silently drops whatever goes past that length. The fitted form, built with no argument, grows to
 * hold everything. Each test builds a buffer, appends through the Add methods or NewLine, then
 * compares GetPChar, Str or Len with the expected text.
 */
#include <gtest/gtest.h>

#include <string>

#include "deck/tostring.h"

using cw::TOstring;

TEST(TOstring, CapacityCutsSilently) {
  TOstring zero(0);
  zero.AddPChar("abc");
  zero.AddInteger(5, 3);
  zero.NewLine();
  EXPECT_STREQ(zero.GetPChar(), "");

  TOstring day(9);
  day.AddLongInt(19960801, 8);
  EXPECT_STREQ(day.GetPChar(), "19960801");
  // With one free slot left, only the first digit of the second eight-digit append fits, so the
  // buffer ends with a single extra '1' and no error is raised.
  day.AddLongInt(19960801, 8);
  EXPECT_STREQ(day.GetPChar(), "199608011");
  EXPECT_EQ(day.Len(), 9u);

  TOstring room(5);
  room.AddPChar("abcd");
  // NewLine appends CR LF, but with four of the five places used only the CR fits.
  room.NewLine();
  EXPECT_EQ(std::string(room.GetPChar()), "abcd\r");

  room.Clear();
  EXPECT_EQ(room.Len(), 0u);
  EXPECT_STREQ(room.GetPChar(), "");
}

TEST(TOstring, AddStringTakesAtMost255CharactersOrUpToANul) {
  TOstring b(1000);
  // The 255-character limit applies even though the capacity of 1000 would hold all 300
  // characters.
  b.AddString(std::string(300, 'x'));
  EXPECT_EQ(b.Len(), 255u);
  b.Clear();
  b.AddString(std::string("ab\0cd", 5));
  EXPECT_STREQ(b.GetPChar(), "ab");
  TOstring other(10);
  other.AddPChar("xyz");
  b.AddOString(other);
  EXPECT_STREQ(b.GetPChar(), "abxyz");
}

TEST(TOstring, NumbersRightAlignedAndNeverCut) {
  struct Case { int32_t value, width; const char* expected; } cases[] = {
      {5, 3, "  5"},        {1234, 3, "1234"},           {-7, 3, " -7"},        {-5, 1, "-5"},
      {42, 0, "42"},        {42, -4, "42"},              {19960801, 8, "19960801"},
      {8454143, 10, "   8454143"}, {INT32_MIN, 3, "-2147483648"}, {0, 2, " 0"},
  };
  // AddInteger and AddLongInt must agree on each case. Width pads on the left, a number wider than
  // its width is never cut, and a zero or negative width adds no padding.
  for (const Case& c : cases) {
    TOstring b(100);
    b.AddInteger(c.value, c.width);
    EXPECT_STREQ(b.GetPChar(), c.expected) << c.value << "/" << c.width;
    TOstring l(100);
    l.AddLongInt(c.value, c.width);
    EXPECT_STREQ(l.GetPChar(), c.expected);
  }
}

TEST(TOstring, RealsAndHex) {
  TOstring b(100);
  b.AddReal(3.14159, 8, 2);
  EXPECT_STREQ(b.GetPChar(), "    3.14");
  b.Clear();
  b.AddReal(2.5, 0, 0);  // halves go away from zero
  b.AddString("|");
  // -0.125 with three decimals is six characters, so a width of 7 adds one blank.
  b.AddReal(-0.125, 7, 3);
  EXPECT_STREQ(b.GetPChar(), "3| -0.125");
  b.Clear();
  b.AddHexByte(10);
  b.AddHexByte(0);
  b.AddHexByte(255);
  b.AddHexWord(255);
  b.AddHexWord(6699);
  EXPECT_STREQ(b.GetPChar(), "0A00FF00FF1A2B");
}

// The fitted form holds whatever it is given: every character of a long text, a long string
// through AddString too, numbers, and it clears like the bounded one.
TEST(TOstring, FittedHoldsEverythingItIsGiven) {
  const std::string longPath = "C:\\" + std::string(400, 'd') + "\\DECK.CWS";
  TOstring b;
  EXPECT_TRUE(b.Fitted());
  b.AddString(longPath);
  b.AddPChar(", So Nothing Is Saved.");
  b.NewLine();
  b.AddInteger(42, 4);
  for (int i = 0; i < 200; ++i) b.AddPChar("0123456789");
  const std::string expected = longPath + ", So Nothing Is Saved.\r\n  42" + [] {
    std::string s;
    for (int i = 0; i < 200; ++i) s += "0123456789";
    return s;
  }();
  EXPECT_EQ(b.Str(), expected);
  EXPECT_EQ(b.Len(), expected.size());
  // The fitted form dropped the 255-character limit, as longPath showed, but an embedded NUL still
  // ends the copy.
  b.AddString(std::string("ab\0cd", 5));
  EXPECT_EQ(b.Str(), expected + "ab");
  b.Clear();
  EXPECT_STREQ(b.GetPChar(), "");
  TOstring bounded(10);
  bounded.AddPChar("0123456789abc");
  // Appending a bounded buffer copies only what it kept: ten characters, not the thirteen it was
  // given.
  b.AddOString(bounded);
  EXPECT_STREQ(b.GetPChar(), "0123456789");
}
