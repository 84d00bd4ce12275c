/*
 * Reads the multimedia capabilities of the mixer, wave, MIDI and auxiliary devices, and the
 * timer's period range, through the ANSI winmm calls. DeviceCount and DeviceCaps switch on the
 * same kind constants. DeviceCaps clears the record and then gives Read the kind's capability
 * structure, its query function and a lambda that copies that kind's own fields. Read fills the
 * structure and, only on success, copies the fields common to every kind and then the extras. Each
 * call returns the winmm result code unchanged for the caller to report.
 */
#include <windows.h>
#include <mmsystem.h>

#include <cstring>

#include "reports/system_queries.h"

namespace sysv {

namespace {
template <class Caps>
void Common(const Caps& c, MmCapsRecord& r) {
  r.mid = c.wMid;
  r.pid = c.wPid;
  r.driverVersion = c.vDriverVersion;
  // The raw copy below is correct only while both name fields keep the same size, so a change to
  // either fails the build.
  static_assert(sizeof c.szPname == sizeof r.name, "the name field of the capability records");
  // The whole field is copied as is; a name that fills it has no closing NUL.
  std::memcpy(r.name, c.szPname, sizeof r.name);
}

// Reads the record of one device of a kind: the fields every kind has, then the kind's own.
template <class Caps, class Query, class Fields>
uint32_t Read(Query query, unsigned unit, MmCapsRecord& record, Fields fields) {
  // Zero-initialised and passed with its own size, which the query needs to know which structure
  // it fills.
  Caps c{};
  MMRESULT result = query(unit, &c, sizeof c);
  // On failure neither the common nor the kind's fields are written, so the record stays as the
  // caller cleared it.
  if (result == MMSYSERR_NOERROR) {
    Common(c, record);
    fields(c);
  }
  return result;
}
}  // namespace

unsigned SystemMultimedia::DeviceCount(int kind) {
  switch (kind) {
    case kMixer: return mixerGetNumDevs();
    case kWaveIn: return waveInGetNumDevs();
    case kWaveOut: return waveOutGetNumDevs();
    case kMidiIn: return midiInGetNumDevs();
    case kMidiOut: return midiOutGetNumDevs();
    case kAux: return auxGetNumDevs();
    // An unknown kind reports no devices.
    default: return 0;
  }
}

uint32_t SystemMultimedia::TimerCaps(uint32_t& periodMin, uint32_t& periodMax) {
  TIMECAPS tc{};
  MMRESULT r = timeGetDevCaps(&tc, sizeof tc);
  // Copied even when the call fails, in which case the zero-initialised structure gives 0 for both
  // ends.
  periodMin = tc.wPeriodMin;
  periodMax = tc.wPeriodMax;
  return r;
}

uint32_t SystemMultimedia::DeviceCaps(int kind, unsigned unit, MmCapsRecord& record) {
  // Cleared first so a failed read or an unknown kind leaves no fields from an earlier device.
  record = MmCapsRecord{};
  switch (kind) {
    case kMixer:
      return Read<MIXERCAPSA>(mixerGetDevCapsA, unit, record,
                              [&](const MIXERCAPSA& c) { record.destinations = c.cDestinations; });
    case kWaveIn:
      return Read<WAVEINCAPSA>(waveInGetDevCapsA, unit, record,
                               [&](const WAVEINCAPSA& c) { record.formats = c.dwFormats; });
    case kWaveOut:
      return Read<WAVEOUTCAPSA>(waveOutGetDevCapsA, unit, record, [&](const WAVEOUTCAPSA& c) {
        record.formats = c.dwFormats;
        record.support = c.dwSupport;
      });
    case kMidiIn:
      // MIDI input has no fields beyond the common ones.
      return Read<MIDIINCAPSA>(midiInGetDevCapsA, unit, record, [](const MIDIINCAPSA&) {});
    case kMidiOut:
      return Read<MIDIOUTCAPSA>(midiOutGetDevCapsA, unit, record, [&](const MIDIOUTCAPSA& c) {
        record.technology = c.wTechnology;
        record.voices = c.wVoices;
        record.notes = c.wNotes;
        record.channelMask = c.wChannelMask;
        record.support = c.dwSupport;
      });
    case kAux:
      return Read<AUXCAPSA>(auxGetDevCapsA, unit, record, [&](const AUXCAPSA& c) {
        record.technology = c.wTechnology;
        record.support = c.dwSupport;
      });
    default:
      // An unknown kind is answered like a device number out of range.
      return MMSYSERR_BADDEVICEID;
  }
}

}  // namespace sysv
