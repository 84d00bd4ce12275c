// Test support of the platform seam.
//
// A few calls must never reach the system from a test: a message box would wait for a user, a
// started program or an ended session would leave the test, and a test of dates needs a clock that
// stands still. Both backends ask one table of stand-ins before they make these calls; an empty
// entry leaves that call to the system. Shipped programs install nothing.
//
// The recorder below is such a table: every test program installs it (message boxes are recorded
// from the start, see testing/test_main.cpp) and reads back what was asked. It lives in the
// library kv_platform_testing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

struct StandIns {
  // Instead of MsgBox: the button the box answers with.
  int (*messageBox)(void* owner, const std::string& text, const std::string& caption, unsigned style) = nullptr;
  // Instead of RunAndWait (wait true) and StartProcess (wait false).
  bool (*startProcess)(const std::string& application, const std::string& commandLine, bool wait,
                       unsigned long* exitCode) = nullptr;
  // Instead of EndSession.
  bool (*endSession)(bool restart) = nullptr;
  // Instead of UtcTime and LocalTime.
  SystemTime (*utcTime)() = nullptr;
  SystemTime (*localTime)() = nullptr;
  // Instead of SetClipboardText and GetClipboardText.
  bool (*setClipboardText)(const std::string& text) = nullptr;
  bool (*getClipboardText)(std::string& text) = nullptr;
  // Instead of the road to the help viewer (after OpenHelp has checked the file): called at once,
  // on the thread that asks.
  bool (*help)(const HelpRequest& request) = nullptr;
};

// Puts a table in place (kept by address, not copied); nullptr returns every call to the system.
void InstallStandIns(const StandIns* table);
const StandIns* InstalledStandIns();

// ---- The recorder. --------------------------------------------------------------------------------
namespace test {

struct RecordedBox {
  std::string text, caption;
  unsigned style = 0;
  int result = 0;
};
// While recording, MsgBox shows nothing: it records the box and returns the next queued answer
// (or, with none queued, the first button's result: OK, Yes, Abort or Retry).
void RecordMessageBoxes(bool on);
bool RecordingMessageBoxes();
void QueueAnswer(int result);
// Runs fn when the next recorded box comes up, before it takes its answer: what a user tries while
// that box stands open (with task-modal boxes the program's windows are held meanwhile). Functions
// queued run one per box, in order; a box that comes up inside fn takes the next one.
void WhileNextBoxOpen(std::function<void()> fn);
std::vector<RecordedBox>& Boxes();
// Forgets the recorded boxes, the queued answers and the queued functions.
void ClearBoxes();

// A fixed clock for UtcTime/LocalTime (nullptr returns to the real clock).
void SetClock(const SystemTime* fixed);

// Process starts are recorded instead of run while on; RunAndWait then returns true with exit
// code 0.
struct RecordedRun { std::string application, commandLine; bool waited = false; };
void RecordProcesses(bool on);
std::vector<RecordedRun>& Runs();

// EndSession requests (true = restart) recorded instead of carried out, also while message boxes
// are recorded (so in every test program); the next EndSession returns the queued result (true
// when none is queued).
void RecordSessionEnds(bool on);
std::vector<bool>& SessionEnds();
void QueueSessionEndResult(bool ok);

// Clipboard texts recorded instead of reaching the system's clipboard, also while message boxes
// are recorded (so in every test program, which then never touch the clipboard that other
// programs share): each SetClipboardText appends its text (cut at a NUL) and returns the next
// queued result (true when none is queued; a false result records nothing); GetClipboardText
// reads the last text recorded.
void RecordClipboard(bool on);
std::vector<std::string>& ClipboardTexts();
void QueueClipboardResult(bool ok);

// Calls of the help viewer recorded instead of made, also while message boxes are recorded (so in
// every test program, which then never start the viewer).
void RecordHelp(bool on);
std::vector<HelpRequest>& HelpRequests();
// Writes the smallest file that CheckHelpFile takes for a help file (a header and nothing else),
// for tests that open help.
bool WriteStubHelpFile(const std::string& path);

}  // namespace test
}  // namespace platform
