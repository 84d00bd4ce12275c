/*
 * Keeps Sysvane's icon in the notification area through the shared TrayIconData record and turns
 * clicks on it into the shutdown popup menu. The icon's callback arrives as kTrayCallbackMessage
 * and passes through gate_ to ShowMenu, which pops the menu and dispatches the chosen WM_COMMAND
 * at once. Shell calls go through ShellNotify so tests can replace them; ChangeIcon modifies the
 * record that AddIconToTray filled.
 */
#include "tray_form.h"

#include "monitor/modes.h"
#include "monitor_form.h"
#include "platform/platform.h"

namespace sysv {

NOTIFYICONDATAA TrayIconData{};
TrayForm* frmTray = nullptr;

namespace {
std::function<BOOL(DWORD, NOTIFYICONDATAA*)> g_notify;
BOOL ShellNotify(DWORD what, NOTIFYICONDATAA* data) {
  // An empty test hook means the real Shell_NotifyIconA is called.
  return g_notify ? g_notify(what, data) : Shell_NotifyIconA(what, data);
}
HICON LoadTrayIcon(int id) {
  HICON h = HICON(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
  // A missing 16×16 resource falls back to the system's application icon.
  return h ? h : LoadIconA(nullptr, MAKEINTRESOURCEA(32512) /* IDI_APPLICATION */);
}
// The tip as the record's first layout has it: 64 characters.
char (&TipField())[64] { return *reinterpret_cast<char(*)[64]>(TrayIconData.szTip); }
SystemFolders Folders() {
  SystemFolders f;
  f.windows = platform::WindowsDirectory();
  char buf[MAX_PATH] = {};
  UINT n = GetSystemDirectoryA(buf, MAX_PATH);
  // Only a count between 1 and MAX_PATH-1 means the whole path fit; 0 is failure and a larger
  // count is the size needed, so system stays empty in those cases.
  if (n > 0 && n < MAX_PATH) f.system = buf;
  return f;
}
// The Windows 95 family (the top bit of GetVersion's value): there the MS-DOS-mode shortcut closes
// Windows; on the NT family it runs beside it.
bool DosModeEndsSession() { return (GetVersion() & 0x80000000u) != 0; }
}  // namespace

namespace test {
void SetNotifyIcon(std::function<BOOL(DWORD, NOTIFYICONDATAA*)> fn) { g_notify = std::move(fn); }
}  // namespace test

TrayForm::TrayForm(SysvaneHost& host) : mnuReports(mnuShutDown, host, ReportMenuItems::Menu::Tray) {
  // The global frmTray points here until the destructor clears it, and the destructor clears it
  // only if it still points here.
  frmTray = this;
  SetCaption("Tray");
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons(tk::biSystemMenu);
  SetShowInTaskbar(false);
  Image1[0] = LoadTrayIcon(kIdiWide);
  Image1[1] = LoadTrayIcon(kIdiHalf);
  Image1[2] = LoadTrayIcon(kIdiClosed);
  ShutD.OnClick = [this] { ShutDClick(); };
  mnuRestart.OnClick = [this] { mnuRestartClick(); };
  mnuResDOS.OnClick = [this] { mnuResDOSClick(); };
  mnuDOS.OnClick = [this] { mnuDOSClick(); };
  mnuShow.OnClick = [this] { mnuShowClick(); };
  mnuClose.OnClick = [this] { mnuCloseClick(); };
  mnuCancel.OnClick = [] {};
  ShowMenu = [this] {
    POINT p{};
    GetCursorPos(&p);
    mnuShutDown.Popup(p.x, p.y);
    RunChosenItem();
  };
}

TrayForm::~TrayForm() {
  if (iconAdded_) DeleteIconFromTray();
  for (HICON& h : Image1) {
    if (h) DestroyIcon(h);
    h = nullptr;
  }
  if (frmTray == this) frmTray = nullptr;
}

void TrayForm::FormCreate() {
  AddIconToTray();
  if (monitor_ && monitor_->Visible()) mnuShow.SetEnabled(false);
}

void TrayForm::FormDestroy() { DeleteIconFromTray(); }

void TrayForm::Unload() {
  if (Loaded()) Destroy();
}

void TrayForm::AddIconToTray() {
  TrayIconData = NOTIFYICONDATAA{};
  // This is the first record layout's size, matching TipField's 64-character view of szTip.
  TrayIconData.cbSize = NOTIFYICONDATAA_V1_SIZE;
  TrayIconData.hWnd = hwnd();
  TrayIconData.uID = 1;
  TrayIconData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  TrayIconData.uCallbackMessage = kTrayCallbackMessage;
  TrayIconData.hIcon = Image1[1];
  FillTip(TipField(), "Sysvane");
  // On failure iconAdded_ stays false, so the destructor and FormDestroy skip the delete.
  iconAdded_ = ShellNotify(NIM_ADD, &TrayIconData) != FALSE;
  if (!iconAdded_) platform::MsgBox(nullptr, kTrayAddFailed, kProgramTitle, platform::MB_OK_);
}

void TrayForm::DeleteIconFromTray() {
  // The flag is cleared before the shell call, so a second call, such as FormDestroy followed by
  // the destructor, does not delete twice.
  bool wasAdded = iconAdded_;
  iconAdded_ = false;
  // An icon the system never took has nothing to delete.
  if (wasAdded && !ShellNotify(NIM_DELETE, &TrayIconData))
    platform::MsgBox(nullptr, kTrayDeleteFailed, kProgramTitle, platform::MB_OK_);
}

bool TrayForm::ChangeIcon(int image, const std::string& tip) {
  TrayIconData.hIcon = Image1[image];
  FillTip(TipField(), tip);
  return ShellNotify(NIM_MODIFY, &TrayIconData) != FALSE;
}

bool TrayForm::FileExists(const std::string& filename) {
  return !filename.empty() && platform::FileExists(filename);
}

LRESULT TrayForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == kTrayCallbackMessage) {
    unsigned mouse = unsigned(LOWORD(lp));
    tk::Application::Guard([&] { Form_MouseMove(mouse); });
    return 0;
  }
  return tk::Form::HandleMessage(msg, wp, lp);
}

void TrayForm::Form_MouseMove(unsigned mouseMessage) {
  // gate_ decides which mouse messages reach the lambda; ShowMenu may be empty, so it is checked
  // first.
  gate_.Handle(mouseMessage, [this] {
    if (ShowMenu) ShowMenu();
  });
}

void TrayForm::RunChosenItem() {
  MSG m;
  // At most one WM_COMMAND for this window is taken from the queue; when there is none, nothing
  // runs.
  if (PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) DispatchMessageA(&m);
}

void TrayForm::ShutDClick() { ShutDownComputer(); }
void TrayForm::mnuRestartClick() { RestartComputer(); }
// Both DOS items get the Windows and system folders; the restart also learns whether MS-DOS mode
// ends the session.
void TrayForm::mnuResDOSClick() { RestartInDos(Folders(), DosModeEndsSession()); }
void TrayForm::mnuDOSClick() { ShellToDos(Folders()); }

void TrayForm::mnuShowClick() {
  if (monitor_) monitor_->Awake();
}

void TrayForm::mnuCloseClick() {
  // StopMonitor is set before the tray unloads, and the icon is removed before the monitor ends
  // the program and the application terminates.
  StopMonitor = 1;
  Unload();
  if (monitor_) monitor_->EndProgram();
  tk::Application::Terminate();
}

}  // namespace sysv
