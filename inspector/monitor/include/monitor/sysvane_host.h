// What Sysvane's monitor and tray windows ask of the program around them: the windows that other
// parts of the program bring. The program passes one host to both windows when it makes them, so
// that the monitor does not depend on the windows it opens; a report window plugs in here.
#pragma once

namespace sysv {

class SysvaneHost {
 public:
  virtual ~SysvaneHost() = default;
  virtual void ShowAbout() = 0;          // "&About this program"
  virtual void ShowDiskInfo() = 0;       // "&Disk Info" (monitor), "Disk Info" (tray)
  virtual void ShowMultimedia() = 0;     // "&Multimedia", "Multimedia"
  virtual void ShowScreenPrinter() = 0;  // "&Screen/Printer", "Screen/Printer"
};

}  // namespace sysv
