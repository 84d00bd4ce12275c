/*
 * Keeps the entry list that Register objects append to, plus the path helpers used by the makers
 * and main.
 */
#include "registry.h"

#include <sys/stat.h>

namespace art {

std::vector<Entry>& Registry() {
  static std::vector<Entry> entries;
  return entries;
}

std::string Join(const std::string& dir, const std::string& file) {
  return dir.empty() ? file : dir + "/" + file;
}

bool MakeDirs(const std::string& dir) {
  std::string part;
  for (size_t i = 0; i <= dir.size(); ++i) {
    if (i == dir.size() || dir[i] == '/') {
      // mkdir results, such as for existing folders, are ignored; only the final stat decides.
      if (!part.empty()) mkdir(part.c_str(), 0755);
    }
    if (i < dir.size()) part += dir[i];
  }
  struct stat st;
  return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace art
