// cpu32.dll: the processor generation, its clock and its coprocessor, each as a 16-bit code.
#include <windows.h>

#include <cpuid.h>
#include <x86intrin.h>

#include "cpu32/cpu_codes.h"

namespace {
bool Leaf1(uint32_t& eax, uint32_t& edx) {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
  eax = a;
  edx = d;
  return true;
}
}  // namespace

extern "C" {

__declspec(dllexport) int16_t __stdcall cpu_id() {
  uint32_t eax = 0, edx = 0;
  bool has = Leaf1(eax, edx);
  return cpu32::GenerationCode(has, has ? cpu32::FamilyOf(eax) : 0);
}

__declspec(dllexport) int16_t __stdcall fpu_id() {
  uint32_t eax = 0, edx = 0;
  bool has = Leaf1(eax, edx);
  return cpu32::CoprocessorCode(has, (edx & 1) != 0);
}

// Counts the time-stamp cycles over about 50 ms of the performance counter.
__declspec(dllexport) int16_t __stdcall cpu_speed() {
  uint32_t eax = 0, edx = 0;
  if (!Leaf1(eax, edx) || !(edx & 0x10)) return 0;  // no time-stamp counter
  LARGE_INTEGER freq, t0, t1;
  if (!QueryPerformanceFrequency(&freq) || freq.QuadPart == 0) return 0;
  QueryPerformanceCounter(&t0);
  uint64_t c0 = __rdtsc();
  do {
    QueryPerformanceCounter(&t1);
  } while (t1.QuadPart - t0.QuadPart < freq.QuadPart / 20);
  uint64_t c1 = __rdtsc();
  uint64_t us = uint64_t(t1.QuadPart - t0.QuadPart) * 1000000ull / uint64_t(freq.QuadPart);
  return cpu32::ClockMhz(c1 - c0, us);
}

}  // extern "C"
