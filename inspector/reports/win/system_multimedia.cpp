/*
 * Reads the multimedia devices through the Windows multimedia API: how many there are of each
 * kind, the multimedia timer's period limits, and one device's capabilities. DeviceCaps clears the
 * record, calls the ANSI capability query of the chosen kind and, only on success, copies the
 * fields all kinds share (Common) and then that kind's own. Each query's result code goes back to
 * the caller unchanged.
 */
#include <windows.h>
#include <mmsystem.h>

#include <cstring>

#include "system_queries.h"

namespace sysv {

namespace {
template <class Caps>
void Common(const Caps& c, MmCapsRecord& r) {
  r.mid = c.wMid;
  r.pid = c.wPid;
  r.driverVersion = c.vDriverVersion;
  // Both name buffers have the same size, so the copy takes the whole name and never runs past
  // either one.
  static_assert(sizeof c.szPname == sizeof r.name, "the name field of the capability records");
  std::memcpy(r.name, c.szPname, sizeof r.name);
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
    // An unknown kind counts as having no devices.
    default: return 0;
  }
}

uint32_t SystemMultimedia::TimerCaps(uint32_t& periodMin, uint32_t& periodMax) {
  // Zeroed first: when the query fails, both limits read 0 and only the returned code tells the
  // failure.
  TIMECAPS tc{};
  MMRESULT r = timeGetDevCaps(&tc, sizeof tc);
  periodMin = tc.wPeriodMin;
  periodMax = tc.wPeriodMax;
  return r;
}

uint32_t SystemMultimedia::DeviceCaps(int kind, unsigned unit, MmCapsRecord& record) {
  // Cleared so that fields this kind lacks, or every field after a failure, read zero.
  record = MmCapsRecord{};
  // An unknown kind skips every case and returns this code.
  MMRESULT result = MMSYSERR_BADDEVICEID;
  switch (kind) {
    case kMixer: {
      MIXERCAPSA c{};
      result = mixerGetDevCapsA(unit, &c, sizeof c);
      if (result == MMSYSERR_NOERROR) {
        Common(c, record);
        record.destinations = c.cDestinations;
      }
      break;
    }
    case kWaveIn: {
      WAVEINCAPSA c{};
      result = waveInGetDevCapsA(unit, &c, sizeof c);
      if (result == MMSYSERR_NOERROR) {
        Common(c, record);
        record.formats = c.dwFormats;
      }
      break;
    }
    case kWaveOut: {
      WAVEOUTCAPSA c{};
      result = waveOutGetDevCapsA(unit, &c, sizeof c);
      if (result == MMSYSERR_NOERROR) {
        Common(c, record);
        record.formats = c.dwFormats;
        record.support = c.dwSupport;
      }
      break;
    }
    case kMidiIn: {
      MIDIINCAPSA c{};
      result = midiInGetDevCapsA(unit, &c, sizeof c);
      // A MIDI input device reports nothing beyond the shared fields.
      if (result == MMSYSERR_NOERROR) Common(c, record);
      break;
    }
    case kMidiOut: {
      MIDIOUTCAPSA c{};
      result = midiOutGetDevCapsA(unit, &c, sizeof c);
      if (result == MMSYSERR_NOERROR) {
        Common(c, record);
        record.technology = c.wTechnology;
        record.voices = c.wVoices;
        record.notes = c.wNotes;
        record.channelMask = c.wChannelMask;
        record.support = c.dwSupport;
      }
      break;
    }
    case kAux: {
      AUXCAPSA c{};
      result = auxGetDevCapsA(unit, &c, sizeof c);
      if (result == MMSYSERR_NOERROR) {
        Common(c, record);
        record.technology = c.wTechnology;
        record.support = c.dwSupport;
      }
      break;
    }
    default:
      break;
  }
  return result;
}

}  // namespace sysv
