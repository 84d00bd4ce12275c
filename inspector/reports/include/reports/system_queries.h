// The reports' questions to the system on Windows: drives and multimedia devices (the drawing
// capabilities of the screen and the default printer are asked in gdi_reports.h).
#pragma once

#include "reports/drive_api.h"
#include "reports/gdi_reports.h"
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

}  // namespace sysv
