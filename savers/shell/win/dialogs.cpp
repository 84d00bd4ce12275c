#include "dialogs.h"

#include "platform/platform.h"
#include "saver/logic.h"
#include "saver/settings.h"
#include "shell.h"

namespace saver {

namespace {
// CenterOnScreen of the shell: left = screen width / 2 - width / 2, top likewise.
void Center(tk::Form& f) {
  int left, top;
  CenterOnScreen(tk::Screen::WidthPixels(), tk::Screen::HeightPixels(), f.Width(), f.Height(), left, top);
  f.SetBounds(left, top, f.Width(), f.Height());
}

// The text of a password box, wiped when the scope ends. (The program's own reading of its
// shielded box.)
struct BoxText {
  explicit BoxText(const tk::Edit& box) : text(Read(box)) {}
  static std::string Read(const tk::Edit& box) {
    PromptShield::OwnCall own;
    return box.Text();
  }
  std::string text;
  password::WipeOnExit wipe{text};
};

// Sets what a password box holds, as the program's own call.
void SetBox(tk::Edit& box, const std::string& text) {
  PromptShield::OwnCall own;
  box.SetText(text);
}

// Overwrites what a password box holds, then empties it.
void WipeBox(tk::Edit& box) {
  BoxText current(box);
  if (current.text.empty()) return;
  SetBox(box, std::string(current.text.size(), ' '));
  SetBox(box, "");
}

void FixedDialog(tk::Form& f, const char* caption, int clientW, int clientH, bool controlBox) {
  f.SetCaption(caption);
  f.SetColor(tk::clBtnFace);
  f.SetDialogFrame(clientW, clientH, controlBox);
}

void PasswordBox(tk::Edit& e) {
  e.SetPasswordChar('*');
  e.SetMaxLength(static_cast<int>(password::kMaxLength));
}

const char* const kWriteFailed = "The settings could not be saved in ";
}  // namespace

// ---- frmEnterPass -------------------------------------------------------------------------------

frmEnterPass::frmEnterPass() {
  FixedDialog(*this, "Enter Password", 300, 108, true);
  lblPrompt.SetBounds(14, 12, 272, 18);
  txtPassword.SetBounds(14, 34, 272, 22);
  PasswordBox(txtPassword);
  cmdOK.SetBounds(112, 70, 84, 26);
  cmdOK.SetDefault(true);
  cmdCancel.SetBounds(204, 70, 84, 26);
  cmdCancel.SetCancel(true);
  txtPassword.OnKeyPress = [this](char& key) { txtPassword_KeyPress(key); };
  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
  Timer1.OnTimer = [this] { Timer1_Timer(); };
  keysTimer_.OnTimer = [this] { KeepTheKeys(); };
}

namespace {
constexpr DWORD kIdleClose = 30000;
}

void frmEnterPass::FormCreate() {
  Center(*this);
  PasswordResult = kPending;
  LastKeyTick = GetTickCount();
  Timer1.SetEnabled(true);
  SetTopMost(true);
  keysTimer_.SetEnabled(KeepsTheKeys);
}

void frmEnterPass::FormActivate() {
  if (activated_) return;
  activated_ = true;
  txtPassword.SetFocus();
}

void frmEnterPass::txtPassword_KeyPress(char&) {
  LastKeyTick = GetTickCount();
  Timer1.SetEnabled(false);
  Timer1.SetInterval(kIdleClose);
  Timer1.SetEnabled(true);
}

void frmEnterPass::FormKeyPress(char& key) {
  if (!key || !txtPassword.Enabled()) return;
  PromptShield::OwnCall own;
  txtPassword.SetFocus();
  SendMessageA(txtPassword.hwnd(), WM_CHAR, static_cast<unsigned char>(key), 1);
  key = 0;
}

// Whenever another window has the foreground (another program's, or no window at all, or the
// saver's own behind the prompt) or the focus left the prompt, both come back to it (its form
// passes the focus on to the control it remembers). The foreground comes back here when it stayed
// away for a second: the saver's guard takes it back sooner, at its own pace, wherever the system
// tells the saver that it went (a fight over it never speeds up).
void frmEnterPass::KeepTheKeys() {
  if (!Visible() || !IsWindowEnabled(hwnd())) return;
  const DWORD now = GetTickCount();
  if (GetForegroundWindow() == hwnd()) {
    awaySince_ = 0;
  } else if (!awaySince_) {
    awaySince_ = now | 1;
  } else if (now - awaySince_ >= 1000) {
    awaySince_ = 0;
    SetForegroundWindow(hwnd());
  }
  const HWND focus = GetFocus();
  if (GetActiveWindow() == hwnd() && focus != hwnd() && !IsChild(hwnd(), focus)) ::SetFocus(hwnd());
}

void frmEnterPass::cmdOK_Click() {
  {
    BoxText entry(txtPassword);
    PasswordResult = password::Matches(StoredPassword, entry.text, PasswordDeriver()) ? kCorrect : kWrong;
  }
  WipeBox(txtPassword);
  Close();
}

void frmEnterPass::cmdCancel_Click() {
  PasswordResult = kCancelled;
  Close();
}

// Closes the prompt once the user has typed nothing for 30 seconds: a tick that comes earlier (a
// timer message another program made) only sets the timer for the time that is left.
void frmEnterPass::Timer1_Timer() {
  const DWORD idle = GetTickCount() - LastKeyTick;
  if (idle < kIdleClose) {
    Timer1.SetEnabled(false);
    Timer1.SetInterval(kIdleClose - idle);
    Timer1.SetEnabled(true);
    return;
  }
  Close();
}

void frmEnterPass::FormClose(tk::CloseAction&) {
  Timer1.SetEnabled(false);
  keysTimer_.SetEnabled(false);
  if (PasswordResult == kPending) PasswordResult = kCancelled;
  WipeBox(txtPassword);
}

int ShowPasswordPrompt(bool keepKeys) {
  AnswerSenderFirst();
  PasswordResult = kPending;
  frmEnterPass prompt;
  prompt.KeepsTheKeys = keepKeys;
  prompt.ShowModal();
  return PasswordResult;
}

bool ConfirmCurrentPassword() {
  int r = ShowPasswordPrompt();
  if (r == kCorrect) return true;
  if (r == kWrong) ShowErrorNotice();
  return false;
}

void ShowErrorNotice() {
  AnswerSenderFirst();
  frmError notice;
  notice.ShowModal();
}

// ---- frmError -----------------------------------------------------------------------------------

frmError::frmError() {
  FixedDialog(*this, "Incorrect Password!", 340, 100, true);
  lblMessage.SetBounds(62, 14, 264, 40);
  lblMessage.SetWordWrap(true);
  cmdOK.SetBounds(128, 64, 84, 26);
  cmdOK.SetDefault(true);
  cmdOK.SetCancel(true);
  cmdOK.OnClick = [this] { Close(); };
}

void frmError::FormCreate() {
  Center(*this);
  SetTopMost(true);
}

void frmError::FormPaint(HDC dc) { DrawIcon(dc, 16, 14, LoadIcon(nullptr, IDI_HAND)); }

// ---- frmPassword --------------------------------------------------------------------------------

frmPassword::frmPassword() {
  FixedDialog(*this, "Change Password", 330, 138, false);
  lblOld.SetBounds(12, 16, 130, 18);
  txtOld.SetBounds(150, 12, 166, 22);
  lblNew.SetBounds(12, 46, 130, 18);
  txtNew.SetBounds(150, 42, 166, 22);
  lblRetype.SetBounds(12, 76, 130, 18);
  txtRetype.SetBounds(150, 72, 166, 22);
  for (tk::Edit* e : {&txtOld, &txtNew, &txtRetype}) PasswordBox(*e);
  // The new and retype rows are disabled until the dialog decides at Load.
  for (tk::Control* c : {static_cast<tk::Control*>(&lblNew), static_cast<tk::Control*>(&txtNew),
                         static_cast<tk::Control*>(&lblRetype), static_cast<tk::Control*>(&txtRetype)})
    c->SetEnabled(false);
  cmdOK.SetBounds(144, 104, 84, 26);
  cmdOK.SetDefault(true);
  cmdCancel.SetBounds(234, 104, 84, 26);
  cmdCancel.SetCancel(true);
  txtOld.OnChange = [this] { txtOld_Change(); };
  txtOld.OnExit = [this] { txtOld_LostFocus(); };
  txtNew.OnExit = [this] { txtUpper_LostFocus(txtNew); };
  txtRetype.OnExit = [this] { txtUpper_LostFocus(txtRetype); };
  for (tk::Edit* e : {&txtOld, &txtNew, &txtRetype}) e->OnEnter = [e] { e->SelectAll(); };
  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
}

void frmPassword::FormCreate() {
  Center(*this);
  bool has = !StoredPassword.empty();
  txtOld.SetEnabled(has);
  lblOld.SetEnabled(has);
  for (tk::Control* c : {static_cast<tk::Control*>(&lblNew), static_cast<tk::Control*>(&txtNew),
                         static_cast<tk::Control*>(&lblRetype), static_cast<tk::Control*>(&txtRetype)})
    c->SetEnabled(!has);
}

void frmPassword::FormActivate() {
  if (activated_) return;
  activated_ = true;
  // The old password when one is set, else the new one: the first characters typed are not lost.
  for (tk::Edit* e : {&txtOld, &txtNew}) {
    if (e->Enabled()) {
      e->SetFocus();
      return;
    }
  }
}

void frmPassword::txtOld_Change() {
  const bool on = !BoxText(txtOld).text.empty();
  for (tk::Control* c : {static_cast<tk::Control*>(&txtNew), static_cast<tk::Control*>(&lblNew),
                         static_cast<tk::Control*>(&txtRetype), static_cast<tk::Control*>(&lblRetype)})
    c->SetEnabled(on);
}

void frmPassword::txtOld_LostFocus() {
  const bool on = !BoxText(txtOld).text.empty();
  txtNew.SetEnabled(on);
  txtRetype.SetEnabled(on);
  txtUpper_LostFocus(txtOld);
}

void frmPassword::txtUpper_LostFocus(tk::Edit& box) {
  BoxText text(box), upper(box);
  password::UpperCaseInPlace(upper.text);
  if (upper.text != text.text) SetBox(box, upper.text);
}

void frmPassword::cmdOK_Click() {
  BoxText oldEntry(txtOld), newEntry(txtNew), retype(txtRetype);
  switch (password::CheckChange(StoredPassword, oldEntry.text, newEntry.text, retype.text, PasswordDeriver())) {
    case password::ChangeCheck::OldWrong:
      platform::MsgBox(hwnd(), password::OldWrongText(), password::kChangeTitle, platform::MB_ICONHAND_);
      WipeBox(txtNew);
      WipeBox(txtRetype);
      lblNew.SetEnabled(false);
      lblRetype.SetEnabled(false);
      if (txtOld.Enabled()) txtOld.SetFocus();
      return;
    case password::ChangeCheck::Mismatch:
      platform::MsgBox(hwnd(), password::MismatchText(), password::kChangeTitle, platform::MB_ICONHAND_);
      WipeBox(txtNew);
      WipeBox(txtRetype);
      if (txtNew.Enabled()) txtNew.SetFocus();
      return;
    case password::ChangeCheck::Accept:
      break;
  }
  std::string stored;
  if (!password::MakeStored(newEntry.text, PasswordDeriver(), PasswordRandom(), stored)) {
    platform::MsgBox(hwnd(), "The new password could not be encrypted. Nothing was changed.", password::kChangeTitle,
                     platform::MB_ICONHAND_);
    return;
  }
  if (!WriteIniString(IniPath, SaverSection, "Password", stored)) {
    platform::MsgBox(hwnd(), std::string(kWriteFailed) + IniPath + ".\r\rThe password was not changed.",
                     password::kChangeTitle, platform::MB_ICONHAND_);
    return;
  }
  StoredPassword = stored;
  Close();
}

void frmPassword::cmdCancel_Click() { Close(); }

void frmPassword::FormClose(tk::CloseAction&) {
  for (tk::Edit* e : {&txtOld, &txtNew, &txtRetype}) WipeBox(*e);
}

// ---- frmAbout -----------------------------------------------------------------------------------

namespace {
const char* const kMaker = "Korvel Software";
}

frmAbout::frmAbout() {
  FixedDialog(*this, "", 340, 214, false);
  fraContact.SetBounds(12, 8, 316, 120);
  lblContact.SetBounds(12, 20, 292, 92);
  lblContact.SetCaption(std::string(kMaker) +
                        "\n14 Fernhill Road, Brackley Green\nTelephone 0555 0142, Fax 0555 0143\n"
                        "www.korvel.example\nsavers@korvel.example");
  lblVersion.SetBounds(12, 138, 316, 24);
  lblVersion.SetAlignment(tk::Alignment::Center);
  tk::Font f;
  f.name = "MS Sans Serif";  // a face whose bold weight shows at this size
  f.size = 12;
  f.bold = true;
  lblVersion.SetFont(f);
  cmdOK.SetBounds(128, 176, 84, 26);
  cmdOK.SetDefault(true);
  cmdOK.OnClick = [this] { Close(); };
}

void frmAbout::FormCreate() {
  SetCaption(std::string("About ") + kMaker);
  lblVersion.SetCaption((Profile ? Profile->saverName : std::string("Saver")) + " v2.0 - 32 bit version");
  // The version line in its 12-point type may be wider than the contact frame: the box widens
  // to the line, the frame with it, and the button stays centred.
  const int grow = lblVersion.TextExtent(lblVersion.Caption()).cx + 8 - lblVersion.Width();
  if (grow > 0) {
    SetClientSize(ClientWidth() + grow, ClientHeight());
    fraContact.SetWidth(fraContact.Width() + grow);
    lblVersion.SetWidth(lblVersion.Width() + grow);
    cmdOK.SetLeft(cmdOK.Left() + grow / 2);
  }
  Center(*this);
}

// ---- frmSetup -----------------------------------------------------------------------------------

bool frmSetup::Framed() const { return !(Profile && Profile->fixedSetup); }

tk::Control& frmSetup::ProtectionParent() {
  if (Framed()) return fraPassword;
  return pnlPassword;
}

frmSetup::frmSetup() {
  const bool framed = Framed();
  FixedDialog(*this, "", 400, 318, true);
  SetColor(tk::clBlue);
  shpBack1.SetBounds(10, 8, 380, 54);
  shpBack1.SetFillColor(tk::Rgb(0, 0, 160));
  shpBack1.SetBorderColor(tk::clWhite);
  shpBack2.SetBounds(18, 14, 364, 42);
  shpBack2.SetFillColor(tk::Rgb(40, 40, 200));
  shpBack2.SetBorderColor(tk::clYellow);
  // The title stands on the inner rectangle, in its colour.
  lblTitle.SetBounds(20, 16, 360, 38);
  lblTitle.SetAlignment(tk::Alignment::Center);
  lblTitle.SetColor(tk::Rgb(40, 40, 200));
  tk::Font title;
  title.name = "Times New Roman";
  title.size = 24;
  title.bold = true;
  title.color = tk::clWhite;
  lblTitle.SetFont(title);

  // The frames stand one below the other from under the title.
  int y = 74;
  if (Profile && !Profile->speed.frame.empty()) fraSpeed = std::make_unique<ScrollFrame>(*this, Profile->speed);
  if (Profile && !Profile->count.frame.empty()) fraNumFish = std::make_unique<ScrollFrame>(*this, Profile->count);
  for (ScrollFrame* f : {fraSpeed.get(), fraNumFish.get()}) {
    if (!f) continue;
    f->frame.SetBounds(16, y, 368, 70);
    y += 80;
  }
  // They come first in the tab order, as they stand first.
  for (ScrollFrame* f : {fraNumFish.get(), fraSpeed.get()})
    if (f) f->frame.BringToFront();
  // The frames are grey on the blue dialog, so that their texts read well.
  fraPassword.SetColor(tk::clBtnFace);
  fraPassword.SetVisible(framed);
  pnlPassword.SetVisible(!framed);
  if (framed) {
    fraPassword.SetBounds(16, y, 368, 90);
    chkPassword.SetBounds(14, 26, 200, 20);
    cmdPassword.SetBounds(14, 54, 120, 26);
    chkPassword.SetCaption("Password Protected");
    cmdPassword.SetCaption("Set Password...");
    y += 100;
  } else {
    pnlPassword.SetBevelOuter(tk::Panel::Bevel::None);
    pnlPassword.SetColor(tk::clBtnFace);
    pnlPassword.SetBounds(16, y, 368, 70);
    chkPassword.SetBounds(14, 12, 200, 20);
    cmdPassword.SetBounds(14, 38, 120, 26);
    chkPassword.SetCaption("Password Protect?");
    cmdPassword.SetCaption("Set Password");
    y += 80;
  }

  y += 16;
  cmdAbout.SetBounds(16, y, 100, 30);
  if (framed) {
    cmdExit.SetCaption("&EXIT");
    cmdExit.SetBounds(176, y, 100, 30);
    cmdCancel.SetBounds(284, y, 100, 30);
    cmdCancel.SetCancel(true);
  } else {
    cmdExit.SetCaption("E&xit");
    cmdExit.SetBounds(284, y, 100, 30);
    cmdCancel.SetVisible(false);
  }
  cmdExit.SetDefault(true);
  SetClientSize(400, y + 48);

  chkPassword.OnClick = [this] { chkPassword_Click(); };
  cmdPassword.OnClick = [this] { cmdPassword_Click(); };
  cmdAbout.OnClick = [this] { cmdAbout_Click(); };
  cmdExit.OnClick = [this] { cmdExit_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
}

frmSetup::ScrollFrame::ScrollFrame(tk::Control& parent, const ScrollSetting& s)
    : setting(s), frame(parent, s.frame) {
  frame.SetColor(tk::clBtnFace);
  bar.SetBounds(50, 30, 268, 18);
  bar.SetLargeChange(2);
  low.SetBounds(10, 31, 36, 18);
  low.SetCaption(s.lowLabel);
  high.SetBounds(324, 31, 36, 18);
  high.SetCaption(s.highLabel);
}

void frmSetup::FormCreate() {
  const std::string name = Profile ? Profile->saverName : std::string("Saver");
  SetCaption(name + " Settings");
  lblTitle.SetCaption(name);
  Center(*this);
  inClick_ = true;
  chkPassword.SetChecked(PasswordProtected);
  inClick_ = false;
  cmdPassword.SetEnabled(chkPassword.Checked());
  // A hand-edited value outside a scroll bar's range is clamped to it.
  for (ScrollFrame* f : {fraSpeed.get(), fraNumFish.get()}) {
    if (!f) continue;
    f->atLoad = ScrollStart(ReadIniString(IniPath, SaverSection, f->setting.key), f->setting, Profile->numberRule);
    f->bar.SetParams(f->atLoad, f->setting.min, f->setting.max);
  }
  if (fraSpeed) SpeedSetting = fraSpeed->atLoad;
  if (fraNumFish) SpriteCount = fraNumFish->atLoad;
}

void frmSetup::chkPassword_Click() {
  if (inClick_) return;
  // Switching protection off needs the current password when one is set.
  if (!chkPassword.Checked() && PasswordProtected && !StoredPassword.empty() && !unlocked_) {
    if (ConfirmCurrentPassword()) {
      unlocked_ = true;
    } else {
      inClick_ = true;
      chkPassword.SetChecked(true);
      inClick_ = false;
    }
  }
  cmdPassword.SetEnabled(chkPassword.Checked());
}

void frmSetup::cmdPassword_Click() {
  frmPassword dialog;
  dialog.ShowModal();
}

void frmSetup::cmdAbout_Click() {
  frmAbout about;
  about.ShowModal();
}

bool frmSetup::WriteSettings(const std::vector<ScrollValue>& scrolls) {
  for (const IniWrite& w : SetupExitWrites(scrolls, chkPassword.Checked())) {
    if (!WriteIniString(IniPath, SaverSection, w.key, w.value)) {
      platform::MsgBox(hwnd(), std::string(kWriteFailed) + IniPath + ".", Caption(), platform::MB_ICONHAND_);
      return false;
    }
  }
  return true;
}

void frmSetup::cmdExit_Click() {
  if (!Framed()) {  // the flag is written as the dialog closes
    Close();
    return;
  }
  std::vector<ScrollValue> scrolls;
  for (ScrollFrame* f : {fraSpeed.get(), fraNumFish.get()})
    if (f) scrolls.push_back({f->setting.key, f->bar.Position(), f->atLoad});
  if (WriteSettings(scrolls)) Close();
}

void frmSetup::FormClose(tk::CloseAction&) {
  // Without a Cancel button the protection flag is kept however the dialog closes; a failed write
  // is reported and the dialog closes all the same.
  if (!Framed()) WriteSettings({});
}

void frmSetup::cmdCancel_Click() { Close(); }

}  // namespace saver
