// Times one refresh pass of the monitor window with the system's statistics (run under Wine):
//   sysv_refresh_bench [passes]
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "fakes.h"
#include "monitor_form.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tray_form.h"

int main(int argc, char** argv) {
  int passes = argc > 1 ? std::atoi(argv[1]) : 200;
  platform::test::RecordMessageBoxes(true);  // no box may stop the measurement
  sysv::SystemStats stats;
  sysv::fake::Windows windows;
  sysv::TrayForm tray(windows);
  sysv::MonitorForm monitor(tray, windows, &stats);
  monitor.Create();
  monitor.Timer1.SetEnabled(false);
  LARGE_INTEGER f, t0, t1;
  QueryPerformanceFrequency(&f);
  sysv::RefreshPass(stats, monitor);  // first pass: caches and the first system times
  double best = 1e9, total = 0;
  for (int i = 0; i < passes; ++i) {
    QueryPerformanceCounter(&t0);
    sysv::RefreshPass(stats, monitor);
    QueryPerformanceCounter(&t1);
    double ms = double(t1.QuadPart - t0.QuadPart) * 1000.0 / double(f.QuadPart);
    total += ms;
    if (ms < best) best = ms;
  }
  std::printf("refresh pass: %d passes, mean %.3f ms, best %.3f ms (timer period 250 ms)\n", passes,
              total / passes, best);
  // The same passes with displays that draw nothing: the cost of reading the statistics alone.
  struct NoDisplays : sysv::MonitorDisplays {
    void SetDisplay(int, const std::string&) override {}
    void SetRate(int, int, const std::string&) override {}
  } none;
  total = 0;
  for (int i = 0; i < passes; ++i) {
    QueryPerformanceCounter(&t0);
    sysv::RefreshPass(stats, none);
    QueryPerformanceCounter(&t1);
    total += double(t1.QuadPart - t0.QuadPart) * 1000.0 / double(f.QuadPart);
  }
  std::printf("statistics alone: mean %.3f ms\n", total / passes);
  return 0;
}
