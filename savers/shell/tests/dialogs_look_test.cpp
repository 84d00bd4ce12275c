// The shell's dialogs as a user sees them, for every saver's profile and in their usual states:
// every control inside its window, uncovered, its caption fitting, and every label drawn.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "dialogs.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "shell.h"
#include "toolkit/testing.h"

namespace tt = tk::testing;
using namespace saver;

namespace {

SaverProfile MakeProfile(const char* name, const char* speedFrame) {
  SaverProfile p;
  p.programName = name;
  p.section = name;
  p.saverName = std::string(name) + "Saver";
  p.speedFrame = speedFrame;
  return p;
}

class SaverDialogsLook : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::test::ClearBoxes();
    char tmp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, tmp);
    IniPath = platform::IncludeTrailingBackslash(tmp) + "saver_look.ini";
    platform::RemoveFile(IniPath);
    SaverSection = "Look";
    StoredPassword.clear();
    PasswordProtected = false;
    Profile = &profile;
  }
  void TearDown() override {
    Profile = nullptr;
    StoredPassword.clear();
    PasswordProtected = false;
    platform::RemoveFile(IniPath);
  }
  // Shows the dialog modally, checks its look while it is up, and closes it.
  static void CheckShown(tk::Form& dialog, const std::string& state) {
    tt::WhileModal([&] {
      EXPECT_TRUE(tt::LooksRight(dialog)) << state;
      dialog.Close();
    });
    dialog.ShowModal();
  }
  SaverProfile profile = MakeProfile("Fernwood", "Dinosaur Speed");
};

TEST_F(SaverDialogsLook, SettingsWithAndWithoutSpeedAndProtection) {
  // Fernwood has a speed setting, the others none; protection off and on.
  const SaverProfile profiles[] = {MakeProfile("Fernwood", "Dinosaur Speed"), MakeProfile("Skyfloat", ""),
                                   MakeProfile("Wingdale", "")};
  for (const SaverProfile& p : profiles) {
    Profile = &p;
    for (bool protectedOn : {false, true}) {
      PasswordProtected = protectedOn;
      frmSetup setup;
      CheckShown(setup, p.saverName + (protectedOn ? " protected" : " unprotected"));
      EXPECT_EQ(setup.lblTitle.Caption(), p.saverName);
      EXPECT_EQ(setup.cmdPassword.Enabled(), protectedOn);
    }
  }
}

TEST_F(SaverDialogsLook, AboutBoxOfEverySaver) {
  for (const char* name : {"Fernwood", "Skyfloat", "Wingdale"}) {
    const SaverProfile p = MakeProfile(name, "");
    Profile = &p;
    frmAbout about;
    CheckShown(about, name);
    EXPECT_EQ(about.lblVersion.Caption(), p.saverName + " v2.0 - 32 bit version");
  }
}

TEST_F(SaverDialogsLook, PasswordPromptNoticeAndChangeDialog) {
  frmEnterPass prompt;
  CheckShown(prompt, "the password prompt");
  frmError notice;
  CheckShown(notice, "the wrong-password notice");
  // Without a password only the new rows are open; with one only the old row.
  frmPassword first;
  CheckShown(first, "no password yet");
  EXPECT_FALSE(first.lblOld.Enabled());
  StoredPassword = "stored";
  frmPassword change;
  CheckShown(change, "a password to change");
  EXPECT_FALSE(change.lblNew.Enabled());
}

}  // namespace
