#include "engine/random.h"

#include "deck/trainer_state.h"
#include "platform/platform.h"

namespace cw {

RandomState& Generator() {
  static RandomState generator;
  return generator;
}

void SeedFromClock() {
  const platform::SystemTime t = platform::UtcTime();
  Generator().GeneratorSeed = static_cast<uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 1000 +
                                        t.milliseconds);
}

uint32_t NextState() {
  uint32_t& seed = Generator().GeneratorSeed;
  seed = seed * 134775813u + 1u;  // unsigned arithmetic wraps mod 2^32
  return seed;
}

double NextUniform() {
  return static_cast<double>(NextState()) / 4294967296.0;
}

int32_t ScaleToIndex(uint32_t k, int32_t n) {
  if (n <= 0) return 0;
  // k * m / 2^32 / 1000 with m = 1000n - 1 (up to 41 bits). Split m into 32-bit halves so the
  // product never leaves 64 bits; the nested floor divisions equal the single one.
  const uint64_t m = 1000ull * static_cast<uint64_t>(n) - 1ull;
  const uint64_t mHigh = m >> 32, mLow = m & 0xFFFFFFFFull;
  const uint64_t q = static_cast<uint64_t>(k) * mHigh + ((static_cast<uint64_t>(k) * mLow) >> 32);
  return static_cast<int32_t>(q / 1000ull);
}

int32_t RandomIndex(int32_t n, int32_t init) {
  std::array<uint32_t, kShuffleSlots + 1>& table = Generator().ShuffleTable;
  if (init == 1) {
    SeedFromClock();
    for (int i = 0; i < kShuffleSlots; ++i) NextState();
    for (int j = 1; j <= kShuffleSlots; ++j) table[j] = NextState();
    Deck().ShuffleInit = 0;
  }
  const uint32_t k1 = NextState();
  const int j = static_cast<int>((static_cast<uint64_t>(k1) * kShuffleSlots) >> 32) + 1;
  const uint32_t k2 = table[j];
  table[j] = NextState();
  return ScaleToIndex(k2, n);
}

}  // namespace cw
