/*
 * Stores an image as a row-major vector of Rgb, and every drawing call goes through set, which
 * drops points outside the image, so shapes may run past the edges. Filled shapes are drawn by
 * testing pixel centres (x + 0.5, y + 0.5), and lines use integer stepping. Each writer builds its
 * whole file in memory as a little-endian byte string with put16 and put32, then writes it once
 * with writeAll. The .BMP and .ICO writers share dibPixels for their rows.
 */
#include "image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace art {

Rgb Mix(Rgb a, Rgb b, double t) {
  // Clamping turns any t outside 0..1 into a or b; black to white at t = 0.5 gives lround(127.5) =
  // 128 per channel.
  t = std::clamp(t, 0.0, 1.0);
  auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Image::Image(int width, int height, Rgb fill) : w_(width), h_(height), px_(size_t(width) * height, fill) {}

Rgb Image::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
  return px_[size_t(y) * w_ + x];
}

void Image::set(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  px_[size_t(y) * w_ + x] = c;
}

void Image::fill(Rgb c) { std::fill(px_.begin(), px_.end(), c); }

void Image::rect(int x, int y, int w, int h, Rgb c) {
  // A zero or negative width or height draws nothing, and set clips the parts that fall off the
  // image.
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) set(i, j, c);
}

void Image::frame(int x, int y, int w, int h, Rgb c) {
  if (w <= 0 || h <= 0) return;
  rect(x, y, w, 1, c);
  rect(x, y + h - 1, w, 1, c);
  rect(x, y, 1, h, c);
  rect(x + w - 1, y, 1, h, c);
}

// Bresenham stepping that visits both end points, with err deciding whether x, y or both advance.
// Tracing (0,0) to (3,1): dx = 3, dy = -1, err starts at 2, and the points set are (0,0), (1,0),
// (2,1), (3,1).
void Image::line(int x0, int y0, int x1, int y1, Rgb c, int thickness) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  // A thickness above 1 stamps a square at each point, offset by r; a thickness of 3 centres on
  // the line, while a thickness of 2 covers x0 - 1 to x0.
  int r = thickness / 2;
  for (;;) {
    if (thickness <= 1) set(x0, y0, c);
    else rect(x0 - r, y0 - r, thickness, thickness, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

void Image::ellipse(double cx, double cy, double rx, double ry, Rgb c) {
  // The loops scan the bounding box rounded outward and fill each pixel whose centre lies inside;
  // a zero or negative radius draws nothing.
  if (rx <= 0 || ry <= 0) return;
  int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
  int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      if (u * u + v * v <= 1.0) set(x, y, c);
    }
}

void Image::polygon(const std::vector<std::pair<double, double>>& pts, Rgb c) {
  if (pts.size() < 3) return;
  double minY = pts[0].second, maxY = pts[0].second;
  for (auto& p : pts) { minY = std::min(minY, p.second); maxY = std::max(maxY, p.second); }
  // One scanline runs through each row's centre. The half-open test counts a vertex on the
  // scanline only once and skips horizontal edges, which also keeps the divisor non-zero.
  for (int y = int(std::floor(minY)); y <= int(std::ceil(maxY)); ++y) {
    double sy = y + 0.5;
    std::vector<double> xs;
    for (size_t i = 0; i < pts.size(); ++i) {
      auto a = pts[i], b = pts[(i + 1) % pts.size()];
      if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
        xs.push_back(a.first + (sy - a.second) * (b.first - a.first) / (b.second - a.second));
    }
    std::sort(xs.begin(), xs.end());
    // The sorted crossings pair up into spans (even-odd rule). A pixel is filled when its centre
    // lies in a span, so a span from 10.2 to 20.7 fills x = 10 to 20.
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = int(std::ceil(xs[i] - 0.5)); x <= int(std::floor(xs[i + 1] - 0.5)); ++x) set(x, y, c);
  }
}

void Image::gradient(int x, int y, int w, int h, Rgb top, Rgb bottom) {
  // Row j takes t = j / (h - 1), so the first row is exactly top and the last is exactly bottom; a
  // single row gets top.
  for (int j = 0; j < h; ++j) rect(x, y + j, w, 1, Mix(top, bottom, h > 1 ? double(j) / (h - 1) : 0));
}

void Image::blit(const Image& src, int x, int y) {
  // Every source pixel overwrites the target, even the key colour; nothing here skips transparent
  // pixels.
  for (int j = 0; j < src.h_; ++j)
    for (int i = 0; i < src.w_; ++i) set(x + i, y + j, src.at(i, j));
}

