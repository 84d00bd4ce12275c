/*
 * Drives the monitor's refresh through three modes: regular, where each Timer1 tick runs one pass;
 * high performance, where CheckSys runs passes back to back and yields to the message queue
 * between them; and sleeping, where the window is hidden and no pass runs. Menu handlers run
 * inside that yield, so they ask the loop to end through the shared StopMonitor flag, and
 * loopRunning_ keeps a second loop from starting on the same stack.
 */
#include "monitor/modes.h"

#include "platform/platform.h"

namespace sysv {

int16_t StopMonitor = 0;

const char* const kTrayAddFailed = "Unable to add icon to system tray!";
const char* const kCorruptionMessage =
    "Swapfile corruption detected, please reboot Windows 95 into 'Safe' mode to alleviate the problem";
const char* const kProgramTitle = "Sysvane";

ModeLook LookOf(Mode mode) {
  switch (mode) {
    case Mode::HighPerformance: return {false, kIconHighPerf, "Sysvane", true};
    case Mode::Sleeping: return {false, kIconSleeping, "Sleeping", false};
    case Mode::Regular: default: return {true, kIconRegular, "Sysvane", true};
  }
}

MonitorModes::MonitorModes(MonitorHost& host, StatsSource& source, MonitorDisplays& displays)
    : host_(host), source_(source), displays_(displays) {}

Mode MonitorModes::CurrentMode() const {
  if (sleeping_) return Mode::Sleeping;
  return highPerf_ ? Mode::HighPerformance : Mode::Regular;
}

void MonitorModes::SetIcon(int image, const std::string& tip) {
  if (!host_.SetTrayIcon(image, tip))
    platform::MsgBox(nullptr, kTrayAddFailed, kProgramTitle, platform::MB_OK_);
}

PassResult MonitorModes::Pass() {
  ++passes_;
  PassResult r = RefreshPass(source_, displays_, separator_);
  if (r == PassResult::Corrupt) {
    // Stop first: the box runs its own message loop, in which no further pass may start.
    host_.SetTimer(false);
    StopMonitor = 1;
    platform::MsgBox(nullptr, kCorruptionMessage, kProgramTitle, platform::MB_OK_ | platform::MB_ICONHAND_);
  }
  return r;
}

void MonitorModes::TimerTick() { Pass(); }

void MonitorModes::CheckSys() {
  if (loopRunning_) return;
  loopRunning_ = true;
  StopMonitor = 0;
  // A Stop, Sleep or RegularTimer handled inside YieldToQueue sets StopMonitor and ends the loop
  // after its current pass; a source with no statistics or a program that is ending ends it too.
  while (StopMonitor == 0) {
    if (Pass() == PassResult::NoStatistics) break;
    if (!host_.YieldToQueue()) break;
  }
  loopRunning_ = false;
}

void MonitorModes::HighPerformance() {
  // A loop that runs on needs nothing; one that was asked to stop simply goes on.
  if (loopRunning_ && StopMonitor == 0 && highPerf_) return;
  highPerf_ = true;
  host_.SetMarks(true);
  host_.SetTimer(false);
  SetIcon(kIconHighPerf, "Sysvane");
  // Here the handler is running inside an outer loop's YieldToQueue, so clearing the stop request
  // lets that loop continue instead of nesting a second one.
  if (loopRunning_) {
    StopMonitor = 0;
    return;
  }
  CheckSys();
  StopMonitor = 0;
}

void MonitorModes::RegularTimer() {
  highPerf_ = false;
  host_.SetMarks(false);
  StopMonitor = 1;
  SetIcon(kIconRegular, "Sysvane");
  host_.SetTimer(true);
}

void MonitorModes::Sleep() {
  StopMonitor = 1;
  host_.SetTimer(false);
  sleeping_ = true;
  host_.ShowMonitor(false);
  host_.EnableAwake();
  SetIcon(kIconSleeping, "Sleeping");
}

void MonitorModes::Awake() {
  sleeping_ = false;
  host_.ShowMonitor(true);
  if (!highPerf_) {
    SetIcon(kIconRegular, "Sysvane");
    host_.SetTimer(true);
  } else {
    SetIcon(kIconHighPerf, "Sysvane");
    StopMonitor = 0;
    // A loop still on the stack goes on; otherwise one is started from the message loop.
    if (!loopRunning_) host_.PostResume();
  }
}

void MonitorModes::ResumeLoop() {
  // Skips a posted resume when the user has switched to the regular timer, gone back to sleep, or
  // a loop has already started before the message arrived.
  if (!highPerf_ || sleeping_ || loopRunning_) return;
  CheckSys();
  StopMonitor = 0;
}

void MonitorModes::Stop() { StopMonitor = 1; }

}  // namespace sysv
