// clsHelpAgent: the Windows help engine behind a few properties and one action code. The calls go
// through the platform's help opener (platform::OpenHelp), which checks the file first; test
// programs read them back from the platform's recorder.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace insp {

// The help engine's commands and window-position record are the platform's.
using platform::HelpWinPos;
enum : unsigned {
  HELP_CONTEXT_ = platform::HELP_CONTEXT_, HELP_QUIT_ = platform::HELP_QUIT_, HELP_INDEX_ = platform::HELP_INDEX_,
  HELP_HELPONHELP_ = platform::HELP_HELPONHELP_, HELP_CONTEXTPOPUP_ = platform::HELP_CONTEXTPOPUP_,
  HELP_KEY_ = platform::HELP_KEY_, HELP_PARTIALKEY_ = platform::HELP_PARTIALKEY_,
  HELP_SETWINPOS_ = platform::HELP_SETWINPOS_,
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

}  // namespace insp