namespace {
// 5x7 glyphs, one byte per row (low five bits, bit 4 leftmost).
struct Glyph { char ch; uint8_t rows[7]; };
const Glyph kFont[] = {
  {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
  {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
  {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
  {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
  {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
  {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
  {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
  {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
  {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
  {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
  {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
  {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
  {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
  {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
  {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
  {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
  {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
  {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
  {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
  {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}}, {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
  {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}}, {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
  {'%', {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03}}, {' ', {0, 0, 0, 0, 0, 0, 0}},
};
}  // namespace

void Image::text(int x, int y, const std::string& s, Rgb c, int scale) {
  for (char raw : s) {
    char ch = char(std::toupper(static_cast<unsigned char>(raw)));
    // Lowercase letters were folded to capitals above. A character missing from the table draws
    // nothing, but the pen still advances by five columns plus a one-column gap.
    for (const Glyph& g : kFont) {
      if (g.ch != ch) continue;
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (g.rows[row] & (0x10 >> col)) rect(x + col * scale, y + row * scale, scale, scale, c);
    }
    x += 6 * scale;
  }
}

Image Image::flippedHorizontally() const {
  Image out(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) out.set(w_ - 1 - x, y, at(x, y));
  return out;
}

namespace {
void put16(std::string& s, uint32_t v) { s += char(v & 0xFF); s += char((v >> 8) & 0xFF); }
void put32(std::string& s, uint32_t v) { put16(s, v & 0xFFFF); put16(s, v >> 16); }

bool writeAll(const std::string& path, const std::string& data) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // fclose runs even after a short write; success needs both the full write and a clean close.
  return std::fclose(f) == 0 && ok;
}

// Bottom-up 24-bit rows, each padded to four bytes.
std::string dibPixels(const Image& img) {
  std::string s;
  // Each row of width * 3 bytes is padded to a multiple of four, so a width of 5 gives 15 bytes
  // plus one pad byte.
  int pad = (4 - (img.width() * 3) % 4) % 4;
  for (int y = img.height() - 1; y >= 0; --y) {
    for (int x = 0; x < img.width(); ++x) {
      Rgb c = img.at(x, y);
      s += char(c.b); s += char(c.g); s += char(c.r);
    }
    s.append(size_t(pad), '\0');
  }
  return s;
}

std::string infoHeader(int w, int h, uint32_t imageSize) {
  std::string s;
  // The 40-byte header fields, in order: header size, width, height, one plane, 24 bits, no
  // compression, pixel byte count, 2835 pixels per metre each way, and two zero palette counts.
  put32(s, 40); put32(s, uint32_t(w)); put32(s, uint32_t(h)); put16(s, 1); put16(s, 24);
  put32(s, 0); put32(s, imageSize); put32(s, 2835); put32(s, 2835); put32(s, 0); put32(s, 0);
  return s;
}
}  // namespace

bool Image::writeBmp(const std::string& path) const {
  std::string pixels = dibPixels(*this);
  std::string s = "BM";
  // The 14-byte file header: the total size, a reserved zero, and the offset of the pixels just
  // past both headers.
  put32(s, uint32_t(14 + 40 + pixels.size())); put32(s, 0); put32(s, 14 + 40);
  s += infoHeader(w_, h_, uint32_t(pixels.size()));
  s += pixels;
  return writeAll(path, s);
}

bool WriteIco(const std::string& path, const std::vector<Image>& images, Rgb transparent) {
  std::string dir, data;
  // Icon directory: reserved zero, type 1, and the image count. Each image then has a 16-byte
  // entry, so the image data starts at 6 + 16 * count.
  put16(dir, 0); put16(dir, 1); put16(dir, uint16_t(images.size()));
  uint32_t offset = 6 + 16 * uint32_t(images.size());
  for (const Image& img : images) {
    std::string xorBits = dibPixels(img);
    // AND mask: one bit per pixel, rows padded to four bytes, bottom-up; 1 = transparent.
    int maskStride = ((img.width() + 31) / 32) * 4;
    // Mask bits go most significant first. For 16- or 32-pixel widths the stride is 4 bytes.
    std::string mask;
    for (int y = img.height() - 1; y >= 0; --y) {
      std::string row(size_t(maskStride), '\0');
      for (int x = 0; x < img.width(); ++x)
        if (img.at(x, y) == transparent) row[size_t(x / 8)] = char(row[size_t(x / 8)] | (0x80 >> (x % 8)));
      mask += row;
    }
    std::string xorCleared;  // transparent pixels black, so the mask leaves the screen showing
    Image copy = img;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.at(x, y) == transparent) copy.set(x, y, {0, 0, 0});
    xorCleared = dibPixels(copy);
    // The header height is doubled because an icon image counts the colour rows and the mask rows
    // together.
    std::string entry = infoHeader(img.width(), img.height() * 2, uint32_t(xorCleared.size() + mask.size()));
    entry += xorCleared;
    entry += mask;
    dir += char(img.width() >= 256 ? 0 : img.width());
    dir += char(img.height() >= 256 ? 0 : img.height());
    dir += char(0); dir += char(0);
    put16(dir, 1); put16(dir, 24);
    put32(dir, uint32_t(entry.size())); put32(dir, offset);
    // Offsets accumulate, so the image data follow in directory order. For a 32- and a 16-pixel
    // image, the first entry is 40 + 3072 + 128 = 3240 bytes at offset 38, and the second starts
    // at 3278.
    offset += uint32_t(entry.size());
    data += entry;
  }
  return writeAll(path, dir + data);
}

bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int rate, int bits) {
  std::string pcm;
  for (int16_t v : samples) {
    // Eight-bit PCM is unsigned, so the high byte is shifted up by 128: -32768 becomes 0 and 32767
    // becomes 255.
    if (bits == 8) pcm += char(uint8_t((v >> 8) + 128));
    else put16(pcm, uint16_t(v));
  }
  std::string s = "RIFF";
  // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk, 8 for
  // the data header, plus the samples.
  put32(s, uint32_t(36 + pcm.size()));
  s += "WAVEfmt ";
  // The fmt chunk: PCM, one channel, the rate, bytes per second and bytes per frame; at 22050 Hz
  // and 16 bits these are 44100 and 2.
  put32(s, 16); put16(s, 1); put16(s, 1); put32(s, uint32_t(rate));
  put32(s, uint32_t(rate * bits / 8)); put16(s, uint16_t(bits / 8)); put16(s, uint16_t(bits));
  s += "data";
  put32(s, uint32_t(pcm.size()));
  s += pcm;
  return writeAll(path, s);
}

}  // namespace art
