// The dialogs of the saver shell: the password prompt, the wrong-password notice, the
// change-password dialog, the settings dialog and the about box. Each is shown modally by its
// caller and closes itself ("unloads") from its own buttons.
#pragma once

#include <memory>
#include <vector>

#include "prompt_shield.h"
#include "saver/profile.h"
#include "saver/settings.h"
#include "toolkit/toolkit.h"

namespace saver {

// The password prompt of the end request. Sets PasswordResult. Only the user answers it: another
// program neither reads what is typed nor closes, spoils or disables it (PromptShield), and after
// 30 seconds without a key it closes as cancelled.
class frmEnterPass : public tk::Form {
 public:
  frmEnterPass();
  tk::Label lblPrompt{*this, "Enter your screen saver password:"};
  tk::Edit txtPassword{*this};
  tk::Button cmdOK{*this, "&OK"};
  tk::Button cmdCancel{*this, "&Cancel"};
  tk::Timer Timer1{30000, false};
  // The prompt of a running saver keeps the keys while it is up: the foreground, and the focus on
  // one of its controls, come back to it whenever another window takes them.
  bool KeepsTheKeys = false;
  // The tick count when the prompt opened or the user last typed into it.
  DWORD LastKeyTick = 0;

  void FormCreate() override;     // Load
  void FormActivate() override;
  void FormClose(tk::CloseAction& action) override;  // Unload: the box is wiped
  // A character typed while no control had the focus (another program took it away for a moment)
  // goes into the box.
  void FormKeyPress(char& key) override;
  void txtPassword_KeyPress(char& key);
  void cmdOK_Click();
  void cmdCancel_Click();
  void Timer1_Timer();

 private:
  void KeepTheKeys();

  bool activated_ = false;
  DWORD awaySince_ = 0;  // when the foreground was first seen elsewhere (0: it is here)
  tk::Timer keysTimer_{250, false};
  PromptShield shield_{*this};
};

// "Incorrect Password!"
class frmError : public tk::Form {
 public:
  frmError();
  tk::Label lblMessage{*this,
                       "The password you typed is incorrect.  Check your screen saver password and try again."};
  tk::Button cmdOK{*this, "&OK"};
  void FormCreate() override;
  void FormPaint(HDC dc) override;
};

// The change-password dialog: writes "Password" in the stored form.
class frmPassword : public tk::Form {
 public:
  frmPassword();
  tk::Label lblOld{*this, "Old Password:"};
  tk::Edit txtOld{*this};
  tk::Label lblNew{*this, "New Password"};
  tk::Edit txtNew{*this};
  tk::Label lblRetype{*this, "Retype New Password:"};
  tk::Edit txtRetype{*this};
  tk::Button cmdOK{*this, "OK"};
  tk::Button cmdCancel{*this, "Cancel"};

  void FormCreate() override;
  void FormActivate() override;  // the first: the focus into the first box that takes input
  void txtOld_Change();
  void txtOld_LostFocus();
  void txtUpper_LostFocus(tk::Edit& box);
  void cmdOK_Click();
  void cmdCancel_Click();
  void FormClose(tk::CloseAction& action) override;  // Unload: the boxes are wiped

 private:
  bool activated_ = false;
  PromptShield shield_{*this};
};

// The about box.
class frmAbout : public tk::Form {
 public:
  frmAbout();
  tk::GroupBox fraContact{*this, "How to reach us..."};
  tk::Label lblContact{fraContact};
  tk::Label lblVersion{*this};
  tk::Button cmdOK{*this, "OK"};
  void FormCreate() override;
};

// The settings dialog ("/C"): the saver's number settings (speed, number of planes) as scroll bars
// in frames, password protection, the about box. Its frames and buttons follow the running saver's
// profile.
class frmSetup : public tk::Form {
 public:
  frmSetup();
  tk::Shape shpBack1{*this};
  tk::Shape shpBack2{*this};
  tk::Label lblTitle{*this};
  // A number setting: its frame, the scroll bar and a label at each end.
  struct ScrollFrame {
    ScrollFrame(tk::Control& parent, const ScrollSetting& setting);
    const ScrollSetting& setting;
    tk::GroupBox frame;
    tk::ScrollBar bar{frame};
    tk::Label low{frame};
    tk::Label high{frame};
    int atLoad = 0;  // where the bar started
  };
  // Made only for the settings the saver has: fraSpeed with ScrollSpeed, fraNumFish with
  // ScrollNumFish.
  std::unique_ptr<ScrollFrame> fraSpeed, fraNumFish;
  // The protection controls lie in the frame "Password", or without a frame on a plain panel.
  tk::GroupBox fraPassword{*this, "Password"};
  tk::Panel pnlPassword{*this};
  tk::CheckBox chkPassword{ProtectionParent()};
  tk::Button cmdPassword{ProtectionParent()};
  tk::Button cmdAbout{*this, "&About"};
  tk::Button cmdExit{*this};
  tk::Button cmdCancel{*this, "&Cancel"};

  void FormCreate() override;
  void FormClose(tk::CloseAction& action) override;  // Unload
  void chkPassword_Click();
  void cmdPassword_Click();
  void cmdAbout_Click();
  void cmdExit_Click();
  void cmdCancel_Click();

 private:
  bool Framed() const;
  tk::Control& ProtectionParent();
  // Writes the settings; false (after saying so) when the file could not be written.
  bool WriteSettings(const std::vector<ScrollValue>& scrolls);

  bool inClick_ = false;
  bool unlocked_ = false;  // the current password was given to switch protection off
};

// Shows the prompt modally and returns PasswordResult; keepKeys: the prompt of a running saver.
int ShowPasswordPrompt(bool keepKeys = false);
// Shows the "Incorrect Password!" notice modally.
void ShowErrorNotice();
// Asks for the current password with the prompt (and the notice on a wrong one); true when it
// was given correctly.
bool ConfirmCurrentPassword();

}  // namespace saver
