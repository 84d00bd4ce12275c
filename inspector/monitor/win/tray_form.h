// frmTray: the hidden window that keeps Sysvane's icon in the notification area and opens the
// system menu on a right click of the icon.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>

#include "monitor/sysvane_host.h"
#include "monitor/tray_logic.h"
#include "report_menu.h"
#include "toolkit/toolkit.h"

namespace sysv {

class MonitorForm;

// The notification-icon record shared by the tray window and the monitor window.
extern NOTIFYICONDATAA TrayIconData;
constexpr UINT kTrayCallbackMessage = 512;  // arrives as a mouse move with the mouse message in lParam

// Resource numbers of the three icons and the program icon.
enum : int { kIdiWide = 101, kIdiHalf = 102, kIdiClosed = 103, kIdiProgram = 1 };

class TrayForm : public tk::Form {
 public:
  // The report windows of its menu open through host.
  explicit TrayForm(SysvaneHost& host);
  ~TrayForm() override;

  void SetMonitor(MonitorForm* m) { monitor_ = m; }
  void Load() { Create(); }
  void Unload();
  bool Loaded() const { return Created() && !Destroyed(); }

  void AddIconToTray();
  void DeleteIconFromTray();
  // Sets hIcon and szTip and modifies the icon; false when the system refuses.
  bool ChangeIcon(int image, const std::string& tip);
  static bool FileExists(const std::string& filename);

  HICON Image1[3] = {};

  tk::PopupMenu mnuShutDown{*this};
  tk::MenuItem ShutD{mnuShutDown, "Shut down the computer"};
  tk::MenuItem mnuRestart{mnuShutDown, "Restart the computer"};
  tk::MenuItem mnuResDOS{mnuShutDown, "Restart in DOS"};
  tk::MenuItem mnuDOS{mnuShutDown, "Shell to DOS"};
  tk::MenuItem sbar{mnuShutDown, "-"};
  ReportMenuItems mnuReports;  // the reports, from the host's table
  tk::MenuItem mnuShow{mnuShutDown, "Awake Sysvane"};
  tk::MenuItem mnuClose{mnuShutDown, "Close Sysvane"};
  tk::MenuItem sbar1{mnuShutDown, "-"};
  tk::MenuItem mnuCancel{mnuShutDown, "Cancel"};

  // The icon's callback with the mouse message that happened over the icon.
  void Form_MouseMove(unsigned mouseMessage);
  // Shows the popup menu at the mouse position and runs the chosen item's handler before it
  // returns, so that the icon's callback stays busy while a handler asks its question; tests
  // replace it.
  std::function<void()> ShowMenu;
  // Runs the command that the closed popup menu posted to this window, if any.
  void RunChosenItem();

  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  void FormCreate() override;
  void FormDestroy() override;

 private:
  void ShutDClick();
  void mnuRestartClick();
  void mnuResDOSClick();
  void mnuDOSClick();
  void mnuShowClick();
  void mnuCloseClick();
  MonitorForm* monitor_ = nullptr;
  TrayCallbackGate gate_;
  bool iconAdded_ = false;
};

extern TrayForm* frmTray;

namespace test {
// Replaces Shell_NotifyIconA (nullptr: the real call).
void SetNotifyIcon(std::function<BOOL(DWORD, NOTIFYICONDATAA*)> fn);
}  // namespace test

}  // namespace sysv
