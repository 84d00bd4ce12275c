// The monitor's refresh modes (regular timer, high performance, sleeping), the high-performance
// loop and the swap-file corruption stop, over the windows that show them.
#pragma once

#include <cstdint>
#include <string>

#include "monitor/refresh.h"

namespace sysv {

// 0 while the high-performance loop may run, 1 asks it to stop after its pass.
extern int16_t StopMonitor;

enum class Mode { Regular, HighPerformance, Sleeping };

// The tray image of each mode: 0 eyes wide open, 1 half open, 2 closed.
enum : int { kIconHighPerf = 0, kIconRegular = 1, kIconSleeping = 2 };

struct ModeLook {
  bool timer;          // Timer1 on
  int icon;            // tray image
  const char* tip;     // tray tip
  bool shown;          // monitor window visible
};
ModeLook LookOf(Mode mode);

extern const char* const kTrayAddFailed;      // "Unable to add icon to system tray!"
extern const char* const kCorruptionMessage;  // the swap-file corruption message
extern const char* const kProgramTitle;       // "Sysvane"

// What the windows do for the mode logic.
class MonitorHost {
 public:
  virtual ~MonitorHost() = default;
  virtual void SetTimer(bool on) = 0;                                  // Timer1
  virtual bool SetTrayIcon(int image, const std::string& tip) = 0;     // false: the system refused
  virtual void ShowMonitor(bool visible) = 0;
  virtual void EnableAwake() = 0;                                      // the tray's "Awake Sysvane"
  virtual void SetMarks(bool highPerformance) = 0;                     // the "&Timing" check marks
  // Handles the messages waiting now; false when the program is ending.
  virtual bool YieldToQueue() = 0;
  // Asks for ResumeLoop() to run from the message loop, after the running handler.
  virtual void PostResume() = 0;
};

class MonitorModes {
 public:
  MonitorModes(MonitorHost& host, StatsSource& source, MonitorDisplays& displays);
  void SetSeparator(const std::string& s) { separator_ = s; }

  void TimerTick();          // Timer1
  void HighPerformance();    // "&High Performance"
  void RegularTimer();       // "&Regular Timer"
  void Sleep();              // "Sleep"
  void Awake();              // the tray's "Awake Sysvane"
  void ResumeLoop();         // posted by Awake in high-performance mode
  void Stop();               // "&Exit", "Close Sysvane", closing the window: StopMonitor := 1
  void CheckSys();           // the high-performance loop

  bool HighPerfChecked() const { return highPerf_; }
  bool RegularChecked() const { return !highPerf_; }
  bool Sleeping() const { return sleeping_; }
  bool LoopRunning() const { return loopRunning_; }
  Mode CurrentMode() const;
  int Passes() const { return passes_; }

 private:
  PassResult Pass();
  void SetIcon(int image, const std::string& tip);
  MonitorHost& host_;
  StatsSource& source_;
  MonitorDisplays& displays_;
  std::string separator_ = ",";
  bool highPerf_ = false, sleeping_ = false, loopRunning_ = false;
  int passes_ = 0;
};

}  // namespace sysv
