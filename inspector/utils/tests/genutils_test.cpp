// GenUtils: centring arithmetic, scaling, hive names and the click sound.
#include <gtest/gtest.h>

#include "utils/genutils.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace insp {
namespace {

// A 640 x 480 screen at 15 twips per pixel and a window of 4000 x 3000 twips: plain centring puts it
// at (2800, 2100).
Placement Place(const BarRect& bar) { return CenterPosition(9600, 7200, 4000, 3000, bar, 15, 15); }

TEST(CenterForm, ShiftsAwayFromTheTaskBar) {
  struct Case { const char* what; BarRect bar; long x, y; };
  // Each shift is half the bar's thickness in twips. Bottom 30 px: 450 / 2 = 225. Top reaching
  // above: only bottom 28 counts, 420 / 2 = 210. Left -2..62 is taller than wide, so it is
  // vertical: 930 / 2 = 465. Right 60 px: 900 / 2 = 450. None: all zeros, no shift.
  const Case cases[] = {
      {"none", {0, 0, 0, 0}, 2800, 2100},
      {"bottom, 30 pixels", {0, 450, 640, 480}, 2800, 2100 - 225},
      {"top, 30 pixels", {0, 0, 640, 30}, 2800, 2100 + 225},
      {"top, reaching above the screen", {-2, -2, 642, 28}, 2800, 2100 + 210},
      {"left, -2 to 62", {-2, -2, 62, 482}, 2800 + 465, 2100},
      {"right, 60 pixels", {580, 0, 640, 480}, 2800 - 450, 2100},
  };
  for (const Case& c : cases) {
    Placement p = Place(c.bar);
    EXPECT_EQ(p.x, c.x) << c.what;
    EXPECT_EQ(p.y, c.y) << c.what;
  }
}

TEST(CenterForm, HalvesTruncateTowardZero) {
  // A window larger than the screen: free space -1001 x -3 halves to -500 and -1.
  Placement p = CenterPosition(9600, 7200, 10601, 7203, BarRect{}, 15, 15);
  // Integer division truncates: -1001 / 2 is -500 and -3 / 2 is -1, not -2.
  EXPECT_EQ(p.x, -500);
  EXPECT_EQ(p.y, -1);
  // An odd bar thickness in twips: 31 pixels at 15 = 465, halved to 232.
  p = CenterPosition(9600, 7200, 4000, 3000, BarRect{0, 449, 640, 480}, 15, 15);
  EXPECT_EQ(p.y, 2100 - 232);
}

TEST(CenterForm, FixedTaskBarForTests) {
  BarRect bar{0, 450, 640, 480}, got;
  // A fixed bar replaces the system lookup; a null bar with false forces "not found" with a zero
  // rectangle.
  test::SetTaskBar(&bar);
  EXPECT_TRUE(TaskBarRect(got));
  EXPECT_EQ(got.top, 450);
  test::SetTaskBar(nullptr, false);
  EXPECT_FALSE(TaskBarRect(got));
  EXPECT_EQ(got.right, 0);
  // Returns TaskBarRect to the real system so later tests are unaffected.
  test::SetTaskBar(nullptr);
}

TEST(ScaleFormToScreen, FactorsAndControlKinds) {
  float fx = 0, fy = 0;
  EXPECT_FALSE(ScaleFactors(9600, 7200, fx, fy));  // the design screen: nothing moves
  // Only the height differs (fy 1.25, fx 1), which is still a change.
  EXPECT_TRUE(ScaleFactors(9600, 9000, fx, fy));
  EXPECT_TRUE(ScaleFactors(12000, 9000, fx, fy));
  EXPECT_EQ(fx, 1.25f);
  EXPECT_EQ(fy, 1.25f);

  // Fields are left, top, width, height in twips.
  ScaledForm form{800, 400, 4000, 3000};
  std::vector<ScaledControl> controls = {
      {ScaledControl::TextControl, 120, 240, 1200, 300, 8},   // a label
      {ScaledControl::Plain, 100, 100, 400, 400, 8},           // a panel: no font change
      {ScaledControl::DropDownCombo, 100, 200, 1000, 315, 8},  // height follows its font
      {ScaledControl::NoPlace, 10, 10, 10, 10, 8},             // a timer
  };
  ScalePlaces(fx, fy, form, controls);
  // 800 * 1.25 = 1000 and 3000 * 1.25 = 3750.
  EXPECT_DOUBLE_EQ(form.left, 1000);
  EXPECT_DOUBLE_EQ(form.height, 3750);
  EXPECT_DOUBLE_EQ(controls[0].width, 1500);
  // The label's font scales by fx: 8 becomes 10.
  EXPECT_DOUBLE_EQ(controls[0].fontSize, 10);
  EXPECT_DOUBLE_EQ(controls[1].height, 500);
  EXPECT_DOUBLE_EQ(controls[1].fontSize, 8);
  EXPECT_DOUBLE_EQ(controls[2].width, 1250);
  EXPECT_DOUBLE_EQ(controls[2].top, 250);
  // The combo keeps its height of 315 but still moves and widens.
  EXPECT_DOUBLE_EQ(controls[2].height, 315);
  // NoPlace controls are skipped entirely.
  EXPECT_DOUBLE_EQ(controls[3].left, 10);
}

TEST(KuvGetRegEntry, HiveNamesAreExact) {
  EXPECT_EQ(HiveFromName("HKEY_LOCAL_MACHINE"), kLocalMachine);
  EXPECT_EQ(HiveFromName("HKEY_DYN_DATA"), kDynData);
  EXPECT_EQ(HiveFromName("HKEY_CURRENT_CONFIG"), kCurrentConfig);
  EXPECT_EQ(HiveFromName("HKEY_PERFORMANCE_DATA"), kPerformanceData);
  EXPECT_EQ(HiveFromName("HKEY_CLASSES_ROOT"), kClassesRoot);
  EXPECT_EQ(HiveFromName("HKEY_CURRENT_USER"), kCurrentUser);
  EXPECT_EQ(HiveFromName("HKEY_USERS"), kUsers);
  // Lower case, abbreviations, a trailing space and empty text are all rejected.
  for (const char* bad : {"hkey_local_machine", "HKLM", "HKEY_LOCAL_MACHINE ", ""})
    EXPECT_EQ(HiveFromName(bad), kNoHive) << bad;
  long type = 99;
  EXPECT_EQ(kuvGetRegEntry("hkey_local_machine", "Software", "Name", type), "");
  // A bad hive returns before any key is opened, so type is untouched and no box appears.
  EXPECT_EQ(type, 99);  // untouched
  EXPECT_TRUE(platform::test::Boxes().empty());
}

TEST(PlayClickSound, PlaysClickWavFromTheProgramFolderInTheBackground) {
  // While recording, PlayClickSound stores the path and flags instead of playing.
  test::RecordSounds(true);
  test::Sounds().clear();
  PlayClickSound();
  test::RecordSounds(false);
  ASSERT_EQ(test::Sounds().size(), 1u);
  EXPECT_EQ(test::Sounds()[0].path, platform::ProgramDirectory() + "\\click.wav");
  // 3 is the 0x1 | 0x2 that PlayClickSound passes.
  EXPECT_EQ(test::Sounds()[0].flags, 3u);
}

}  // namespace
}  // namespace insp
