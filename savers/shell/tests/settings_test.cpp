/*
 * Checks how the saver settings turn stored text into numbers: the numeric-value rule, the
 * whole-integer rule, the exact "True" flag, scroll-bar starting positions and the keys written on
 * leaving setup. It then checks the ini file itself, read and written per section through the
 * SaverIni fixture, which deletes the file before and after each test so no case sees another's
 * keys.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "saver/settings.h"

using namespace saver;

// Under the default rule the leading number is read and the rest ignored ("5x" gives 5, "1e3"
// gives 1). Halves round to even ("2.5" gives 2, "3.5" gives 4), and too large a value is held at
// 2000000000. The speed is that value kept within 1 to 10.
TEST(SaverSettings, NumericValueAndRunningSpeed) {
  struct Case { const char* text; int value; int speed; };
  const Case cases[] = {
      {"", 0, 1},    {"abc", 0, 1},  {"0", 0, 1},     {"3", 3, 3},      {" 7", 7, 7},
      {"10", 10, 10}, {"3.6", 4, 4}, {"2.5", 2, 2},   {"3.5", 4, 4},    {"5x", 5, 5},
      {"99999", 99999, 10},          {"-2", -2, 1},   {"-", 0, 1},      {"1e3", 1, 1},
      {"99999999999", 2000000000, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumericValue(c.text), c.value) << c.text;
    EXPECT_EQ(RunningSpeed(c.text), c.speed) << c.text;
    // A speed times 20 is at least 20 only if the speed is never below 1, even for empty or
    // negative text.
    EXPECT_GE(RunningSpeed(c.text) * 20, 20) << c.text;
  }
}

TEST(SaverSettings, OnlyExactTrueProtects) {
  EXPECT_TRUE(ParseProtected("True"));
  for (const char* t : {"true", "TRUE", "False", "", "True ", "1", "Yes"}) EXPECT_FALSE(ParseProtected(t)) << t;
}

// A failed parse must leave the output untouched, so it starts as -77 and is compared with -77
// whenever the case is not ok. Spaces around the number and a leading "+" pass, but text that
// overflows an int ("99999999999") fails and falls back to 0, where the default rule would hold it
// at its maximum.
TEST(SaverSettings, WholeIntegerRule) {
  // Wingdale's rule: the whole text must be a number; anything else leaves the default (0).
  struct Case { const char* text; bool ok; int value; int speed; };
  const Case cases[] = {
      {"", false, 0, 1},   {"abc", false, 0, 1}, {"5x", false, 0, 1},  {"-", false, 0, 1},
      {"1e3", false, 0, 1}, {"0", true, 0, 1},    {"3", true, 3, 3},    {" 7 ", true, 7, 7},
      {"+4", true, 4, 4},   {"2.5", true, 2, 2},  {"3.5", true, 4, 4},  {"-2", true, -2, 1},
      {"12", true, 12, 10}, {"99999999999", false, 0, 1},
  };
  for (const Case& c : cases) {
    int v = -77;
    EXPECT_EQ(IntegerValue(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.ok ? c.value : -77) << c.text;
    EXPECT_EQ(SettingNumber(c.text, NumberRule::WholeInteger), c.value) << c.text;
    EXPECT_EQ(RunningSpeed(c.text, NumberRule::WholeInteger), c.speed) << c.text;
  }
}

// Each start is the parsed value held inside the bar's own range. So "6" is speed 6 but count 5,
// and "-1" gives the speed bar's minimum of 1.
TEST(SaverSettings, ScrollBarsStartInTheirRange) {
  const ScrollSetting speed{"FishSpeed", "Plane Speed", 1, 10, "Fast", "Slow"};
  const ScrollSetting count{"NumFish", "Number of Planes", 0, 5, "1", "6"};
  struct Case { const char* text; int speed, count; };
  const Case cases[] = {{"", 1, 0},   {"0", 1, 0},   {"3", 3, 3},    {"5", 5, 5},
                        {"6", 6, 5},  {"-1", 1, 0},  {"40", 10, 5},  {"two", 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ScrollStart(c.text, speed, NumberRule::WholeInteger), c.speed) << c.text;
    EXPECT_EQ(ScrollStart(c.text, count, NumberRule::WholeInteger), c.count) << c.text;
  }
  // Fernwood's speed bar reaches down to 0.
  EXPECT_EQ(ScrollStart("0", {"FishSpeed", "Dinosaur Speed", 0, 10, "Fast", "Slow"}, NumberRule::NumericValue), 0);
}

// A key is written only when its two numbers differ: FishSpeed 4 and 4 is left out, 0 and 3 is
// written as "0". PWProtected is written in every case.
TEST(SaverSettings, SetupExitWrites) {
  using W = std::vector<IniWrite>;
  EXPECT_EQ(SetupExitWrites({{"FishSpeed", 4, 4}}, true), (W{{"PWProtected", "True"}}));  // untouched
  EXPECT_EQ(SetupExitWrites({{"FishSpeed", 0, 3}}, false), (W{{"FishSpeed", "0"}, {"PWProtected", "False"}}));
  EXPECT_EQ(SetupExitWrites({{"FishSpeed", 10, 1}}, true), (W{{"FishSpeed", "10"}, {"PWProtected", "True"}}));
  EXPECT_EQ(SetupExitWrites({}, false), (W{{"PWProtected", "False"}}));  // no speed
  // Four planes chosen: "NumFish" is written as 3.
  EXPECT_EQ(SetupExitWrites({{"FishSpeed", 2, 2}, {"NumFish", 3, 0}}, false),
            (W{{"NumFish", "3"}, {"PWProtected", "False"}}));
  EXPECT_EQ(SetupExitWrites({{"FishSpeed", 7, 2}, {"NumFish", 3, 3}}, true),
            (W{{"FishSpeed", "7"}, {"PWProtected", "True"}}));
}

class SaverIni : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = platform::CurrentDirectory();
    path_ = SettingsPathFor(dir_);
    // The read-only mark is cleared first, because AFailedWriteIsReported leaves the file
    // read-only and it could not be removed otherwise.
    platform::SetReadOnly(path_, false);
    platform::RemoveFile(path_);
  }
  void TearDown() override {
    platform::SetReadOnly(path_, false);
    platform::RemoveFile(path_);
  }
  std::string dir_, path_;
};

TEST_F(SaverIni, ReadsSectionsApartAndCutsLongValues) {
  EXPECT_EQ(path_, dir_ + "\\korvelss.ini");
  SaverSettings none = ReadProtection(path_, "Fernwood");  // no file
  EXPECT_FALSE(none.passwordProtected);
  EXPECT_EQ(none.storedPassword, "");
  ASSERT_TRUE(WriteIniString(path_, "Fernwood", "PWProtected", "True"));
  ASSERT_TRUE(WriteIniString(path_, "Fernwood", "Password", "Dino"));
  // Lower-case "true" does not protect, so Wingdale reads as unprotected while keeping its stored
  // password.
  ASSERT_TRUE(WriteIniString(path_, "Wingdale", "PWProtected", "true"));
  ASSERT_TRUE(WriteIniString(path_, "Wingdale", "Password", "Plane"));
  SaverSettings f = ReadProtection(path_, "Fernwood");
  SaverSettings w = ReadProtection(path_, "Wingdale");
  EXPECT_TRUE(f.passwordProtected);
  EXPECT_EQ(f.storedPassword, "Dino");
  EXPECT_FALSE(w.passwordProtected);
  EXPECT_EQ(w.storedPassword, "Plane");
  EXPECT_EQ(ReadIniString(path_, "Fernwood", "FishSpeed"), "");
  ASSERT_TRUE(WriteIniString(path_, "Fernwood", "FishSpeed", std::string(200, '7')));
  // A 200-character value reads back cut to 127 characters.
  EXPECT_EQ(ReadIniString(path_, "Fernwood", "FishSpeed"), std::string(127, '7'));
  ASSERT_TRUE(WriteIniString(path_, "Fernwood", "Password", ""));
  EXPECT_EQ(ReadIniString(path_, "Fernwood", "Password"), "");
}

// After the write into the read-only file fails, the earlier value must still be there.
TEST_F(SaverIni, AFailedWriteIsReported) {
  ASSERT_TRUE(WriteIniString(path_, "Fernwood", "Password", "Old"));
  ASSERT_TRUE(platform::SetReadOnly(path_, true));
  EXPECT_FALSE(WriteIniString(path_, "Fernwood", "Password", "New"));
  EXPECT_EQ(ReadIniString(path_, "Fernwood", "Password"), "Old");
}

TEST_F(SaverIni, SpeedAndCountAsEachSaverReadsThem) {
  SaverProfile fern;
  fern.section = "Fernwood";
  fern.speed.frame = "Dinosaur Speed";
  SaverProfile wing;
  wing.section = "Wingdale";
  wing.speed = {"FishSpeed", "Plane Speed", 1, 10, "Fast", "Slow"};
  wing.count.frame = "Number of Planes";
  wing.numberRule = NumberRule::WholeInteger;
  SaverProfile sky;
  sky.section = "Skyfloat";
  sky.fixedSpriteCount = 4;
  struct Case {
    const char* speed;  // nullptr: no key
    const char* count;
    int fernSpeed, wingSpeed, wingCount;
  };
  const Case cases[] = {
      {nullptr, nullptr, 1, 1, 0},  // no file or no keys: speed 1, one plane
      {"4", "3", 4, 4, 3},   {"0", "0", 1, 1, 0},     {"3x", "2x", 3, 1, 0},
      {"25", "9", 10, 10, 5}, {"-5", "-1", 1, 1, 0},  {" 6 ", "5", 6, 6, 5},
  };
  for (const Case& c : cases) {
    // The file is removed for each case so keys from the previous case cannot answer a case that
    // writes none.
    platform::RemoveFile(path_);
    for (const char* section : {"Fernwood", "Wingdale", "Skyfloat"}) {
      if (c.speed) {
        ASSERT_TRUE(WriteIniString(path_, section, "FishSpeed", c.speed));
      }
      if (c.count) {
        ASSERT_TRUE(WriteIniString(path_, section, "NumFish", c.count));
      }
    }
    // Fernwood uses the default rule, so "3x" gives speed 3, while Wingdale's whole-integer rule
    // gives 1 and a count of 0. Skyfloat's fixed count of 4 holds whatever the file says.
    SceneSettings f = ReadSceneSettings(path_, fern), w = ReadSceneSettings(path_, wing), s = ReadSceneSettings(path_, sky);
    const char* what = c.speed ? c.speed : "(none)";
    EXPECT_EQ(f.speedSetting, c.fernSpeed) << what;
    EXPECT_EQ(w.speedSetting, c.wingSpeed) << what;
    EXPECT_EQ(w.spriteCount, c.wingCount) << what;
    EXPECT_EQ(f.spriteCount, 0) << what;
    EXPECT_EQ(s.speedSetting, 1) << what;  // Skyfloats: fixed speed and five craft
    EXPECT_EQ(s.spriteCount, 4) << what;
  }
}
