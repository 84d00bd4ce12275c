// The optional system calls, looked up once; replaceable for tests.
#include "platform/win32_calls.h"

namespace platform::win32 {

namespace {
template <class F>
void Resolve(HMODULE module, const char* name, F& entry) {
  // A module that is not loaded, or a name it does not export, leaves the entry null.
  entry = module ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

OptionalCalls Lookup() {
  OptionalCalls c;
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  Resolve(kernel, "GlobalMemoryStatusEx", c.GlobalMemoryStatusEx);
  Resolve(kernel, "GetSystemTimes", c.GetSystemTimes);
  Resolve(kernel, "K32GetPerformanceInfo", c.K32GetPerformanceInfo);
  Resolve(kernel, "GetSystemFileCacheSize", c.GetSystemFileCacheSize);
  Resolve(kernel, "GetDiskFreeSpaceExA", c.GetDiskFreeSpaceExA);
  Resolve(GetModuleHandleA("user32.dll"), "GetCurrentInputMessageSource", c.GetCurrentInputMessageSource);
  return c;
}
}  // namespace

namespace {
OptionalCalls& Table() {
  // The lookup runs once, on first use. ReplaceOptional writes over this same static, so every
  // later Optional call sees the replacement.
  static OptionalCalls calls = Lookup();
  return calls;
}
}  // namespace

const OptionalCalls& Optional() { return Table(); }

// The previous table is handed back so that a test can put it back when it is done.
OptionalCalls ReplaceOptional(const OptionalCalls& calls) {
  OptionalCalls before = Table();
  Table() = calls;
  return before;
}

}  // namespace platform::win32
