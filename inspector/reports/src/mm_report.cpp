/*
 * Turns clsMMCapabilities into the multimedia report: one list entry per device unit, a
 * tab-separated text for the device read last, and the timer limits. MultimediaReport::Load reads
 * the counts and timer limits, fills the list and selects the first entry. The view then calls
 * DeviceChosen, which reads that device and writes its report or a message. entries_ keeps the
 * kind and unit behind each list index, so it has to match the view's list entry for entry.
 */
#include "reports/mm_report.h"

namespace sysv {

const char* const kMmCaption = "Multimedia capabilities";
const char* const kMmPrompt = "Select a device to see it's characteristics and capabilities";
const char* const kTimerLimits = "Timer limits in milliseconds:";
const char* const kInvalidUnit = "Invalid unit number passed when getting device capabilities.";
const char* const kInvalidType = "Invalid device type passed when getting device capabilities.";
const char* const kNoMmDevices = "No multimedia devices were found on this computer.";

namespace {
// Indexed by MmKind, so the order must follow that enum.
const char* const kPrefixes[kMmKinds] = {"Mixer unit ",      "Wave input unit ",  "Wave output unit ",
                                         "Midi input unit ", "Midi output unit ", "Auxillary unit "};

// Report lines: label, tab, value, joined by CR LF with no break after the last; Blank() is the
// empty line between two groups.
class Lines {
 public:
  Lines& Add(const char* label, const std::string& value) {
    lines_.push_back(std::string(label) + "\t" + value);
    return *this;
  }
  // Callers cast int16 values to long, since an int16 argument would match the long and bool
  // overloads equally.
  Lines& Add(const char* label, long value) { return Add(label, std::to_string(value)); }
  // A string literal as value would pick this bool overload over std::string, so text values are
  // passed as std::string.
  Lines& Add(const char* label, bool value) { return Add(label, std::string(value ? "True" : "False")); }
  Lines& Blank() {
    lines_.emplace_back();
    return *this;
  }
  std::string Text() const {
    std::string text;
    // The separator goes before every line but the first, so there is no trailing CR LF; Blank()
    // makes two CR LFs in a row between groups.
    for (size_t i = 0; i < lines_.size(); ++i) text += (i ? "\r\n" : "") + lines_[i];
    return text;
  }
 private:
  std::vector<std::string> lines_;
};

void WaveLines(Lines& l, const clsMMCapabilities& c) {
  l.Blank()
      .Add("11.025 kHz:", c.WaveFreq11())
      .Add("22.05 kHz:", c.WaveFreq22())
      .Add("44.1 kHz:", c.WaveFreq44())
      .Blank()
      .Add("Mono fidelity:", c.WaveMono())
      .Add("Stereo fidelity:", c.WaveStereo())
      .Add("8-bit sound:", c.Wave8bit())
      .Add("16-bit sound:", c.Wave16bit());
}

void VolumeLines(Lines& l, const clsMMCapabilities& c) {
  l.Blank().Add("Volume control:", c.VolumeControl()).Add("L and R controls:", c.SeperateLR());
}
}  // namespace

std::vector<MmEntry> DeviceEntries(const clsMMCapabilities& caps) {
  std::vector<MmEntry> entries;
  for (int kind = 0; kind < kMmKinds; ++kind)
    for (int u = 0; u < caps.Units(kind); ++u) entries.push_back({kPrefixes[kind] + std::to_string(u), kind, u});
  return entries;
}

// The values come from whichever device caps read last, so kind must be the kind of that read.
std::string DeviceReport(const clsMMCapabilities& c, int kind) {
  Lines l;
  l.Add("Manufacturer ID:", long(c.ManufacturerID()))
      .Add("Product ID:", long(c.ProductID()))
      .Add("Driver version:", c.DriverVersion())
      .Add(kind == kWaveOut ? "Product Name:" : "Product name:", c.ProductName());
  switch (kind) {
    case kMixer:
      l.Blank().Add("Mixer destinations:", long(c.MixerDestinations()));
      break;
    case kWaveIn:
      WaveLines(l, c);
      break;
    case kWaveOut:
      WaveLines(l, c);
      l.Blank()
          .Add("Pitch control:", c.WaveOutPitch())
          .Add("Playback rate:", c.WaveOutPlayback())
          .Add("Volume control:", c.VolumeControl())
          .Add("L and R controls:", c.SeperateLR());
      break;
    case kMidiOut:
      l.Blank()
          .Add("Number of voices:", long(c.MidiOutVoices()))
          .Add("Number of notes:", long(c.MidiOutNotes()))
          .Add("Channel mask:", long(c.MidiOutChannelMask()));
      VolumeLines(l, c);
      break;
    case kAux:
      l.Blank().Add("CD Audio:", c.AuxCDAudio()).Add("Audio Input:", c.AuxAudioInput());
      VolumeLines(l, c);
      break;
    default:
      break;  // MIDI input: the four lines only
  }
  return l.Text();
}

std::string QueryFailedReport(const std::string& device, uint32_t error) {
  return "Could not read the capabilities of " + device + " (error " + std::to_string(error) + ").";
}

std::string TimerMinText(const clsMMCapabilities& caps) { return "Min: " + std::to_string(caps.TimerMilliMin()); }
std::string TimerMaxText(const clsMMCapabilities& caps) { return "Max: " + std::to_string(caps.TimerMilliMax()); }

// The timer texts are set even when there is no device. An empty list gets kNoMmDevices as its
// report, and nothing is selected.
void MultimediaReport::Load() {
  caps_.FindDevices();
  view_.SetTimerTexts(TimerMinText(caps_), TimerMaxText(caps_));
  entries_ = DeviceEntries(caps_);
  for (const MmEntry& e : entries_) view_.AddDevice(e.text);
  if (entries_.empty()) {
    view_.SetReport(kNoMmDevices);
    return;
  }
  view_.SelectDevice(0);
}

void MultimediaReport::DeviceChosen(int index) {
  if (index < 0 || index >= int(entries_.size())) return;
  const MmEntry& e = entries_[size_t(index)];
  // The casts to int16 are safe here, because kind and unit came from the int16 counts.
  switch (caps_.GetCapabilities(int16_t(e.kind), int16_t(e.unit))) {
    case kCapsRead: view_.SetReport(DeviceReport(caps_, e.kind)); break;
    case kCapsBadUnit: view_.Message(kInvalidUnit); break;
    case kCapsBadType: view_.Message(kInvalidType); break;
    // The only other result is kCapsQueryFailed; the report names the list entry and the layer's
    // code.
    default: view_.SetReport(QueryFailedReport(e.text, caps_.QueryError())); break;
  }
}

}  // namespace sysv
