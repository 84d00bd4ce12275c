// clsMMCapabilities: how many multimedia devices of each kind there are, the multimedia timer's
// limits, and what one device can do.
#pragma once

#include <cstdint>
#include <string>

#include "reports/mm_api.h"

namespace sysv {

// Results of GetCapabilities.
enum : int16_t { kCapsRead = 0, kCapsBadUnit = 1, kCapsBadType = 2, kCapsQueryFailed = 3 };

// "3.10" for 0x030A: the value integer-divided by 256, a point, the value modulo 256.
std::string DriverVersionText(uint32_t version);
// The name field up to its first NUL, or the whole field when it has none.
std::string FieldText(const char* field, size_t size);

class clsMMCapabilities {
 public:
  explicit clsMMCapabilities(MmApi& api) : api_(api) {}

  // The six device counts and the timer limits.
  void FindDevices();
  // Reads one device into the properties: kCapsRead; kCapsBadUnit when nUnit is not below the
  // count of its kind; kCapsBadType for a kind outside 0 to 5; kCapsQueryFailed when the system
  // could not read the device (QueryError() tells why, and no property changes).
  int16_t GetCapabilities(int16_t nType, int16_t nUnit);

  int16_t MixerUnits() const { return counts_[kMixer]; }
  int16_t WaveInUnits() const { return counts_[kWaveIn]; }
  int16_t WaveOutUnits() const { return counts_[kWaveOut]; }
  int16_t MidiInUnits() const { return counts_[kMidiIn]; }
  int16_t MidiOutUnits() const { return counts_[kMidiOut]; }
  int16_t AuxUnits() const { return counts_[kAux]; }
  int16_t Units(int kind) const { return kind >= 0 && kind < kMmKinds ? counts_[kind] : 0; }
  int32_t TimerMilliMin() const { return timerMin_; }
  int32_t TimerMilliMax() const { return timerMax_; }
  uint32_t QueryError() const { return queryError_; }

  int16_t ManufacturerID() const { return manufacturer_; }
  int16_t ProductID() const { return product_; }
  const std::string& DriverVersion() const { return driverVersion_; }
  const std::string& ProductName() const { return productName_; }
  int32_t MixerDestinations() const { return destinations_; }
  bool WaveFreq11() const { return freq11_; }
  bool WaveFreq22() const { return freq22_; }
  bool WaveFreq44() const { return freq44_; }
  bool WaveMono() const { return mono_; }
  bool WaveStereo() const { return stereo_; }
  bool Wave8bit() const { return bits8_; }
  bool Wave16bit() const { return bits16_; }
  bool WaveOutPitch() const { return pitch_; }
  bool WaveOutPlayback() const { return playback_; }
  bool VolumeControl() const { return volume_; }
  bool SeperateLR() const { return separateLR_; }
  int16_t MidiOutVoices() const { return voices_; }
  int16_t MidiOutNotes() const { return notes_; }
  int16_t MidiOutChannelMask() const { return channelMask_; }
  bool AuxCDAudio() const { return cdAudio_; }
  bool AuxAudioInput() const { return audioInput_; }

 private:
  void ReadCommon(const MmCapsRecord& r);
  void ReadMixerCaps(const MmCapsRecord& r);
  void ReadWaveInCaps(const MmCapsRecord& r);
  void ReadWaveOutCaps(const MmCapsRecord& r);
  void ReadMidiInCaps(const MmCapsRecord& r);
  void ReadMidiOutCaps(const MmCapsRecord& r);
  void ReadAuxCaps(const MmCapsRecord& r);
  void ReadFormats(uint32_t formats);

  MmApi& api_;
  int16_t counts_[kMmKinds] = {};
  int32_t timerMin_ = 0, timerMax_ = 0;
  uint32_t queryError_ = 0;
  int16_t manufacturer_ = 0, product_ = 0;
  std::string driverVersion_, productName_;
  int32_t destinations_ = 0;
  bool freq11_ = false, freq22_ = false, freq44_ = false, mono_ = false, stereo_ = false, bits8_ = false,
       bits16_ = false;
  bool pitch_ = false, playback_ = false, volume_ = false, separateLR_ = false;
  int16_t voices_ = 0, notes_ = 0, channelMask_ = 0;
  bool cdAudio_ = false, audioInput_ = false;
};

}  // namespace sysv
