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

// The three savers' dialogs differ by their number settings: a speed (Fernwood), a speed and a
// number of planes (Wingdale), none at all (Skyfloats, whose dialog has no frames).
enum class Kind { Speed, SpeedAndCount, Fixed };
SaverProfile MakeProfile(const char* name, Kind kind = Kind::Speed) {
  SaverProfile p;
  p.programName = name;
  p.section = name;
  p.saverName = std::string(name) + "Saver";
  if (kind == Kind::Speed) p.speed.frame = "Dinosaur Speed";
  if (kind == Kind::SpeedAndCount) {
    p.speed = {"FishSpeed", "Plane Speed", 1, 10, "Fast", "Slow"};
    p.count = {"NumFish", "Number of Planes", 0, 5, "1", "6"};
  }
  p.fixedSetup = kind == Kind::Fixed;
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
  SaverProfile profile = MakeProfile("Fernwood");
};

TEST_F(SaverDialogsLook, SettingsWithAndWithoutSpeedAndProtection) {
  // Each saver's settings, protection off and on.
  const SaverProfile profiles[] = {MakeProfile("Fernwood"), MakeProfile("Skyfloat", Kind::Fixed),
                                   MakeProfile("Wingdale", Kind::SpeedAndCount)};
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
    const SaverProfile p = MakeProfile(name);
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
