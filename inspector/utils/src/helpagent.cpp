#include "utils/helpagent.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace insp {

namespace {
bool recording = false;
}

namespace test {
void RecordHelpCalls(bool on) { recording = on; }
std::vector<HelpCall>& HelpCalls() {
  static std::vector<HelpCall> calls;
  return calls;
}
}  // namespace test

void clsHelpAgent::Action(long code) {
  if (file_.empty()) {
    status_ = 1;
    return;
  }
  switch (code) {
    case 1: Call(HELP_CONTEXT_, uintptr_t(context_), std::string(), nullptr); break;
    case 8: Call(HELP_CONTEXTPOPUP_, uintptr_t(context_), std::string(), nullptr); break;
    case 2: Call(HELP_QUIT_, 0, std::string(), nullptr); break;
    case 3: Call(HELP_INDEX_, 0, std::string(), nullptr); break;
    case 4: Call(HELP_HELPONHELP_, 0, std::string(), nullptr); break;
    case 257:
    case 261:
      if (keyword_.empty()) status_ = 2;
      else Call(code == 257 ? HELP_KEY_ : HELP_PARTIALKEY_, 0, keyword_, nullptr);
      break;
    case 4097: case 4098: case 4099: case 4100: {
      HelpWinPos pos;
      pos.x = (code == 4098 || code == 4100) ? 512 : 1;
      pos.y = (code == 4099 || code == 4100) ? 512 : 1;
      Call(HELP_SETWINPOS_, 0, std::string(), &pos);
      break;
    }
    default: break;
  }
}

void clsHelpAgent::Call(unsigned command, uintptr_t data, const std::string& keyword, const HelpWinPos* pos) {
  if (recording) {
    HelpCall c;
    c.hwnd = hwnd_;
    c.file = file_;
    c.command = command;
    c.data = data;
    c.keyword = keyword;
    c.hasWinPos = pos != nullptr;
    if (pos) c.winPos = *pos;
    test::HelpCalls().push_back(c);
    return;
  }
#ifdef _WIN32
  ULONG_PTR arg = data;
  HELPWININFOA info{};
  if (!keyword.empty()) arg = reinterpret_cast<ULONG_PTR>(keyword.c_str());
  if (pos) {
    info.wStructSize = pos->structSize;
    info.x = pos->x;
    info.y = pos->y;
    info.dx = pos->dx;
    info.dy = pos->dy;
    info.wMax = pos->show;
    arg = reinterpret_cast<ULONG_PTR>(&info);
  }
  WinHelpA(static_cast<HWND>(hwnd_), file_.c_str(), command, arg);
#endif
}

}  // namespace insp
