// The application object: message loop, DoEvents, termination, title and the default error
// handler. All members are static; the toolkit runs on one window thread.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "toolkit/base.h"

namespace tk {

class Application {
 public:
  // Registers the window classes and common controls. Called by the first form or control;
  // calling it again does nothing.
  static void Initialize();

  // The title: caption of the default error handler's message box (and of the program's boxes
  // that have no title of their own). Empty until set; the error box then shows the program name.
  static const std::string& Title();
  static void SetTitle(const std::string& title);

  // Runs the message loop until Terminate() is called or WM_QUIT arrives. With a main form the
  // loop also ends when that form is closed; without one it ends when no form window is left
  // (every form destroyed: the "unloaded" forms of the savers and the inspector).
  static void Run(Form& mainForm);
  static void Run();
  static Form* MainForm();
  static void SetMainForm(Form* form);

  // Handles every message that is waiting now (DoEvents) and returns; while messages keep coming,
  // it returns after a few milliseconds all the same. Timers, posted messages,
  // paints and input all run. WM_QUIT sets Terminated().
  static void ProcessMessages();
  static void DoEvents() { ProcessMessages(); }
  // Waits for one message and handles it (returns false on WM_QUIT). While posted messages keep
  // coming without a pause, input that waits is handled first.
  static bool HandleOneMessage();
  // Runs work once the message being handled now is done, before the next message of the thread
  // is handled, however many messages other programs post meanwhile (the loop is woken for it).
  // For a reaction to a message another program sends, which must not wait behind the queue.
  static void Soon(Event work);
  // What runs before each message: the work for Soon, timers that a busy queue held back (see
  // Timer), and the helper window kept.
  static void RunSoon();
  // Runs one message through the toolkit's key handling (menu shortcuts, Tab, Enter for the
  // default button, Esc for the cancel button, key preview) and dispatches it (after
  // TranslateMessage when translate). Returns true when the key handling consumed the message.
  static bool Dispatch(MSG& msg, bool translate = true);

  // Ends the message loop. exitCode is what the program returns (ExitCode()); a handler that
  // must end the program calls this and returns.
  static void Terminate(int exitCode = 0);
  static bool Terminated();
  static int ExitCode();
  static void ResetTerminated();   // for tests that run several loops in one process

  // The default error handler: shows the exception's text in a message box (error icon, OK,
  // the Title() as caption) and returns. Works for std::exception and anything else.
  static void HandleException(std::exception_ptr e);
  // Runs f; an exception that escapes it goes to HandleException.
  template <class F>
  static void Guard(F&& f) {
    try {
      f();
    } catch (...) {
      HandleException(std::current_exception());
    }
  }

  // The program's help (the class library's HelpContext): F1 on a form with a help context calls
  // the handler with that context, before any menu shortcut. No handler: F1 is an ordinary key.
  static void SetHelpHandler(std::function<void(int context)> handler);
  static bool ShowHelp(int context);  // false when there is no handler

  // Delay before a control's tooltip shows, in ms (the class library's HintPause). Default 500.
  static int HintPause();
  static void SetHintPause(int ms);

  // How many modal forms are being shown now (nested ShowModal calls), and the innermost one.
  static int ModalDepth();
  static Form* ModalForm();
  // A number that identifies the innermost modal loop (each ShowModal gets a new one), 0 if none.
  static int ModalSerial();

  // The shift state of the keyboard now (ss* bits). Tests may fix it (see testing.h).
  static int KeyShiftState();
  static void OverrideShiftState(int shift);   // -1 = use the real keyboard

  // Internals.
  static HINSTANCE Instance();
  // A message-only window for timers and queued work. Nothing another program sends or posts it
  // closes or moves it; should it be gone all the same, a new one is made with every timer.
  static HWND HelperWindow();
  static void FormCreated(Form* f);
  static void FormDestroyed(Form* f);
  static void EnterModal(Form* f);
  static void LeaveModal(Form* f);
};

}  // namespace tk
