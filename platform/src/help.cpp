// The way to the help viewer, the same on every backend: the file check, the program's box, the
// stand-in of the test programs, the courier that hands the requests to the viewer, and what
// HELP_QUIT_ must close at the end.
#include <algorithm>
#include <utility>
#include <vector>

#include "backend.h"
#include "platform/help_courier.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace platform {

namespace {
// A help file begins with its mark, the place of its directory, the first free block and its own
// length, each a 32-bit number (low byte first).
constexpr uint32_t kHelpFileMark = 0x00035F3F;
constexpr size_t kHelpHeaderSize = 16;

uint32_t Number(const std::string& bytes, size_t at) {
  return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
         uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
}

// The files and windows help was opened with, for CloseHelp.
std::vector<std::pair<void*, std::string>>& Opened() {
  static std::vector<std::pair<void*, std::string>> opened;
  return opened;
}

// How long the program's end waits for its HELP_QUIT_ to reach the viewer: a viewer that is
// there answers it at once; a viewer still starting, or holding an earlier request with a box of
// its own, is not waited for longer.
constexpr int kQuitWaitMs = 2000;

// The program's one courier; it lives to the end of the process (its thread may still be in the
// viewer's hands then).
HelpCourier& Courier() {
  static HelpCourier* courier = new HelpCourier(detail::CallHelpViewer);
  return *courier;
}

bool Call(const HelpRequest& request) {
  const StandIns* s = InstalledStandIns();
  if (s && s->help) return s->help(request);
  return Courier().Send(request);
}
}  // namespace

HelpFileState CheckHelpFile(const std::string& path) {
  std::string bytes;
  if (path.empty() || !FileExists(path) || !ReadWholeFile(path, bytes)) return HelpFileState::Missing;
  if (bytes.size() < kHelpHeaderSize || Number(bytes, 0) != kHelpFileMark) return HelpFileState::NotWhole;
  const uint32_t directory = Number(bytes, 4), length = Number(bytes, 12);
  if (length > bytes.size() || directory < kHelpHeaderSize || directory > length) return HelpFileState::NotWhole;
  return HelpFileState::Usable;
}

bool OpenHelp(const HelpRequest& request, const std::string& boxCaption) {
  if (request.command == HELP_QUIT_) return Call(request);
  switch (CheckHelpFile(request.file)) {
    case HelpFileState::Usable: break;
    case HelpFileState::Missing:
      MsgBox(request.owner, "The help file " + request.file + " cannot be found.", boxCaption,
             MB_OK_ | MB_ICONEXCLAMATION_);
      return false;
    case HelpFileState::NotWhole:
      MsgBox(request.owner, "The help file " + request.file + " is damaged or incomplete and cannot be shown.",
             boxCaption, MB_OK_ | MB_ICONEXCLAMATION_);
      return false;
  }
  const std::pair<void*, std::string> opened{request.owner, request.file};
  if (std::find(Opened().begin(), Opened().end(), opened) == Opened().end()) Opened().push_back(opened);
  return Call(request);
}

void CloseHelp() {
  std::vector<HelpRequest> quits;
  for (const auto& [owner, file] : Opened()) {
    HelpRequest quit;
    quit.owner = owner;
    quit.file = file;
    quit.command = HELP_QUIT_;
    quits.push_back(quit);
  }
  Opened().clear();
  const StandIns* s = InstalledStandIns();
  if (s && s->help) {
    for (const HelpRequest& quit : quits) s->help(quit);
  } else if (!quits.empty()) {
    Courier().Finish(quits, kQuitWaitMs);
  }
}

}  // namespace platform
