// Times Sysvane's refresh with the system's statistics (a program, not a test; run it under Wine):
//   sysv_refresh_bench [passes]
// - a pass as the timer runs it: the statistics read, the figures that changed drawn;
// - the statistics alone;
// - drawing every display, bar and panel (what a pass costs when every figure has changed);
// - high-performance mode for two seconds: passes per second and the processor time it takes.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "fakes.h"
#include "monitor_form.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tray_form.h"

namespace {
LARGE_INTEGER frequency;
double Now() {
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) * 1000.0 / double(frequency.QuadPart);
}
double ProcessorMs() {
  FILETIME created, ended, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  auto ms = [](const FILETIME& f) { return double(uint64_t(f.dwHighDateTime) << 32 | f.dwLowDateTime) / 1e4; };
  return ms(kernel) + ms(user);
}
void CALLBACK StopLoop(HWND, UINT, UINT_PTR id, DWORD) {
  sysv::StopMonitor = 1;
  KillTimer(nullptr, id);
}
struct NoDisplays : sysv::MonitorDisplays {
  void SetDisplay(int, const std::string&) override {}
  void SetRate(int, int, const std::string&) override {}
};
}  // namespace

int main(int argc, char** argv) {
  const int passes = argc > 1 ? std::atoi(argv[1]) : 200;
  QueryPerformanceFrequency(&frequency);
  platform::test::RecordMessageBoxes(true);  // no box may stop the measurement
  sysv::SystemStats stats;
  sysv::fake::Windows windows;
  sysv::TrayForm tray(windows);
  sysv::MonitorForm monitor(tray, windows, &stats);
  monitor.Create();
  monitor.Timer1.SetEnabled(false);

  monitor.Modes().TimerTick();  // the first pass: caches, the first system times, every figure drawn
  double best = 1e9, total = 0;
  for (int i = 0; i < passes; ++i) {
    const double t0 = Now();
    monitor.Modes().TimerTick();
    const double ms = Now() - t0;
    total += ms;
    if (ms < best) best = ms;
  }
  const double mean = total / passes;
  std::printf("refresh pass: %d passes, mean %.3f ms, best %.3f ms (%.2f %% of the timer's 250 ms)\n", passes, mean,
              best, mean / 2.5);

  NoDisplays none;
  double t0 = Now();
  for (int i = 0; i < passes; ++i) sysv::RefreshPass(stats, none);
  const double statistics = (Now() - t0) / passes;
  std::printf("statistics alone: mean %.3f ms\n", statistics);

  // Figures that all change from pass to pass, drawn straight into the window.
  sysv::fake::Stats changing;
  changing.FillAll();
  changing.onOpen = [&changing](int pass) {
    for (auto& v : changing.values)
      if (v.first != "VMM\\cpgSwapFileDefective") v.second = 1000 + pass * 7 + int(v.second % 13);
    changing.memoryLoad = pass % 90;
  };
  t0 = Now();
  for (int i = 0; i < passes; ++i) sysv::RefreshPass(changing, monitor);
  const double drawing = (Now() - t0) / passes;
  std::printf("drawing every figure: mean %.3f ms (a pass in which every figure changed: about %.3f ms)\n", drawing,
              drawing + statistics);

  // High-performance mode: the loop until a timer stops it two seconds later.
  SetTimer(nullptr, 0, 2000, StopLoop);
  const int before = monitor.Modes().Passes();
  const double cpu0 = ProcessorMs();
  t0 = Now();
  monitor.Modes().HighPerformance();
  const double wall = Now() - t0, cpu = ProcessorMs() - cpu0;
  const int loopPasses = monitor.Modes().Passes() - before;
  std::printf("high performance: %d passes in %.0f ms (%.0f per second), processor time %.0f ms (%.0f %% of one "
              "processor)\n",
              loopPasses, wall, loopPasses * 1000.0 / wall, cpu, 100.0 * cpu / wall);
  return 0;
}
