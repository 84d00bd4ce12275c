// The drawing capabilities of a device (the screen or the default printer) as the system's
// graphics interface describes them. The Windows implementation opens an information context
// per report; tests give a table of values.
#pragma once

#include <memory>

namespace sysv {

// The capability indices the reports read (the system's values).
enum : int {
  kDriverVersion = 0, kHorzSize = 4, kVertSize = 6, kHorzRes = 8, kVertRes = 10, kBitsPixel = 12,
  kPlanes = 14, kNumBrushes = 16, kNumPens = 18, kNumMarkers = 20, kNumFonts = 22, kNumColors = 24,
  kCurveCaps = 28, kLineCaps = 30, kPolygonalCaps = 32, kTextCaps = 34, kRasterCaps = 38,
  kAspectX = 40, kAspectY = 42, kAspectXY = 44, kLogPixelsX = 88, kLogPixelsY = 90,
};

// One open device; closing it (destruction) gives its context back to the system.
class DeviceCaps {
 public:
  virtual ~DeviceCaps() = default;
  virtual int Caps(int index) = 0;
};

enum CapsDevice : int { kScreenDevice = 0, kDefaultPrinter = 1 };

class CapsSource {
 public:
  virtual ~CapsSource() = default;
  // The device opened for one report; nullptr when there is no such device (no printer).
  virtual std::unique_ptr<DeviceCaps> Open(CapsDevice device) = 0;
};

}  // namespace sysv
