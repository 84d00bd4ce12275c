// The reports' questions to the system on Windows: drives, multimedia devices and the drawing
// capabilities of the screen and the default printer.
#pragma once

#include "reports/device_caps.h"
#include "reports/drive_api.h"
#include "reports/mm_api.h"

namespace sysv {

class SystemDrives : public DriveApi {
 public:
  std::string LogicalDriveStrings() override;
  unsigned DriveType(const std::string& root) override;
  bool NetworkName(const std::string& drive, std::string& name) override;
  std::string WindowsDirectory() override;
  // With the system's critical-error boxes off, so an empty drive answers at once.
  bool FreeSpace(const std::string& root, DiskSpace& space, uint32_t& error) override;
  // FormatMessage's text of the error, in the user's language.
  std::string ErrorText(uint32_t error) override;
};

class SystemMultimedia : public MmApi {
 public:
  unsigned DeviceCount(int kind) override;
  uint32_t TimerCaps(uint32_t& periodMin, uint32_t& periodMax) override;
  uint32_t DeviceCaps(int kind, unsigned unit, MmCapsRecord& record) override;
};

// An information context: a device's figures without drawing; deleted with the object.
class InfoContext : public DeviceCaps {
 public:
  explicit InfoContext(void* dc) : dc_(dc) {}
  ~InfoContext() override;
  InfoContext(const InfoContext&) = delete;
  InfoContext& operator=(const InfoContext&) = delete;
  int Caps(int index) override;
  void* Handle() const { return dc_; }
 private:
  void* dc_;
};

// The screen through an information context of the display, the default printer through one of
// the printer named as the user's default; each report opens its own and closes it after.
class SystemDeviceCaps : public CapsSource {
 public:
  std::unique_ptr<sysv::DeviceCaps> Open(CapsDevice device) override;
  // The default printer as the system names it: device, driver and port; false without one.
  static bool DefaultPrinter(std::string& device, std::string& driver, std::string& port);
};

}  // namespace sysv
