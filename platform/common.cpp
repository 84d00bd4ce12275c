// The parts of the seam that are the same on every backend: path text and the test records.
#include <deque>

#include "platform/platform.h"

namespace platform {

namespace {
size_t lastSeparator(const std::string& path) {
  // Backslash, slash and colon all count as separators.
  size_t pos = path.find_last_of("\\/:");
  return pos;
}
}  // namespace

std::string ExtractFileDir(const std::string& path) {
  size_t pos = lastSeparator(path);
  if (pos == std::string::npos) return "";
  // Keep the separator of a root ("C:\\", "\\") and of a drive ("C:").
  if (path[pos] == ':' || pos == 0 || (pos == 2 && path[1] == ':')) return path.substr(0, pos + 1);
  return path.substr(0, pos);
}

std::string ExtractFileName(const std::string& path) {
  size_t pos = lastSeparator(path);
  // With no separator the whole path is the name.
  return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string ExtractFileExt(const std::string& path) {
  std::string name = ExtractFileName(path);
  size_t dot = name.rfind('.');
  // The extension keeps its dot and is taken from the name only: "a.b.txt" gives ".txt", and a dot
  // in a folder is ignored.
  return dot == std::string::npos ? "" : name.substr(dot);
}

std::string IncludeTrailingBackslash(const std::string& dir) {
  // Empty text becomes "\\".
  if (!dir.empty() && (dir.back() == '\\' || dir.back() == '/')) return dir;
  return dir + "\\";
}

std::string ProfileString(const std::string& section, const std::string& key, const std::string& def,
                          const std::string& file, unsigned long size) {
  // A size of zero returns empty text without calling the lookup.
  if (size == 0) return "";
  std::string buf(size, '\0');
  unsigned long n = ProfileString(section.c_str(), key.c_str(), def.c_str(), &buf[0], size, file.c_str());
  // The lookup's returned count cuts the buffer down to the characters written.
  buf.resize(n);
  return buf;
}

namespace test {
namespace {
bool g_recording = false;
// Queued values are consumed front first, one per recorded call.
std::deque<int> g_answers;
std::vector<RecordedBox> g_boxes;
bool g_recordRuns = false;
std::vector<RecordedRun> g_runs;
bool g_recordSessionEnds = false;
std::vector<bool> g_sessionEnds;
std::deque<bool> g_sessionEndResults;
}  // namespace

void RecordMessageBoxes(bool on) { g_recording = on; }
bool RecordingMessageBoxes() { return g_recording; }
void QueueAnswer(int result) { g_answers.push_back(result); }
std::vector<RecordedBox>& Boxes() { return g_boxes; }
// Queued answers are dropped too, so one test's answers cannot leak into the next.
void ClearBoxes() {
  g_boxes.clear();
  g_answers.clear();
}
void RecordProcesses(bool on) { g_recordRuns = on; }
std::vector<RecordedRun>& Runs() { return g_runs; }
void RecordSessionEnds(bool on) { g_recordSessionEnds = on; }
std::vector<bool>& SessionEnds() { return g_sessionEnds; }
void QueueSessionEndResult(bool ok) { g_sessionEndResults.push_back(ok); }
}  // namespace test

// Used by both backends.
namespace detail {
int RecordBox(const std::string& text, const std::string& caption, unsigned style) {
  int result;
  // A queued answer wins. Otherwise the button set in the low 4 bits picks the answer: abort, yes,
  // retry, or OK for everything else.
  if (!test::g_answers.empty()) {
    result = test::g_answers.front();
    test::g_answers.pop_front();
  } else {
    switch (style & 0xF) {
      case MB_ABORTRETRYIGNORE_: result = ID_ABORT; break;
      case MB_YESNOCANCEL_: case MB_YESNO_: result = ID_YES; break;
      case MB_RETRYCANCEL_: result = ID_RETRY; break;
      default: result = ID_OK;
    }
  }
  test::g_boxes.push_back({text, caption, style, result});
  return result;
}
bool RecordingRuns() { return test::g_recordRuns; }
// Recording message boxes also turns on recording of session ends.
bool RecordingSessionEnds() { return test::g_recordSessionEnds || test::g_recording; }
bool RecordSessionEnd(bool restart) {
  test::g_sessionEnds.push_back(restart);
  // Without a queued result, a session end reports success.
  if (test::g_sessionEndResults.empty()) return true;
  bool ok = test::g_sessionEndResults.front();
  test::g_sessionEndResults.pop_front();
  return ok;
}
void RecordRun(const std::string& app, const std::string& cmd, bool waited) {
  test::g_runs.push_back({app, cmd, waited});
}
}  // namespace detail

}  // namespace platform
