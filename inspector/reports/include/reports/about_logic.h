// Window-free texts of the about box.
#pragma once

#include <cstdint>
#include <string>

namespace sysv {

// "Microsoft Windows 95 Version: 4.00 Build 950" from the version record's platform code, major and
// minor version and build number (only its low 16 bits count).
std::string OsText(unsigned long platformId, unsigned long major, unsigned long minor, unsigned long build);
// Texts by the codes of cpu32.dll; empty for a code outside the table (the panel stays as it was).
std::string CpuTypeText(int code);
std::string CoprocessorText(int code);
std::string CpuSpeedText(int mhz);
// A registry string as read: cut at its first NUL.
std::string TrimAtNul(const std::string& value);

extern const char* const kUnknownCpu;   // shown in the three processor panels without cpu32.dll
extern const char* const kUserKey;      // the key of the user's name and company

}  // namespace sysv
