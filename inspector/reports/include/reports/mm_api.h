// What the multimedia report asks the system's multimedia layer. The Windows implementation calls
// it; tests give a table of devices.
#pragma once

#include <cstdint>

namespace sysv {

// The device kinds, numbered as the report's list and the capabilities object number them.
enum MmKind : int { kMixer = 0, kWaveIn = 1, kWaveOut = 2, kMidiIn = 3, kMidiOut = 4, kAux = 5, kMmKinds = 6 };

// The fields of a device's capability record (the platform's ANSI record of its kind) that the
// report reads; a kind's record fills those it has and leaves the others 0.
struct MmCapsRecord {
  uint16_t mid = 0, pid = 0;      // wMid, wPid
  uint32_t driverVersion = 0;     // vDriverVersion
  char name[32] = {};             // szPname, not always ended by a NUL
  uint32_t destinations = 0;      // mixer: cDestinations
  uint32_t formats = 0;           // wave: dwFormats
  uint32_t support = 0;           // wave output, MIDI output, auxiliary: dwSupport
  uint16_t technology = 0;        // MIDI output, auxiliary: wTechnology
  uint16_t voices = 0, notes = 0, channelMask = 0;  // MIDI output
};

// The multimedia layer's result codes that the report names.
enum : uint32_t { kMmNoError = 0, kMmBadDeviceId = 2, kMmNoDriver = 6 };

class MmApi {
 public:
  virtual ~MmApi() = default;
  virtual unsigned DeviceCount(int kind) = 0;
  // The multimedia timer's least and greatest period in milliseconds; the layer's result code.
  virtual uint32_t TimerCaps(uint32_t& periodMin, uint32_t& periodMax) = 0;
  // One device's record; the layer's result code (the record is not to be used unless 0).
  virtual uint32_t DeviceCaps(int kind, unsigned unit, MmCapsRecord& record) = 0;
};

}  // namespace sysv
