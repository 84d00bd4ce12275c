// The system side of GenUtils: the sound, the task bar and the registry.
#include "utils/genutils.h"

#include <new>

#include "platform/platform.h"

#ifdef _WIN32
#include <windows.h>
#include <mmsystem.h>
#endif

namespace insp {

namespace detail {
bool RecordingSounds();
bool FixedTaskBar(BarRect& r, bool& found);
}  // namespace detail

void PlayClickSound() {
  const std::string path = platform::ProgramDirectory() + "\\" + "click.wav";
  const unsigned flags = 0x1 | 0x2;  // SND_ASYNC | SND_NODEFAULT
  if (detail::RecordingSounds()) {
    test::Sounds().push_back({path, flags});
    return;
  }
#ifdef _WIN32
  sndPlaySoundA(path.c_str(), flags);
#endif
}

bool TaskBarRect(BarRect& r) {
  bool found = false;
  if (detail::FixedTaskBar(r, found)) return found;
  r = BarRect();
#ifdef _WIN32
  HWND bar = FindWindowA("Shell_TrayWnd", nullptr);
  RECT rc;
  // A bar window with no area (a shell that keeps one hidden and empty) is no task bar.
  if (bar && GetWindowRect(bar, &rc) && rc.right > rc.left && rc.bottom > rc.top) {
    r = {rc.left, rc.top, rc.right, rc.bottom};
    return true;
  }
#endif
  return false;
}

std::string kuvGetRegEntry(const std::string& hiveName, const std::string& subkey, const std::string& valueName,
                           long& type) {
  const Hive hive = HiveFromName(hiveName);
  if (hive == kNoHive) return std::string();
#ifdef _WIN32
  static const HKEY keys[] = {nullptr, HKEY_CLASSES_ROOT, HKEY_CURRENT_CONFIG, HKEY_CURRENT_USER, HKEY_DYN_DATA,
                              HKEY_LOCAL_MACHINE, HKEY_PERFORMANCE_DATA, HKEY_USERS};
  HKEY key = nullptr;
  if (RegOpenKeyExA(keys[hive], subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return std::string();
  std::string value;
  try {
    DWORD kind = 0, size = 0;
    if (RegQueryValueExA(key, valueName.c_str(), nullptr, &kind, nullptr, &size) == ERROR_SUCCESS) {
      type = long(kind);
      value.assign(size, '\0');
      DWORD got = size;
      if (RegQueryValueExA(key, valueName.c_str(), nullptr, &kind,
                           reinterpret_cast<BYTE*>(value.empty() ? nullptr : &value[0]), &got) != ERROR_SUCCESS) {
        // The value changed or vanished between the two reads: report no value rather than zeros.
        value.clear();
        type = -1;
      } else {
        value.resize(got);
      }
    }
  } catch (const std::bad_alloc&) {
    type = -1;
    RegCloseKey(key);
    platform::MsgBox(nullptr, "7>  Out of memory", "GenUtils/kuvGetRegEntry",
                     platform::MB_OK_ | platform::MB_ICONHAND_);
    return std::string();
  }
  if (RegCloseKey(key) != ERROR_SUCCESS) type = -1;
  return value;
#else
  (void)subkey;
  (void)valueName;
  (void)type;
  return std::string();  // no registry on this system
#endif
}

}  // namespace insp
