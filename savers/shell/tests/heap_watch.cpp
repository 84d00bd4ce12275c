/*
 * Replaces the global operators new and delete so that every block carries a header holding its
 * requested size. While a watch is on, each block given back is searched for the watched texts
 * just before it is freed. Watch copies the texts into fixed arrays, zeroes the count and switches
 * the watch on. Release adds at most one to the count per block, and Stop switches the watch off
 * and returns the count.
 */
#include "heap_watch.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace heapwatch {
namespace {
// Texts are stored without a terminator, so one may fill all 64 bytes; Watch aborts on a fifth
// text or on a longer one.
constexpr size_t kMaxTexts = 4, kMaxText = 64;
// Each block carries its size in a header of the strictest fundamental alignment.
constexpr size_t kHeader = alignof(std::max_align_t) > sizeof(size_t) ? alignof(std::max_align_t) : sizeof(size_t);

// Plain arrays: the watch itself must not allocate.
char texts[kMaxTexts][kMaxText];
size_t lengths[kMaxTexts];
size_t count = 0;
bool on = false;
int hits = 0;

// An empty text, or one longer than the block, never counts; otherwise every start offset is
// tried, e.g. a 5-byte block and a 3-byte text try offsets 0 to 2.
bool Holds(const char* block, size_t size, const char* text, size_t length) {
  if (length == 0 || length > size) return false;
  for (size_t i = 0; i + length <= size; ++i)
    if (block[i] == text[0] && std::memcmp(block + i, text, length) == 0) return true;
  return false;
}

void* Allocate(size_t n) {
  void* base = std::malloc(n + kHeader);
  if (!base) return nullptr;
  *static_cast<size_t*>(base) = n;
  return static_cast<char*>(base) + kHeader;
}

void Release(void* p) {
  if (!p) return;
  char* base = static_cast<char*>(p) - kHeader;
  if (on) {
    // The size written by Allocate bounds the search, so only the bytes the caller asked for are
    // looked at.
    const size_t size = *reinterpret_cast<size_t*>(base);
    for (size_t t = 0; t < count; ++t)
      if (Holds(static_cast<const char*>(p), size, texts[t], lengths[t])) {
        // The break keeps a block holding several texts down to one hit.
        ++hits;
        break;
      }
  }
  std::free(base);
}
}  // namespace

void Watch(std::initializer_list<const char*> list) {
  on = false;
  count = 0;
  hits = 0;
  for (const char* t : list) {
    const size_t n = std::strlen(t);
    if (count == kMaxTexts || n > kMaxText) std::abort();
    std::memcpy(texts[count], t, n);
    lengths[count++] = n;
  }
  on = true;
}

int Stop() {
  on = false;
  return hits;
}

}  // namespace heapwatch

// Every form of new goes through Allocate and every form of delete through Release, so sized
// deletes ignore their size and read the header instead.
void* operator new(std::size_t n) {
  void* p = heapwatch::Allocate(n);
  if (!p) throw std::bad_alloc();
  return p;
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return heapwatch::Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return heapwatch::Allocate(n); }
void operator delete(void* p) noexcept { heapwatch::Release(p); }
void operator delete[](void* p) noexcept { heapwatch::Release(p); }
void operator delete(void* p, std::size_t) noexcept { heapwatch::Release(p); }
void operator delete[](void* p, std::size_t) noexcept { heapwatch::Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { heapwatch::Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { heapwatch::Release(p); }
