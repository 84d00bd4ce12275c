/*
 * Tests clsMMCapabilities, which reads one multimedia unit's capability record at a time through
 * an injected API, and MultimediaReport, which lists every unit and writes the chosen unit's text
 * to a window. A fake::Multimedia holds one vector of records per device kind, optional failures
 * keyed by kind and unit, and a count of reads. Each test calls FindDevices before
 * GetCapabilities. GetCapabilities returns kCapsRead, kCapsBadType, kCapsBadUnit or
 * kCapsQueryFailed, and a read fills only the properties of its kind. The report tests wire the
 * fake window's click to DeviceChosen and check the entries, the selection and the report text.
 */
#include <gtest/gtest.h>

#include "device_fakes.h"
#include "reports/mm_capabilities.h"
#include "reports/mm_report.h"

using namespace sysv;

namespace {
// Wave format flags, one bit each. The flag test's table shows each one sets exactly one rate, one
// channel count and one sample size, and all twelve together make 0xFFF.
enum : uint32_t {
  F1M08 = 0x1, F1S08 = 0x2, F1M16 = 0x4, F1S16 = 0x8, F2M08 = 0x10, F2S08 = 0x20, F2M16 = 0x40, F2S16 = 0x80,
  F4M08 = 0x100, F4S08 = 0x200, F4M16 = 0x400, F4S16 = 0x800,
};

// Seven wave properties gathered so one comparison covers a whole read; operator== is written out
// because the aggregate has none.
struct Wave { bool f11, f22, f44, mono, stereo, b8, b16; };
Wave WaveOf(const clsMMCapabilities& c) {
  return {c.WaveFreq11(), c.WaveFreq22(), c.WaveFreq44(), c.WaveMono(), c.WaveStereo(), c.Wave8bit(), c.Wave16bit()};
}
bool operator==(const Wave& a, const Wave& b) {
  return a.f11 == b.f11 && a.f22 == b.f22 && a.f44 == b.f44 && a.mono == b.mono && a.stereo == b.stereo &&
         a.b8 == b.b8 && a.b16 == b.b16;
}
}  // namespace

// With no records, each valid kind 0..kMmKinds-1 refuses unit 0 as a bad unit, while 6 and -1 are
// refused as bad types; reads stays 0, so none of these refusals reached the API. The fake gives
// timer limits of 1 and 1000000.
TEST(MmCapabilities, WithoutDevicesEveryUnitIsRefused) {
  fake::Multimedia api;
  clsMMCapabilities caps(api);
  caps.FindDevices();
  for (int kind = 0; kind < kMmKinds; ++kind) EXPECT_EQ(caps.GetCapabilities(int16_t(kind), 0), kCapsBadUnit);
  EXPECT_EQ(caps.GetCapabilities(6, 0), kCapsBadType);
  EXPECT_EQ(caps.GetCapabilities(-1, 0), kCapsBadType);
  EXPECT_EQ(api.reads, 0);
  EXPECT_EQ(caps.TimerMilliMin(), 1);
  EXPECT_EQ(caps.TimerMilliMax(), 1000000);
}

TEST(MmCapabilities, UnitsAtOrBeyondTheCountAreRefusedForEveryKind) {
  fake::Multimedia api;
  // Every kind gets two records, so unit 1 is the last valid unit and 2 equals the count.
  for (auto& d : api.devices) d = {fake::Record(1, 2, 0x100, "one"), fake::Record(1, 3, 0x100, "two")};
  clsMMCapabilities caps(api);
  caps.FindDevices();
  EXPECT_EQ(caps.MixerUnits(), 2);
  EXPECT_EQ(caps.AuxUnits(), 2);
  for (int kind = 0; kind < kMmKinds; ++kind) {
    EXPECT_EQ(caps.GetCapabilities(int16_t(kind), 1), kCapsRead);
    EXPECT_EQ(caps.ProductName(), "two");
    // Both the count itself and a negative unit are refused, for every kind.
    EXPECT_EQ(caps.GetCapabilities(int16_t(kind), 2), kCapsBadUnit);
    EXPECT_EQ(caps.GetCapabilities(int16_t(kind), -1), kCapsBadUnit);
  }
  // A refused kind or unit changes no property.
  EXPECT_EQ(caps.GetCapabilities(6, 0), kCapsBadType);
  EXPECT_EQ(caps.ProductName(), "two");
}

