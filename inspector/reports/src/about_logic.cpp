/*
 * Turns raw platform figures into the text of the about box: the operating system line from a
 * platform id, version and build, processor and coprocessor names from numeric codes, a speed in
 * MHz, and strings cut at their first NUL.
 */
#include "reports/about_logic.h"

#include <cstdio>

namespace sysv {

const char* const kUnknownCpu = "unknown";
const char* const kUserKey = "Software\\Orlanth\\Menkara 95 32BIT EDITION\\1.00.0.0";

std::string OsText(unsigned long platformId, unsigned long major, unsigned long minor, unsigned long build) {
  std::string platform;
  switch (platformId) {
    case 0: platform = "Win32s Subsystem on Windows 3.x"; break;
    case 1: platform = "Microsoft Windows 95"; break;
    case 2: platform = "Microsoft Windows NT"; break;
    // An unknown platform id leaves the name empty, so the text then begins with a space.
    default: break;
  }
  char minorText[16];
  // The minor version is padded to two digits, so 4 and 0 give "4.00" and 10 gives "4.10"; the
  // build keeps only its low 16 bits, so 0x04000457 shows as 1111.
  std::snprintf(minorText, sizeof minorText, "%02lu", minor);
  return platform + " " + "Version: " + std::to_string(major) + "." + minorText + " " + "Build " +
         std::to_string(build % 65536);
}

std::string CpuTypeText(int code) {
  switch (code) {
    case 0: return "8088";
    case 1: return "8086";
    case 2: return "80286";
    case 3: return "80386";
    case 4: return "80486";
    case 5: return "Pentium\xAE";  // the registered sign in the Windows code page
    default: return std::string();
  }
}

std::string CoprocessorText(int code) {
  switch (code) {
    case 0: return "None";
    case 1: return "8087";
    case 2: return "80287";
    case 3: return "80387";
    case -1: return "Internal";
    default: return std::string();
  }
}

std::string CpuSpeedText(int mhz) { return std::to_string(mhz) + " MHz"; }

std::string TrimAtNul(const std::string& value) {
  size_t n = value.find('\0');
  return n == std::string::npos ? value : value.substr(0, n);
}

}  // namespace sysv
