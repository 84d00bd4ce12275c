/*
 * Turns processor identification values and timed cycle counts into the DLL's codes.
 */
#include "cpu32/cpu_codes.h"

namespace cpu32 {

int16_t GenerationCode(bool hasCpuid, unsigned family) {
  if (!hasCpuid || family <= 3) return 3;
  if (family == 4) return 4;
  return 5;
}

int16_t CoprocessorCode(bool hasCpuid, bool fpuOnChip) { return hasCpuid && fpuOnChip ? -1 : 0; }

int16_t ClockMhz(uint64_t cycles, uint64_t microseconds) {
  if (microseconds == 0) return 0;
  // Adding half the divisor rounds to nearest: 1,499,600 over 1,000 gives 1500.
  uint64_t mhz = (cycles + microseconds / 2) / microseconds;
  return mhz > 32767 ? int16_t(32767) : int16_t(mhz);
}

unsigned FamilyOf(uint32_t signature) {
  unsigned family = (signature >> 8) & 0xF;
  // Only family 15 adds bits 20–27: 0x00A20F10 gives 15 + 10.
  if (family == 0xF) family += (signature >> 20) & 0xFF;
  return family;
}

}  // namespace cpu32
