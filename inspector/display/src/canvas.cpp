/*
 * Holds an in-memory 24-bit colour image stored row by row, with every colour masked to its low 24
 * bits. Each change calls touch, which gives the pixmap an id the first time and bumps a
 * generation counter after every change, so the same id and generation mean the same pixels. Blit
 * combines the top-left-aligned overlap of two pixmaps with a raster operation. FromBmp decodes an
 * uncompressed 24-bit BMP held in a string.
 */
#include "display/canvas.h"

#include <algorithm>
#include <atomic>

namespace insp {

namespace {
// Ids start at 1 so that 0 can mean "never assigned", which is what touch tests. The counter is
// atomic so that pixmaps made on different threads still get distinct ids.
std::atomic<uint64_t> nextPixmapId{1};
// Little-endian read; the caller must make sure bytes at through at+3 exist.
uint32_t get32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t get16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }
}  // namespace

// The size is computed in size_t so that large dimensions don't overflow int; 100x25 gives 2500
// pixels, all set to fill.
Pixmap::Pixmap(int width, int height, Color fill)
    : w_(width), h_(height), px_(size_t(width) * size_t(height), fill & 0xFFFFFFu) {
  touch();
}

void Pixmap::touch() {
  if (id_ == 0) id_ = nextPixmapId++;
  ++generation_;
}

Color Pixmap::at(int x, int y) const {
  // Reads outside the image return 0 (black) rather than failing.
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  return px_[size_t(y) * size_t(w_) + size_t(x)];
}

void Pixmap::set(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  px_[size_t(y) * size_t(w_) + size_t(x)] = c & 0xFFFFFFu;
  touch();
}

void Pixmap::Fill(Color c) {
  for (Color& p : px_) p = c & 0xFFFFFFu;
  touch();
}

void Pixmap::Blit(const Pixmap& src, Rop rop) {
  // Only the overlap is combined: blitting a 10x5 source onto a 4x8 pixmap touches the 4x5 block
  // at the top left.
  const int w = std::min(w_, src.w_), h = std::min(h_, src.h_);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color& d = px_[size_t(y) * size_t(w_) + size_t(x)];
      const Color s = src.px_[size_t(y) * size_t(src.w_) + size_t(x)];
      switch (rop) {
        case kCopy: d = s; break;
        // Inverting sets the high byte, so it is masked off again to keep the 24-bit rule.
        case kNotCopy: d = ~s & 0xFFFFFFu; break;
        case kAnd: d &= s; break;
        case kPaint: d |= s; break;
      }
    }
  touch();
}

bool Pixmap::FromBmp(const std::string& b, Pixmap& out) {
  out = Pixmap();
  // out is reset first, so a failed decode leaves an empty pixmap; 54 bytes is the 14-byte file
  // header plus a 40-byte info header.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t offBits = get32(b, 10), headerSize = get32(b, 14);
  if (headerSize < 40) return false;
  const int32_t w = int32_t(get32(b, 18)), hRaw = int32_t(get32(b, 22));
  // Offset 28 holds bits per pixel and offset 30 the compression, which must be 0 (none).
  if (get16(b, 28) != 24 || get32(b, 30) != 0 || w <= 0 || hRaw == 0 || w > 16384) return false;
  const bool bottomUp = hRaw > 0;
  const int h = bottomUp ? hRaw : -hRaw;
  if (h > 16384) return false;
  // Each row is padded to a multiple of 4 bytes: a width of 5 needs 15 bytes, so the stride is 16.
  const size_t stride = (size_t(w) * 3 + 3) / 4 * 4;
  // The check uses a subtraction so that a huge offset cannot overflow; all h rows must lie inside
  // the string.
  if (offBits > b.size() || b.size() - offBits < stride * size_t(h)) return false;
  Pixmap p(w, h);
  for (int row = 0; row < h; ++row) {
    // A positive height means the rows are stored bottom-up, so the first stored row becomes y =
    // h-1.
    const int y = bottomUp ? h - 1 - row : row;
    const size_t at = offBits + stride * size_t(row);
    for (int x = 0; x < w; ++x) {
      const size_t q = at + size_t(x) * 3;
      // BMP stores each pixel as blue, green, red.
      p.px_[size_t(y) * size_t(w) + size_t(x)] = Rgb(uint8_t(b[q + 2]), uint8_t(b[q + 1]), uint8_t(b[q]));
    }
  }
  p.touch();
  out = std::move(p);
  return true;
}

}  // namespace insp
