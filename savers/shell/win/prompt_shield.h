// PromptShield: another program reaches a window that takes a password (the password prompt, the
// change-password dialog) only as the user does, through the keyboard and the mouse.
//
// - Sent from another thread, nothing reads the window's text (WM_GETTEXT, EM_GETLINE,
//   WM_GETTEXTLENGTH give nothing), and nothing closes, destroys, clicks, types into, edits, restyles,
//   moves, hides or disables it (WM_CLOSE, WM_NCDESTROY, WM_COMMAND, WM_SYSCOMMAND, key and mouse
//   messages, EM_ and BM_ messages, WM_SETTEXT, WM_TIMER, a style change, EnableWindow): such a
//   message is answered with 0 and goes no further; a style or place change is turned into none;
//   a window disabled from outside is enabled again at once.
// - Posted, only what the keyboard and the mouse bring counts (the system tells where a message
//   came from): any other message posted to the window is dropped before it is handled, also our
//   own, except those the system makes of the user's keys (the characters of a key, the close
//   of Alt+F4), painting and the windows' own timers.
//
// A message counts as another program's while the thread answers one sent from another thread,
// until the answer is given (ReplyMessage): a modal window opened while answering one replies
// first (AnswerSenderFirst). The program's own code that calls into a shielded window from inside
// such an answer says so with an OwnCall for the time of its calls.
#pragma once

#include <windows.h>

#include "toolkit/toolkit.h"

namespace saver {

class PromptShield {
 public:
  // Shields the form and every window on it (made before), until the shield goes.
  explicit PromptShield(tk::Form& form);
  ~PromptShield();
  PromptShield(const PromptShield&) = delete;
  PromptShield& operator=(const PromptShield&) = delete;

  // The program's own calls into shielded windows for as long as it lives.
  class OwnCall {
   public:
    OwnCall();
    ~OwnCall();
    OwnCall(const OwnCall&) = delete;
    OwnCall& operator=(const OwnCall&) = delete;
  };

  // The messages refused or dropped so far, in this process.
  static int Turned();

 private:
  HWND root_;
};

// A modal window about to open while the thread answers a message another thread sent: that
// sender gets its answer (0) at once, so that the window's own input is not taken for the sender's.
void AnswerSenderFirst();

}  // namespace saver
