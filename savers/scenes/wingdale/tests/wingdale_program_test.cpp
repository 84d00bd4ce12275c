// Wingdale.scr started as Windows starts a screen saver: the cases every saver passes, and its
// settings dialog with the plane speed and the number of planes.
#include "outside_changes.h"
#include "saver_program_cases.h"

using namespace savertest;

namespace {
// Below the lowest lane (three quarters down, a plane's height and a bob) no plane ever flies.
const Program kWingdale{WINGDALE_SCR, "Wingdale.scr", "SCRNSAVE: Wingdale", "Wingdale", "WingdaleSaver", 600, -8};

class WingdaleProgram : public SaverProgramTest {
 protected:
  WingdaleProgram() { program_ = kWingdale; }
  // The settings dialog of "/C", with its two scroll bars (speed, then the number of planes).
  HWND OpenSettings(SaverProcess& s, std::vector<HWND>& bars) {
    EXPECT_TRUE(s.Start("/C"));
    HWND dlg = s.Window("WingdaleSaver Settings");
    if (dlg) bars = ChildrenOfClass(dlg, "ScrollBar");
    return dlg;
  }
  static void LineRight(HWND bar, int times) {
    for (int n = 0; n < times; ++n)
      SendMessageA(GetParent(bar), WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), reinterpret_cast<LPARAM>(bar));
  }
};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Wingdale, SaverProgramCases, ::testing::Values(kWingdale));

TEST_F(WingdaleProgram, SettingsShowSpeedPlanesAndProtection) {
  SaverProcess s(folder_, program_);
  std::vector<HWND> bars;
  HWND dlg = OpenSettings(s, bars);
  ASSERT_NE(dlg, nullptr);
  for (const char* text : {"Plane Speed", "Number of Planes", "Fast", "Slow", "1", "6", "Password",
                           "Password Protected", "Set Password...", "&About", "&EXIT", "&Cancel"})
    EXPECT_NE(ChildByText(dlg, text), nullptr) << text;
  ASSERT_EQ(bars.size(), 2u);
  // No settings file: speed 1 (the fastest) and one plane.
  int lo = -1, hi = -1;
  GetScrollRange(bars[0], SB_CTL, &lo, &hi);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 10);
  EXPECT_EQ(ScrollPos(bars[0]), 1);
  GetScrollRange(bars[1], SB_CTL, &lo, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 5);
  EXPECT_EQ(ScrollPos(bars[1]), 0);
  HWND check = ChildByText(dlg, "Password Protected");
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_FALSE(IsWindowEnabled(ChildByText(dlg, "Set Password...")));
  // Left by Exit untouched: only the protection flag is written.
  Press(ChildByText(dlg, "&EXIT"));
  EXPECT_EQ(s.WaitExit(), 0u);
  EXPECT_EQ(IniValue("PWProtected"), "False");
  EXPECT_EQ(IniValue("FishSpeed"), "");
  EXPECT_EQ(IniValue("NumFish"), "");
}

TEST_F(WingdaleProgram, FourPlanesAreWrittenAsThree) {
  Ini("FishSpeed", "2");
  SaverProcess s(folder_, program_);
  std::vector<HWND> bars;
  HWND dlg = OpenSettings(s, bars);
  ASSERT_NE(dlg, nullptr);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(ScrollPos(bars[0]), 2);
  LineRight(bars[1], 3);
  EXPECT_EQ(ScrollPos(bars[1]), 3);
  SendMessageA(ChildByText(dlg, "Password Protected"), BM_CLICK, 0, 0);
  Press(ChildByText(dlg, "&EXIT"));
  EXPECT_EQ(s.WaitExit(), 0u);
  EXPECT_EQ(IniValue("NumFish"), "3");
  EXPECT_EQ(IniValue("FishSpeed"), "2");  // unchanged, left as it was
  EXPECT_EQ(IniValue("PWProtected"), "True");
  EXPECT_EQ(saver::ReadIniString(ini_, "Fernwood", "PWProtected"), "");  // its own section only
}

TEST_F(WingdaleProgram, HandEditedValuesStartInTheScrollBarsRange) {
  // The speed bar is then paged right (by 2) and the dialog left by Exit.
  struct Case { const char* speed; const char* count; int speedPos, countPos; const char* speedAfter; };
  const Case cases[] = {{"25", "9", 10, 5, "25"},  // at its end the bar cannot move: nothing written
                        {"0", "-2", 1, 0, "3"},
                        {"fast", "many", 1, 0, "3"}};
  for (const Case& c : cases) {
    Ini("FishSpeed", c.speed);
    Ini("NumFish", c.count);
    SaverProcess s(folder_, program_);
    std::vector<HWND> bars;
    HWND dlg = OpenSettings(s, bars);
    ASSERT_NE(dlg, nullptr) << c.speed;
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(ScrollPos(bars[0]), c.speedPos) << c.speed;
    EXPECT_EQ(ScrollPos(bars[1]), c.countPos) << c.count;
    PageRight(bars[0]);
    Press(ChildByText(dlg, "&EXIT"));
    EXPECT_EQ(s.WaitExit(), 0u);
    EXPECT_EQ(IniValue("FishSpeed"), c.speedAfter) << c.speed;
    EXPECT_EQ(IniValue("NumFish"), c.count) << c.count;  // the bar did not move: not written
  }
}

// Two savers never run at once: another saver started while one runs (by a program, as Windows
// itself never does) ends at once, and the first keeps covering the screen until its password.
TEST_F(WingdaleProgram, ADifferentSaverStartedWhileOneRunsEndsAtOnce) {
  Ini("PWProtected", "True");
  Ini("Password", Hashed("Wind"));
  const Program fernwood{FERNWOOD_SCR, "Fernwood.scr", "SCRNSAVE :FernwoodSaver", "Fernwood", "FernwoodSaver"};
  const std::string fernwoodExe = folder_ + "\\" + fernwood.fileName;
  ASSERT_TRUE(CopyFileA(WinPath(fernwood.builtFile).c_str(), fernwoodExe.c_str(), FALSE));
  WritePrivateProfileStringA(fernwood.section, "PWProtected", "True", ini_.c_str());
  WritePrivateProfileStringA(fernwood.section, "Password", Hashed("Dino").c_str(), ini_.c_str());
  {
    SaverProcess first(folder_, program_);
    HWND w = Run(first);
    ASSERT_NE(w, nullptr);
    SaverProcess second(folder_, fernwood);
    ASSERT_TRUE(second.Start("/S"));
    EXPECT_EQ(second.WaitExit(), 0u);
    EXPECT_TRUE(first.Running());
    EXPECT_TRUE(Covering(w));
    Click(w);
    Answer(first, "wind");
    EXPECT_EQ(first.WaitExit(), 0u);
  }
  DeleteFileA(fernwoodExe.c_str());
}
