// The optional system calls: found on a current system, each the system's own, looked up once.
#include <gtest/gtest.h>

#include "platform/win32_calls.h"

namespace {

TEST(OptionalCalls, AreTheSystemsOwnAndLookedUpOnce) {
  const platform::win32::OptionalCalls& calls = platform::win32::Optional();
  EXPECT_EQ(&calls, &platform::win32::Optional());
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  ASSERT_NE(kernel, nullptr);
  auto same = [&](auto entry, const char* name) {
    EXPECT_NE(entry, nullptr) << name;
    EXPECT_EQ(reinterpret_cast<void*>(entry), reinterpret_cast<void*>(GetProcAddress(kernel, name))) << name;
  };
  same(calls.GlobalMemoryStatusEx, "GlobalMemoryStatusEx");
  same(calls.GetSystemTimes, "GetSystemTimes");
  same(calls.K32GetPerformanceInfo, "K32GetPerformanceInfo");
  same(calls.GetSystemFileCacheSize, "GetSystemFileCacheSize");
  same(calls.GetDiskFreeSpaceExA, "GetDiskFreeSpaceExA");
  // And they answer: the memory status of this machine.
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  ASSERT_TRUE(calls.GlobalMemoryStatusEx(&status));
  EXPECT_GT(status.ullTotalPhys, 0u);
}

}  // namespace
