// The recorder: a table of stand-ins that keeps what the code under test asked of the system.
#include <deque>

#include "backend.h"
#include "platform/testing.h"

namespace platform::test {

namespace {
struct Recorder {
  bool boxes = false, runs = false, sessionEnds = false, clipboard = false, help = false;
  std::deque<int> answers;
  std::deque<std::function<void()>> whileOpen;
  std::vector<RecordedBox> boxList;
  std::vector<RecordedRun> runList;
  std::vector<bool> sessionEndList;
  std::deque<bool> sessionEndResults;
  std::vector<std::string> clipboardList;
  std::deque<bool> clipboardResults;
  std::vector<HelpRequest> helpList;
  bool clockFixed = false;
  SystemTime clock;
  StandIns table;
};

// One recorder per program, made on first use and shared by every test. What one test queues or
// records stays there until it is cleared.
Recorder& R() {
  static Recorder r;
  return r;
}

int recordBox(void*, const std::string& text, const std::string& caption, unsigned style) {
  Recorder& r = R();
  // The next queued function runs while this box is open, before its answer is chosen. A box that
  // function opens takes the following function and the first queued answer, and it is recorded
  // first.
  if (!r.whileOpen.empty()) {
    std::function<void()> fn = std::move(r.whileOpen.front());
    r.whileOpen.pop_front();
    fn();
  }
  // With no queued answer, the style's first button is the answer; for MB_YESNO_ that is ID_YES.
  int result = detail::FirstButton(style);
  if (!r.answers.empty()) {
    result = r.answers.front();
    r.answers.pop_front();
  }
  r.boxList.push_back({text, caption, style, result});
  return result;
}

bool recordRun(const std::string& application, const std::string& commandLine, bool wait, unsigned long* exitCode) {
  R().runList.push_back({application, commandLine, wait});
  if (exitCode) *exitCode = 0;
  return true;
}

bool recordSessionEnd(bool restart) {
  Recorder& r = R();
  r.sessionEndList.push_back(restart);
  // With no queued result, the session end counts as done.
  if (r.sessionEndResults.empty()) return true;
  bool ok = r.sessionEndResults.front();
  r.sessionEndResults.pop_front();
  return ok;
}

bool recordClipboardText(const std::string& text) {
  Recorder& r = R();
  bool ok = true;
  if (!r.clipboardResults.empty()) {
    ok = r.clipboardResults.front();
    r.clipboardResults.pop_front();
  }
  // Only an accepted text is kept, cut at its first NUL as the real clipboard would cut it. The
  // reader returns the last one kept.
  if (ok) r.clipboardList.push_back(text.substr(0, text.find('\0')));
  return ok;
}

bool recordedClipboardText(std::string& text) {
  const Recorder& r = R();
  if (r.clipboardList.empty()) return false;
  text = r.clipboardList.back();
  return true;
}

bool recordHelp(const HelpRequest& request) {
  R().helpList.push_back(request);
  return true;
}

SystemTime fixedClock() { return R().clock; }

// Fills the entries of what is recorded now and puts the table in place.
void install() {
  Recorder& r = R();
  r.table.messageBox = r.boxes ? recordBox : nullptr;
  r.table.startProcess = r.runs ? recordRun : nullptr;
  // Recording boxes also turns on recording of session ends, the clipboard and help. A test
  // program that records boxes therefore never ends the session, never touches the real clipboard
  // and never opens help.
  r.table.endSession = r.sessionEnds || r.boxes ? recordSessionEnd : nullptr;
  r.table.utcTime = r.table.localTime = r.clockFixed ? fixedClock : nullptr;
  const bool clipboard = r.clipboard || r.boxes;
  r.table.setClipboardText = clipboard ? recordClipboardText : nullptr;
  r.table.getClipboardText = clipboard ? recordedClipboardText : nullptr;
  r.table.help = r.help || r.boxes ? recordHelp : nullptr;
  // The table is rebuilt in place and installed again after every switch, so turning one kind off
  // leaves the others as they were.
  InstallStandIns(&r.table);
}
}  // namespace

void RecordMessageBoxes(bool on) {
  R().boxes = on;
  install();
}
bool RecordingMessageBoxes() { return R().boxes; }
void QueueAnswer(int result) { R().answers.push_back(result); }
void WhileNextBoxOpen(std::function<void()> fn) { R().whileOpen.push_back(std::move(fn)); }
std::vector<RecordedBox>& Boxes() { return R().boxList; }
// Clearing the boxes also drops answers and functions still queued, so none of them carries over
// to a later box.
void ClearBoxes() {
  R().boxList.clear();
  R().answers.clear();
  R().whileOpen.clear();
}

// The time is copied, so the caller's value may go away afterwards. A null pointer gives back the
// real clocks.
void SetClock(const SystemTime* fixed) {
  R().clockFixed = fixed != nullptr;
  if (fixed) R().clock = *fixed;
  install();
}

void RecordProcesses(bool on) {
  R().runs = on;
  install();
}
std::vector<RecordedRun>& Runs() { return R().runList; }

void RecordSessionEnds(bool on) {
  R().sessionEnds = on;
  install();
}
std::vector<bool>& SessionEnds() { return R().sessionEndList; }
void QueueSessionEndResult(bool ok) { R().sessionEndResults.push_back(ok); }

void RecordClipboard(bool on) {
  R().clipboard = on;
  install();
}
std::vector<std::string>& ClipboardTexts() { return R().clipboardList; }
void QueueClipboardResult(bool ok) { R().clipboardResults.push_back(ok); }

void RecordHelp(bool on) {
  R().help = on;
  install();
}
std::vector<HelpRequest>& HelpRequests() { return R().helpList; }

bool WriteStubHelpFile(const std::string& path) {
  // The header: the help file's mark, the directory's place, no free block, the file's length.
  const unsigned char header[16] = {0x3F, 0x5F, 0x03, 0x00, 16, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 16, 0, 0, 0};
  // The file is written through WriteFileAtomic, so a missing folder or a read-only target makes
  // this return false.
  return WriteFileAtomic(path, std::string(reinterpret_cast<const char*>(header), sizeof header));
}

}  // namespace platform::test
