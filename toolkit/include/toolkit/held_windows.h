// Holding the program's windows while something modal is open: a message box, a wait for another
// program, a system dialog, a modal form, a print run. One rule for all of them:
//   - Take: the window that has the activation is noted, and a form among them notes the control
//     that has the focus; then the chosen windows of this thread that take input are disabled.
//     A window disabled before is never held, so exactly the held ones take input again.
//   - Release: the held windows that still exist take input again.
//   - Give back: the window that had the activation gets it back, and with it the keys (a form
//     puts the focus on the control it remembers, see Form). Never a window that is hidden, gone
//     or held by something else: then the program's front shown window that takes input gets the
//     keys, unless one of the program's windows has them already. When the window kept its
//     activation but lost the keys (a disabled window loses the focus), it gets them back.
// What each case holds and gives back is a named Choice below.
#pragma once

#include <windows.h>

#include <vector>

namespace tk {

class HeldWindows {
 public:
  // Which of the thread's top-level windows are held.
  enum class Hold {
    All,          // every one that takes input, shown or hidden (one shown meanwhile takes none)
    ShownButKeep, // the shown ones, but `keep` (the modal form itself; the owner a system dialog holds)
    KeepOnly,     // `keep` alone
  };
  // How the activation goes back.
  enum class GiveBack {
    Activation,   // within the program
    Foreground,   // the window is made the foreground window too (a box or another program took it)
  };
  struct Choice {
    Hold hold;
    GiveBack giveBack;
  };
  // A task-modal message box, or the wait for a program it started (SetTaskModalBoxes): nothing of
  // the program takes input while it is open.
  static constexpr Choice kTaskModal{Hold::All, GiveBack::Foreground};
  // A system dialog (open, save, colour, font): it holds its owner itself.
  static constexpr Choice kSystemDialog{Hold::ShownButKeep, GiveBack::Activation};
  // A modal form (Form::ShowModal): the form itself stays enabled.
  static constexpr Choice kModalForm{Hold::ShownButKeep, GiveBack::Activation};
  // Cards printing: the main window, whose menus would change the run; the study windows and the
  // notes stay usable.
  static constexpr Choice kPrinting{Hold::KeepOnly, GiveBack::Foreground};

  explicit HeldWindows(Choice choice, HWND keep = nullptr);
  ~HeldWindows();  // releases (when not done yet) and gives back
  HeldWindows(const HeldWindows&) = delete;
  HeldWindows& operator=(const HeldWindows&) = delete;

  // The held windows take input again now; the give-back waits for the end of the hold (a modal
  // form hides itself between the two, so that the system activates none of another program).
  void Release();

  // Task-modal boxes for the whole program, the one switch: while on, every message box and every
  // wait for a program (platform::MsgBox, platform::RunAndWait) holds kTaskModal, whatever the
  // box's owner and style. Off at start; a program that wants it switches it on once.
  static void SetTaskModalBoxes(bool on);

 private:
  static BOOL CALLBACK HoldProc(HWND h, LPARAM self);
  void HoldOne(HWND h);
  void GiveBackKeys();

  Choice choice_;
  HWND keep_, active_;
  std::vector<HWND> held_;
  bool released_ = false;
};

}  // namespace tk
