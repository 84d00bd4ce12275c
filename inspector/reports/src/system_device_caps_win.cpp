/*
 * Reads drawing capabilities of the screen or the user's default printer through Win32 information
 * contexts. Open creates a "DISPLAY" context for the screen device, and for any other device value
 * it builds one from the default printer's device, driver and port. Those three come from the
 * profile entry that DefaultPrinter splits with Parts. The InfoContext returned owns the handle,
 * deletes it when destroyed, and passes each index of Caps to GetDeviceCaps.
 */
#include <windows.h>

#include <vector>

#include "reports/gdi_reports.h"

namespace sysv {

InfoContext::~InfoContext() { DeleteDC(HDC(dc_)); }

int InfoContext::Caps(int index) { return GetDeviceCaps(HDC(dc_), index); }

namespace {
// The comma-separated parts of a profile value, without their surrounding blanks.
std::vector<std::string> Parts(const std::string& s) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t comma = s.find(',', start);
    std::string p = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    size_t b = p.find_first_not_of(' '), e = p.find_last_not_of(' ');
    // A part that is all blanks becomes an empty string, so "a, ,b" gives "a", "" and "b", and
    // every position after a comma still yields an entry.
    parts.push_back(b == std::string::npos ? std::string() : p.substr(b, e - b + 1));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}
}  // namespace

bool SystemDeviceCaps::DefaultPrinter(std::string& device, std::string& driver, std::string& port) {
  // "device,driver,port" under [windows] in the user's profile.
  char buf[512] = {};
  GetProfileStringA("windows", "device", "", buf, sizeof buf);
  std::vector<std::string> parts = Parts(buf);
  // Pads a short value with empty strings so the three reads below stay in range, e.g.
  // "Printer,winspool" gives an empty port.
  parts.resize(3);
  device = parts[0];
  driver = parts[1];
  port = parts[2];
  // An absent entry reads as the empty default, which gives no device name and so counts as no
  // default printer.
  return !device.empty();
}

std::unique_ptr<DeviceCaps> SystemDeviceCaps::Open(CapsDevice device) {
  HDC dc = nullptr;
  if (device == kScreenDevice) {
    dc = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
  } else {
    std::string name, driver, port;
    if (!DefaultPrinter(name, driver, port)) return nullptr;
    // An empty driver or port is passed as null rather than as an empty string.
    dc = CreateICA(driver.empty() ? nullptr : driver.c_str(), name.c_str(), port.empty() ? nullptr : port.c_str(),
                   nullptr);
  }
  if (!dc) return nullptr;
  return std::make_unique<InfoContext>(dc);
}

}  // namespace sysv
