// clsHelpAgent: the Windows help engine behind a few properties and one action code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace insp {

// The help engine's window-position record.
struct HelpWinPos {
  int32_t structSize = 26;
  int32_t x = 0, y = 0, dx = 512, dy = 512;
  int32_t show = 8;
  char member[2] = {0, 0};
};

// One call of the help engine as it was (or would be) made.
struct HelpCall {
  void* hwnd = nullptr;
  std::string file;
  unsigned command = 0;
  uintptr_t data = 0;     // the number passed, for the context commands
  std::string keyword;    // for the keyword commands
  bool hasWinPos = false;
  HelpWinPos winPos;      // for HELP_SETWINPOS
};

enum : unsigned {
  HELP_CONTEXT_ = 1, HELP_QUIT_ = 2, HELP_INDEX_ = 3, HELP_HELPONHELP_ = 4, HELP_CONTEXTPOPUP_ = 8,
  HELP_KEY_ = 0x101, HELP_PARTIALKEY_ = 0x105, HELP_SETWINPOS_ = 0x203,
};

class clsHelpAgent {
 public:
  void Action(long code);
  const std::string& HelpFileName() const { return file_; }
  void HelpFileName(const std::string& v) { file_ = v; }
  void hwnd(void* v) { hwnd_ = v; }
  long ContextID() const { return context_; }
  void ContextID(long v) { context_ = v; }
  int Status() const { return status_; }
  const std::string& Keyword() const { return keyword_; }
  void Keyword(const std::string& v) { keyword_ = v; }

 private:
  void Call(unsigned command, uintptr_t data, const std::string& keyword, const HelpWinPos* pos);
  std::string file_, keyword_;
  void* hwnd_ = nullptr;
  long context_ = 0;
  int status_ = 0;
};

namespace test {
// While recording, the help engine is not called; the calls are kept instead.
void RecordHelpCalls(bool on);
std::vector<HelpCall>& HelpCalls();
}  // namespace test

}  // namespace insp
