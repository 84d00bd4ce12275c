// What the disk report asks the system about its drives. The Windows implementation calls the
// system; tests give a table of drives.
#pragma once

#include <cstdint>
#include <string>

namespace sysv {

// Drive types with the system's values.
enum : unsigned {
  kDriveUnknown = 0, kDriveNoRootDir = 1, kDriveRemovable = 2, kDriveFixed = 3, kDriveRemote = 4,
  kDriveCdRom = 5, kDriveRamDisk = 6,
};

// Error numbers the report names in its own words (the system's values).
enum : uint32_t {
  kErrorFileNotFound = 2, kErrorPathNotFound = 3, kErrorAccessDenied = 5, kErrorInvalidDrive = 15,
  kErrorNotReady = 21, kErrorCrc = 23, kErrorGenFailure = 31, kErrorBadNetPath = 53,
  kErrorUnexpectedNetError = 59, kErrorNetNameDeleted = 64, kErrorBadNetName = 67, kErrorInvalidName = 123,
  kErrorUnrecognizedVolume = 1005, kErrorDeviceNotConnected = 1167, kErrorNoNetwork = 1222,
  kErrorLogonFailure = 1326,
};

// Geometry and space of one drive. The byte counts come from the system's 64-bit query where it
// has one (haveBytes); otherwise the report forms them from the cluster counts.
struct DiskSpace {
  uint32_t sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
  bool haveBytes = false;
  uint64_t totalBytes = 0, freeBytes = 0;
};

class DriveApi {
 public:
  virtual ~DriveApi() = default;
  // The drive roots as the system lists them: "A:\" NUL "C:\" NUL ... NUL.
  virtual std::string LogicalDriveStrings() = 0;
  // The type of the drive with that root ("C:\").
  virtual unsigned DriveType(const std::string& root) = 0;
  // The network name the drive ("X:") is connected to; false when it cannot be obtained.
  virtual bool NetworkName(const std::string& drive, std::string& name) = 0;
  // The Windows folder; empty when the system does not say.
  virtual std::string WindowsDirectory() = 0;
  // The drive's geometry and space; false with the system's error number when it cannot be read.
  // Never waits behind a system error box (an empty drive answers "not ready").
  virtual bool FreeSpace(const std::string& root, DiskSpace& space, uint32_t& error) = 0;
  // The system's own description of an error number, one line without a final full stop; empty
  // when it has none.
  virtual std::string ErrorText(uint32_t error) = 0;
};

}  // namespace sysv
