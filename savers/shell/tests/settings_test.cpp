#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "saver/settings.h"

using namespace saver;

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
    EXPECT_GE(RunningSpeed(c.text) * 20, 20) << c.text;
  }
}

TEST(SaverSettings, OnlyExactTrueProtects) {
  EXPECT_TRUE(ParseProtected("True"));
  for (const char* t : {"true", "TRUE", "False", "", "True ", "1", "Yes"}) EXPECT_FALSE(ParseProtected(t)) << t;
}

TEST(SaverSettings, SetupExitWrites) {
  using W = std::vector<IniWrite>;
  EXPECT_EQ(SetupExitWrites(true, 4, 4, true), (W{{"PWProtected", "True"}}));        // untouched
  EXPECT_EQ(SetupExitWrites(true, 0, 3, false), (W{{"FishSpeed", "0"}, {"PWProtected", "False"}}));
  EXPECT_EQ(SetupExitWrites(true, 10, 1, true), (W{{"FishSpeed", "10"}, {"PWProtected", "True"}}));
  EXPECT_EQ(SetupExitWrites(false, 0, 3, false), (W{{"PWProtected", "False"}}));     // no speed
}

class SaverIni : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = platform::CurrentDirectory();
    path_ = SettingsPathFor(dir_);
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
  EXPECT_EQ(ReadIniString(path_, "Fernwood", "FishSpeed"), std::string(127, '7'));
  ASSERT_TRUE(WriteIniString(path_, "Fernwood", "Password", ""));
  EXPECT_EQ(ReadIniString(path_, "Fernwood", "Password"), "");
}

TEST_F(SaverIni, AFailedWriteIsReported) {
  ASSERT_TRUE(WriteIniString(path_, "Fernwood", "Password", "Old"));
  ASSERT_TRUE(platform::SetReadOnly(path_, true));
  EXPECT_FALSE(WriteIniString(path_, "Fernwood", "Password", "New"));
  EXPECT_EQ(ReadIniString(path_, "Fernwood", "Password"), "Old");
}
