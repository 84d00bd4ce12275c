// Shuffled random numbers of the study engine.
//
// A 32-bit linear congruential generator (state * 134775813 + 1 mod 2^32), seeded from the UTC
// milliseconds since midnight, feeds a table of 197 earlier outputs. RandomIndex picks a slot with
// a fresh draw, hands out the value found there (scaled to 0..N-1) and refills the slot. The
// sequence is fixed bit for bit: the same seed always gives the same numbers.
#pragma once

#include <array>
#include <cstdint>


namespace cw {

constexpr int kShuffleSlots = 197;

// The generator: its state and the table of earlier outputs, one per process (Generator()).
struct RandomState {
  uint32_t GeneratorSeed = 0;
  // Slots 1..197 hold earlier generator states (slot 0 is unused). All zero at process start.
  std::array<uint32_t, kShuffleSlots + 1> ShuffleTable{};
};
RandomState& Generator();
// ShuffleInit (deck state) = 1 asks the next RandomIndex call to reseed from the clock and refill
// the table. Initially 1; the opening of a deck sets it to 1 again, RandomIndex clears it after
// each refill.

// GeneratorSeed := milliseconds since midnight UTC (0..86,399,999), from platform::UtcTime.
void SeedFromClock();

// One generator step; returns the new state (the value k standing for k / 2^32).
uint32_t NextState();
// One generator step; returns the new state as a real in [0, 1): GeneratorSeed / 2^32.
double NextUniform();

// The scaling of a table value k to 0..n-1: floor(k * (1000n - 1) / (1000 * 2^32)), exact for
// every n >= 1; 0 for n <= 0.
int32_t ScaleToIndex(uint32_t k, int32_t n);

// A whole number in 0..n-1. Refills the table first when init is exactly 1. After the refill each
// call consumes exactly two generator steps (the slot draw and the slot's refill). n <= 0 gives 0.
int32_t RandomIndex(int32_t n, int32_t init);

}  // namespace cw
