// Scene arithmetic: whole-number fractions of a length and cut random draws give the same figures
// whatever unit computes floating point (this test also runs in the x87 build).
#include <gtest/gtest.h>

#include "saver/scene.h"

using saver::Fraction;
using saver::IntOfDraw;

TEST(SceneMath, FractionsOfALengthRoundDownAlsoBelowZero) {
  struct Case { Fraction f; int floor; };
  const Case cases[] = {
      {{9600, 13, 10}, 12480},   // 1.3 x 9600, exactly a whole number
      {{9600, 3, 100}, 288},     // 0.03 x 9600: 0.03 is not exact as a double
      {{7200, 15, 100}, 1080},   // 0.15 x 7200
      {{1575, 99, 100}, 1559},   // 1559.25
      {{12288, 8, 10}, 9830},    // 9830.4
      {{9600, -3, 10}, -2880},
      {{-1, 1, 5}, -1},          // -0.2: rounded down, not towards zero
      {{-6, 1, 5}, -2},          // -1.2
      {{0, 7, 3}, 0},
      {{28800 * 40, 105, 100}, 1209600},  // no overflow in between
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.f.Floor(), c.floor) << c.f.length << " * " << c.f.num << " / " << c.f.den;
}

TEST(SceneMath, PlacesCompareExactlyWithAnEdge) {
  const Fraction edge{9600, 13, 10};  // 12480
  EXPECT_TRUE(12480 >= edge);
  EXPECT_FALSE(12480 > edge);
  EXPECT_TRUE(12480 <= edge);
  EXPECT_FALSE(12480 < edge);
  EXPECT_TRUE(12479 < edge);
  EXPECT_TRUE(12481 > edge);
  const Fraction between{9601, 13, 10};  // 12481.3
  EXPECT_TRUE(12481 < between);
  EXPECT_TRUE(12482 > between);
  const Fraction left{9600, -3, 10};  // -2880
  EXPECT_TRUE(-2880 <= left);
  EXPECT_FALSE(-2879 <= left);
}

TEST(SceneMath, DrawsAreCutAfterTheProductIsRoundedToADouble) {
  // 0.3 and 0.7 lie just below their decimals as doubles; their products with these lengths round
  // to whole numbers as doubles, and an x87 product kept with more digits would lie one below.
  EXPECT_EQ(IntOfDraw(0.3, 48000), 14400);
  EXPECT_EQ(IntOfDraw(0.7, 10000), 7000);
  EXPECT_EQ(IntOfDraw(0.9999, 8), 7);
  EXPECT_EQ(IntOfDraw(0.0, 3), 0);
  // A fraction of a length: Int(0.5 x 0.8 x 9600) and Int(0.99 x 0.8 x 28800).
  EXPECT_EQ(IntOfDraw(0.5, Fraction{9600, 8, 10}), 3840);
  EXPECT_EQ(IntOfDraw(0.99, Fraction{28800, 8, 10}), 22809);
}
