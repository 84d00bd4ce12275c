/*
 * Turns numeric action codes into help viewer commands. Action checks the file name and keyword,
 * records a failure in status_, and passes each command to Call. Call packs the owner window,
 * file, command, data, keyword and an optional window position into a request for
 * platform::OpenHelp. status_ is only ever assigned on failure, so success never clears it.
 */
#include "utils/helpagent.h"

namespace insp {

namespace {
// The caption of the box that tells of a missing or damaged help file.
const char kBoxCaption[] = "Sysvane";
}  // namespace

void clsHelpAgent::Action(long code) {
  // With no file name nothing is sent, not even quit.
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
      // 4097 gives (1,1), 4098 gives (512,1), 4099 gives (1,512) and 4100 gives (512,512). Every
      // other field stays as HelpWinPos is constructed.
      pos.x = (code == 4098 || code == 4100) ? 512 : 1;
      pos.y = (code == 4099 || code == 4100) ? 512 : 1;
      Call(HELP_SETWINPOS_, 0, std::string(), &pos);
      break;
    }
    // Unknown codes send nothing and leave status_ as it is.
    default: break;
  }
}

void clsHelpAgent::Call(unsigned command, uintptr_t data, const std::string& keyword, const HelpWinPos* pos) {
  platform::HelpRequest request;
  request.owner = hwnd_;
  request.file = file_;
  request.command = command;
  request.data = data;
  request.keyword = keyword;
  request.hasWinPos = pos != nullptr;
  if (pos) request.winPos = *pos;
  platform::OpenHelp(request, kBoxCaption);  // the result is not used
}

}  // namespace insp
