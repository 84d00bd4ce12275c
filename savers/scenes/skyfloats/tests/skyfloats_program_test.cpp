// Skyfloats.scr started as Windows starts a screen saver: the cases every saver passes, and its
// settings dialog, which has only password protection and writes the flag however it closes.
#include "saver_program_cases.h"

using namespace savertest;

namespace {
// Above the cloud in the top-left corner no craft ever flies: a craft is held under the cloud
// until it has drifted past it.
const Program kSkyfloats{SKYFLOATS_SCR, "Skyfloats.scr", "SCRNSAVE:Skyfloat Saver", "Skyfloat", "SkyfloatSaver",
                         100, 20};

class SkyfloatsProgram : public SaverProgramTest {
 protected:
  SkyfloatsProgram() { program_ = kSkyfloats; }
};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Skyfloats, SaverProgramCases, ::testing::Values(kSkyfloats));

TEST_F(SkyfloatsProgram, SettingsHaveOnlyProtectionAndTheCloseBoxKeepsIt) {
  Ini("FishSpeed", "7");  // no speed or count setting: nothing shows it, nothing writes it
  SaverProcess s(folder_, program_);
  ASSERT_TRUE(s.Start("/c"));
  HWND dlg = s.Window("SkyfloatSaver Settings");
  ASSERT_NE(dlg, nullptr);
  for (const char* text : {"Password Protect?", "Set Password", "&About", "E&xit"})
    EXPECT_NE(ChildByText(dlg, text), nullptr) << text;
  EXPECT_TRUE(ChildrenOfClass(dlg, "ScrollBar").empty());
  HWND cancel = ChildByText(dlg, "&Cancel");
  EXPECT_TRUE(cancel == nullptr || !IsWindowVisible(cancel));
  HWND check = ChildByText(dlg, "Password Protect?");
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_FALSE(IsWindowEnabled(ChildByText(dlg, "Set Password")));
  SendMessageA(check, BM_CLICK, 0, 0);
  EXPECT_TRUE(IsWindowEnabled(ChildByText(dlg, "Set Password")));
  PostMessageA(dlg, WM_CLOSE, 0, 0);  // the close box
  EXPECT_EQ(s.WaitExit(), 0u);
  EXPECT_EQ(IniValue("PWProtected"), "True");
  EXPECT_EQ(IniValue("FishSpeed"), "7");
}

TEST_F(SkyfloatsProgram, ExitWritesTheFlagEvenUntouched) {
  Ini("PWProtected", "True");
  SaverProcess s(folder_, program_);
  ASSERT_TRUE(s.Start("/C"));
  HWND dlg = s.Window("SkyfloatSaver Settings");
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(SendMessageA(ChildByText(dlg, "Password Protect?"), BM_GETCHECK, 0, 0), BST_CHECKED);
  Press(ChildByText(dlg, "E&xit"));
  EXPECT_EQ(s.WaitExit(), 0u);
  EXPECT_EQ(IniValue("PWProtected"), "True");
  Ini("PWProtected", "");  // switched off by hand: Exit writes "False"
  SaverProcess again(folder_, program_);
  ASSERT_TRUE(again.Start("/C"));
  dlg = again.Window("SkyfloatSaver Settings");
  ASSERT_NE(dlg, nullptr);
  Press(ChildByText(dlg, "E&xit"));
  EXPECT_EQ(again.WaitExit(), 0u);
  EXPECT_EQ(IniValue("PWProtected"), "False");
}
