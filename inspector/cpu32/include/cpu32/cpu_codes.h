// The codes cpu32.dll reports, computed from what the processor's identification instruction and
// a timed clock count give.
#pragma once

#include <cstdint>

namespace cpu32 {

// Processor generation: 3 80386, 4 80486, 5 Pentium (and every later processor, which is
// Pentium-compatible). Without the identification instruction the processor is an 80386.
int16_t GenerationCode(bool hasCpuid, unsigned family);
// Coprocessor: -1 built into the processor, 0 none.
int16_t CoprocessorCode(bool hasCpuid, bool fpuOnChip);
// Clock in MHz from cycles counted over a time in microseconds, rounded; 0 when nothing was timed.
int16_t ClockMhz(uint64_t cycles, uint64_t microseconds);
// The family from the signature of leaf 1 (EAX), the extended family added for family 15.
unsigned FamilyOf(uint32_t signature);

}  // namespace cpu32
