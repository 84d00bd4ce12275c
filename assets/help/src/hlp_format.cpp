#include "help/hlp_format.h"

namespace hlp {

namespace {

// The value a context name's character adds to its hash; 0 for a character a name cannot hold.
uint32_t HashValue(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 17u;
  if (c >= 'a' && c <= 'z') return c - 'a' + 17u;
  if (c >= '1' && c <= '9') return c - '0';
  if (c == '0') return 10;
  if (c == '.') return 12;
  if (c == '_') return 13;
  return 0;
}

}  // namespace

int32_t ContextHash(const std::string& name) {
  uint32_t hash = 0;
  for (unsigned char c : name) hash = hash * 43u + HashValue(c);
  return int32_t(hash);
}

bool ValidContextName(const std::string& name) {
  if (name.empty()) return false;
  for (unsigned char c : name)
    if (HashValue(c) == 0) return false;
  return ContextHash(name) != 0;  // the help engine takes hash 0 for the contents topic
}

}  // namespace hlp