TEST(MmCapabilities, EachWaveFormatFlagSetsItsRateChannelsAndSampleSize) {
  struct Case { uint32_t formats; Wave expect; } cases[] = {
      {0, {false, false, false, false, false, false, false}},
      {F1M08, {true, false, false, true, false, true, false}},
      {F1S08, {true, false, false, false, true, true, false}},
      {F1M16, {true, false, false, true, false, false, true}},
      {F1S16, {true, false, false, false, true, false, true}},
      {F2M08, {false, true, false, true, false, true, false}},
      {F2S08, {false, true, false, false, true, true, false}},
      {F2M16, {false, true, false, true, false, false, true}},
      {F2S16, {false, true, false, false, true, false, true}},
      {F4M08, {false, false, true, true, false, true, false}},
      {F4S08, {false, false, true, false, true, true, false}},
      {F4M16, {false, false, true, true, false, false, true}},
      {F4S16, {false, false, true, false, true, false, true}},
      {0xFFF, {true, true, true, true, true, true, true}},
      {0xFFFFF000, {false, false, false, false, false, false, false}},  // no format flags there
  };
  // One record for each wave kind, so the input and the output path fill the same seven
  // properties.
  fake::Multimedia api;
  api.devices[kWaveIn] = {fake::Record(1, 1, 0, "in")};
  api.devices[kWaveOut] = {fake::Record(1, 1, 0, "out")};
  clsMMCapabilities caps(api);
  caps.FindDevices();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formats);
    for (int kind : {kWaveIn, kWaveOut}) {
      // Every flag set first, so that a read must also clear what it does not set.
      api.devices[size_t(kind)][0].formats = 0xFFF;
      // Priming read; its result is not checked.
      caps.GetCapabilities(int16_t(kind), 0);
      api.devices[size_t(kind)][0].formats = c.formats;
      // ASSERT stops this case on a failed read, so stale properties are never compared.
      ASSERT_EQ(caps.GetCapabilities(int16_t(kind), 0), kCapsRead);
      EXPECT_TRUE(WaveOf(caps) == c.expect) << "kind " << kind;
    }
  }
}

