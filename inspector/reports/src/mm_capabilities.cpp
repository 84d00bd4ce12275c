/*
 * Fills clsMMCapabilities from the multimedia layer. FindDevices stores the six device counts and
 * the timer limits. GetCapabilities checks the kind and unit against those counts, reads one
 * record and hands it to the reader of its kind. FindDevices has to run first: while every count
 * is still 0, any unit is rejected as kCapsBadUnit.
 */
#include "reports/mm_capabilities.h"

#include <cstring>
#include <limits>

namespace sysv {

namespace {
// Wave format flags: bit k of dwFormats is rate k / 4 (11.025, 22.05, 44.1 kHz), stereo when
// k % 4 is 1 or 3, 16-bit when k % 4 is 2 or 3.
constexpr int kFormatFlags = 12;

// Support bits of the capability records.
enum : uint32_t {
  kWavePitch = 0x1, kWavePlaybackRate = 0x2, kWaveVolume = 0x4, kWaveLRVolume = 0x8,
  kMidiVolume = 0x1, kMidiLRVolume = 0x2,
  kAuxVolume = 0x1, kAuxLRVolume = 0x2,
  kAuxCdAudio = 0x1, kAuxIn = 0x2,  // wTechnology
};

// Counts above 32767 are clamped to 32767, so the int16 counts never turn negative.
int16_t Count16(unsigned n) {
  return n > unsigned(std::numeric_limits<int16_t>::max()) ? std::numeric_limits<int16_t>::max() : int16_t(n);
}
}  // namespace

// The minor part is not padded, so 0x0501 gives "5.1".
std::string DriverVersionText(uint32_t version) {
  return std::to_string(version / 256) + "." + std::to_string(version % 256);
}

std::string FieldText(const char* field, size_t size) {
  // The search is bounded by size, so a name that fills the field with no NUL is not read past its
  // end.
  const void* nul = std::memchr(field, '\0', size);
  return std::string(field, nul ? static_cast<const char*>(nul) - field : size);
}

void clsMMCapabilities::FindDevices() {
  for (int kind = 0; kind < kMmKinds; ++kind) counts_[kind] = Count16(api_.DeviceCount(kind));
  uint32_t lo = 0, hi = 0;
  // A failed timer query leaves the earlier limits in place, which are 0 before any success.
  if (api_.TimerCaps(lo, hi) == kMmNoError) {
    timerMin_ = int32_t(lo);
    timerMax_ = int32_t(hi);
  }
}

int16_t clsMMCapabilities::GetCapabilities(int16_t nType, int16_t nUnit) {
  if (nType < 0 || nType >= kMmKinds) return kCapsBadType;
  // The unit is checked against the count from the last FindDevices, not asked of the system
  // again.
  if (nUnit < 0 || nUnit >= counts_[nType]) return kCapsBadUnit;
  MmCapsRecord r;
  uint32_t result = api_.DeviceCaps(nType, unsigned(nUnit), r);
  // On failure only queryError_ changes; the properties still describe the device read before.
  if (result != kMmNoError) {
    queryError_ = result;
    return kCapsQueryFailed;
  }
  queryError_ = 0;
  switch (nType) {
    case kMixer: ReadMixerCaps(r); break;
    case kWaveIn: ReadWaveInCaps(r); break;
    case kWaveOut: ReadWaveOutCaps(r); break;
    case kMidiIn: ReadMidiInCaps(r); break;
    case kMidiOut: ReadMidiOutCaps(r); break;
    // Only kAux can reach here, since nType was checked to be from 0 to 5 and the other five have
    // cases.
    default: ReadAuxCaps(r); break;
  }
  return kCapsRead;
}

void clsMMCapabilities::ReadCommon(const MmCapsRecord& r) {
  manufacturer_ = int16_t(r.mid);
  product_ = int16_t(r.pid);
  driverVersion_ = DriverVersionText(r.driverVersion);
  productName_ = FieldText(r.name, sizeof r.name);
}

void clsMMCapabilities::ReadFormats(uint32_t formats) {
  // All seven flags are cleared first, so one device's formats never carry over to the next.
  freq11_ = freq22_ = freq44_ = mono_ = stereo_ = bits8_ = bits16_ = false;
  // Each flag is set on its own: 0xA00 (bits 9 and 11) sets 44.1 kHz, stereo, 8-bit and 16-bit,
  // while mono, 11.025 and 22.05 kHz stay false.
  for (int k = 0; k < kFormatFlags; ++k) {
    if (!(formats & (1u << k))) continue;
    int rate = k / 4, layout = k % 4;
    (rate == 0 ? freq11_ : rate == 1 ? freq22_ : freq44_) = true;
    (layout & 1 ? stereo_ : mono_) = true;
    (layout & 2 ? bits16_ : bits8_) = true;
  }
}

void clsMMCapabilities::ReadMixerCaps(const MmCapsRecord& r) {
  ReadCommon(r);
  destinations_ = int32_t(r.destinations);
}

void clsMMCapabilities::ReadWaveInCaps(const MmCapsRecord& r) {
  ReadCommon(r);
  ReadFormats(r.formats);
}

void clsMMCapabilities::ReadWaveOutCaps(const MmCapsRecord& r) {
  ReadCommon(r);
  ReadFormats(r.formats);
  pitch_ = (r.support & kWavePitch) != 0;
  playback_ = (r.support & kWavePlaybackRate) != 0;
  volume_ = (r.support & kWaveVolume) != 0;
  separateLR_ = (r.support & kWaveLRVolume) != 0;
}

void clsMMCapabilities::ReadMidiInCaps(const MmCapsRecord& r) { ReadCommon(r); }

void clsMMCapabilities::ReadMidiOutCaps(const MmCapsRecord& r) {
  ReadCommon(r);
  voices_ = int16_t(r.voices);
  notes_ = int16_t(r.notes);
  channelMask_ = int16_t(r.channelMask);
  // MIDI output fills the same volume properties as wave output, from its own bit values.
  volume_ = (r.support & kMidiVolume) != 0;
  separateLR_ = (r.support & kMidiLRVolume) != 0;
}

void clsMMCapabilities::ReadAuxCaps(const MmCapsRecord& r) {
  ReadCommon(r);
  // wTechnology is tested bit by bit here, the same way as dwSupport.
  cdAudio_ = (r.technology & kAuxCdAudio) != 0;
  audioInput_ = (r.technology & kAuxIn) != 0;
  volume_ = (r.support & kAuxVolume) != 0;
  separateLR_ = (r.support & kAuxLRVolume) != 0;
}

}  // namespace sysv
