// Reaching a program's windows from outside it: what the Windows tests that drive a whole program
// (started as a process of its own) share. Windows tests only.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace kvtest {

// Asks done every 20 ms until it is true or ms milliseconds have passed; done's last answer.
template <class F>
bool WaitFor(F done, DWORD ms) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < ms) {
    if (done()) return true;
    Sleep(20);
  }
  return done();
}

inline std::string WindowText(HWND w) {
  char buffer[512] = {};
  GetWindowTextA(w, buffer, sizeof buffer);
  return buffer;
}
inline std::string ClassOf(HWND w) {
  char buffer[128] = {};
  GetClassNameA(w, buffer, sizeof buffer);
  return buffer;
}
inline DWORD ProcessOf(HWND w) {
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  return pid;
}

inline BOOL CALLBACK CollectWindow(HWND w, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(w);
  return TRUE;
}
// Every top-level window, in the system's order (front to back), shown or not.
inline std::vector<HWND> TopWindows() {
  std::vector<HWND> all;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&all));
  return all;
}
// Every window inside parent, its children's children too, shown or not.
inline std::vector<HWND> ChildWindows(HWND parent) {
  std::vector<HWND> all;
  if (parent) EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&all));
  return all;
}

}  // namespace kvtest