TEST(MmCapabilities, VersionNameAndSixteenBitFields) {
  // High byte, a dot, then low byte in decimal: 0x030A gives 3 and 10, and 0x0104 gives 1 and 4.
  EXPECT_EQ(DriverVersionText(0x030A), "3.10");
  EXPECT_EQ(DriverVersionText(0x0104), "1.4");
  EXPECT_EQ(DriverVersionText(0), "0.0");
  EXPECT_EQ(DriverVersionText(0x0500), "5.0");

  fake::Multimedia api;
  // IDs are read as signed 16-bit values: 0xFFFF is -1, and 0x8001 is 32769 - 65536 = -32767.
  MmCapsRecord full = fake::Record(0xFFFF, 0x8001, 0x030A, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");  // 32, no NUL
  full.voices = 32;
  full.notes = 16;
  full.channelMask = 0xFFFF;
  full.support = 0x1;  // volume, no separate left and right
  api.devices[kMidiOut] = {full};
  clsMMCapabilities caps(api);
  caps.FindDevices();
  ASSERT_EQ(caps.GetCapabilities(kMidiOut, 0), kCapsRead);
  // A name that fills the whole field comes back complete, neither cut short nor running past the
  // field.
  EXPECT_EQ(caps.ProductName(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
  EXPECT_EQ(caps.ManufacturerID(), -1);
  EXPECT_EQ(caps.ProductID(), -32767);
  EXPECT_EQ(caps.DriverVersion(), "3.10");
  EXPECT_EQ(caps.MidiOutVoices(), 32);
  EXPECT_EQ(caps.MidiOutNotes(), 16);
  // channelMask 0xFFFF is shown as -1, the same signed reading as the IDs.
  EXPECT_EQ(caps.MidiOutChannelMask(), -1);
  EXPECT_TRUE(caps.VolumeControl());
  EXPECT_FALSE(caps.SeperateLR());
  const char field[32] = {'S', 'B', '\0', 'x', 'y'};
  // FieldText stops at the first NUL even when more bytes follow within the given size.
  EXPECT_EQ(FieldText(field, sizeof field), "SB");
}

// Reads of different kinds fill different properties. After the wave-out read, the MIDI-in read
// changes the name but leaves pitch, playback, 44 kHz and SeperateLR as the wave read set them.
// The aux read then overwrites the shared VolumeControl and SeperateLR with its own support bits,
// yet WaveOutPitch still holds.
TEST(MmCapabilities, AReadKeepsThePropertiesItDoesNotFill) {
  fake::Multimedia api;
  MmCapsRecord out = fake::Record(1, 2, 0x100, "Speakers");
  out.formats = F4S16;
  out.support = 0xF;  // pitch, playback rate, volume, left and right
  MmCapsRecord aux = fake::Record(3, 4, 0x200, "CD Audio");
  aux.technology = 0x1;  // CD audio
  aux.support = 0x1;     // volume only
  api.devices[kWaveOut] = {out};
  api.devices[kMidiIn] = {fake::Record(5, 6, 0x101, "Keyboard")};
  api.devices[kAux] = {aux};
  clsMMCapabilities caps(api);
  caps.FindDevices();
  ASSERT_EQ(caps.GetCapabilities(kWaveOut, 0), kCapsRead);
  ASSERT_EQ(caps.GetCapabilities(kMidiIn, 0), kCapsRead);
  EXPECT_EQ(caps.ProductName(), "Keyboard");
  EXPECT_TRUE(caps.WaveOutPitch());
  EXPECT_TRUE(caps.WaveOutPlayback());
  EXPECT_TRUE(caps.WaveFreq44());
  EXPECT_TRUE(caps.SeperateLR());
  ASSERT_EQ(caps.GetCapabilities(kAux, 0), kCapsRead);
  EXPECT_TRUE(caps.AuxCDAudio());
  EXPECT_FALSE(caps.AuxAudioInput());
  EXPECT_TRUE(caps.VolumeControl());
  EXPECT_FALSE(caps.SeperateLR());
  EXPECT_TRUE(caps.WaveOutPitch());
}

// A failing unit returns kCapsQueryFailed and keeps the driver's code in QueryError, while every
// property still holds unit 0's last good read.
TEST(MmCapabilities, AQueryThatFailsIsReportedAndChangesNothing) {
  fake::Multimedia api;
  api.devices[kWaveOut] = {fake::Record(1, 2, 0x100, "Speakers"), fake::Record(7, 8, 0x100, "Broken")};
  api.failures[{kWaveOut, 1}] = kMmNoDriver;
  clsMMCapabilities caps(api);
  caps.FindDevices();
  ASSERT_EQ(caps.GetCapabilities(kWaveOut, 0), kCapsRead);
  EXPECT_EQ(caps.GetCapabilities(kWaveOut, 1), kCapsQueryFailed);
  EXPECT_EQ(caps.QueryError(), kMmNoDriver);
  EXPECT_EQ(caps.ProductName(), "Speakers");
  EXPECT_EQ(caps.ManufacturerID(), 1);
}

namespace {
struct MmReportTest : ::testing::Test {
  fake::Multimedia api;
  fake::MmWindow window;
  MultimediaReport report{api, window};
  // The window's click hook forwards the chosen index to DeviceChosen, as a user's choice would.
  void SetUp() override { window.click = [this](int i) { report.DeviceChosen(i); }; }
};
}  // namespace

// Devices of three kinds. Load lists units kind by kind, selects entry 0 and writes its report,
// where the mixer's extra line follows a blank line after the four common lines.
TEST_F(MmReportTest, OneEntryPerDeviceKindByKindAndTheFirstShown) {
  MmCapsRecord mixer = fake::Record(1, 104, 0x0500, "Mixer");
  mixer.destinations = 2;
  api.devices[kMixer] = {mixer};
  api.devices[kWaveOut] = {fake::Record(1, 100, 0x0500, "Speakers")};
  api.devices[kMidiOut] = {fake::Record(1, 101, 0x0500, "Synth")};
  report.Load();
  EXPECT_EQ(window.entries, (std::vector<std::string>{"Mixer unit 0", "Wave output unit 0", "Midi output unit 0"}));
  EXPECT_EQ(window.selected, 0);
  EXPECT_EQ(window.report,
            "Manufacturer ID:\t1\r\nProduct ID:\t104\r\nDriver version:\t5.0\r\nProduct name:\tMixer\r\n\r\n"
            "Mixer destinations:\t2");
  EXPECT_EQ(window.timerMin, "Min: 1");
  EXPECT_EQ(window.timerMax, "Max: 1000000");
  EXPECT_TRUE(window.messages.empty());
}

TEST_F(MmReportTest, EntriesOfEveryKindInOrder) {
  // Filled from the last kind down, so the entry order cannot come from the fill order; six kinds
  // of two units give twelve entries, the last being aux unit 1.
  for (int kind = kMmKinds - 1; kind >= 0; --kind)
    api.devices[size_t(kind)] = {fake::Record(1, 1, 0, "a"), fake::Record(1, 1, 0, "b")};
  report.Load();
  EXPECT_EQ(window.entries, (std::vector<std::string>{"Mixer unit 0", "Mixer unit 1", "Wave input unit 0",
                                                     "Wave input unit 1", "Wave output unit 0", "Wave output unit 1",
                                                     "Midi input unit 0", "Midi input unit 1", "Midi output unit 0",
                                                     "Midi output unit 1", "Auxillary unit 0", "Auxillary unit 1"}));
  ASSERT_EQ(report.Entries().size(), 12u);
  EXPECT_EQ(report.Entries()[11].kind, kAux);
  EXPECT_EQ(report.Entries()[11].unit, 1);
}

// One device per kind, so choosing entry e reports kind e.
TEST_F(MmReportTest, TheReportOfEachKind) {
  MmCapsRecord wave = fake::Record(1, 2, 0x030A, "Wave");
  wave.formats = F2S16;
  wave.support = 0x4 | 0x2;  // volume, playback rate
  MmCapsRecord synth = fake::Record(1, 3, 0x0104, "Synth");
  synth.voices = 24;
  synth.notes = 24;
  synth.channelMask = 0xFFFF;
  synth.support = 0x3;
  MmCapsRecord aux = fake::Record(1, 4, 0x0100, "CD");
  aux.technology = 0x1;
  aux.support = 0x1;
  MmCapsRecord mixer = fake::Record(1, 5, 0x0100, "Mix");
  mixer.destinations = 3;
  api.devices[kMixer] = {mixer};
  api.devices[kWaveIn] = {wave};
  api.devices[kWaveOut] = {wave};
  api.devices[kMidiIn] = {fake::Record(1, 6, 0x0100, "Keys")};
  api.devices[kMidiOut] = {synth};
  api.devices[kAux] = {aux};
  report.Load();
  // Lines shared by both wave kinds: F2S16 makes only 22.05 kHz, stereo and 16-bit True.
  const std::string waveLines =
      "\r\n\r\n11.025 kHz:\tFalse\r\n22.05 kHz:\tTrue\r\n44.1 kHz:\tFalse\r\n\r\nMono fidelity:\tFalse\r\n"
      "Stereo fidelity:\tTrue\r\n8-bit sound:\tFalse\r\n16-bit sound:\tTrue";
  // Null for the two wave kinds, whose texts are built below.
  const char* expected[kMmKinds] = {
      "Manufacturer ID:\t1\r\nProduct ID:\t5\r\nDriver version:\t1.0\r\nProduct name:\tMix\r\n\r\n"
      "Mixer destinations:\t3",
      nullptr,
      nullptr,
      "Manufacturer ID:\t1\r\nProduct ID:\t6\r\nDriver version:\t1.0\r\nProduct name:\tKeys",
      "Manufacturer ID:\t1\r\nProduct ID:\t3\r\nDriver version:\t1.4\r\nProduct name:\tSynth\r\n\r\n"
      "Number of voices:\t24\r\nNumber of notes:\t24\r\nChannel mask:\t-1\r\n\r\nVolume control:\tTrue\r\n"
      "L and R controls:\tTrue",
      "Manufacturer ID:\t1\r\nProduct ID:\t4\r\nDriver version:\t1.0\r\nProduct name:\tCD\r\n\r\nCD Audio:\tTrue\r\n"
      "Audio Input:\tFalse\r\n\r\nVolume control:\tTrue\r\nL and R controls:\tFalse",
  };
  std::string waveIn = "Manufacturer ID:\t1\r\nProduct ID:\t2\r\nDriver version:\t3.10\r\nProduct name:\tWave" + waveLines;
  // The output report writes "Product Name" and adds four control lines after the shared wave
  // lines; support 0x4|0x2 gives pitch False and playback and volume True.
  std::string waveOut = "Manufacturer ID:\t1\r\nProduct ID:\t2\r\nDriver version:\t3.10\r\nProduct Name:\tWave" +
                        waveLines + "\r\n\r\nPitch control:\tFalse\r\nPlayback rate:\tTrue\r\nVolume control:\tTrue\r\n"
                                    "L and R controls:\tFalse";
  for (int e = 0; e < kMmKinds; ++e) {
    SCOPED_TRACE(e);
    report.DeviceChosen(e);
    std::string want = e == kWaveIn ? waveIn : e == kWaveOut ? waveOut : expected[e];
    EXPECT_EQ(window.report, want);
  }
}

// With no units nothing is listed or selected and the report is kNoMmDevices; choices -1 and 0
// then cause no read and no second write, so reportWrites stays 1.
TEST_F(MmReportTest, NoDevicesAClearLineAndNothingSelected) {
  report.Load();
  EXPECT_TRUE(window.entries.empty());
  EXPECT_EQ(window.selected, -1);
  EXPECT_EQ(window.report, kNoMmDevices);
  report.DeviceChosen(-1);
  report.DeviceChosen(0);
  EXPECT_EQ(api.reads, 0);
  EXPECT_EQ(window.reportWrites, 1);
}

// A unit whose read fails is still listed; its report names the entry and the error number instead
// of figures, and no message box is raised.
TEST_F(MmReportTest, ADeviceThatCannotBeReadSaysSo) {
  api.devices[kWaveOut] = {fake::Record(1, 2, 0x100, "Speakers")};
  api.failures[{kWaveOut, 0}] = kMmNoDriver;
  report.Load();
  EXPECT_EQ(window.report, "Could not read the capabilities of Wave output unit 0 (error 6).");
  EXPECT_TRUE(window.messages.empty());
}
