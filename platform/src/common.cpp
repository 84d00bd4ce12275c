// The parts of the seam that are the same on every backend: path text and the table of stand-ins.
#include "backend.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace platform {

namespace {
size_t lastSeparator(const std::string& path) {
  size_t pos = path.find_last_of("\\/:");
  return pos;
}
}  // namespace

std::string ExtractFileDir(const std::string& path) {
  size_t pos = lastSeparator(path);
  if (pos == std::string::npos) return "";
  // Keep the separator of a root ("C:\\", "\\") and of a drive ("C:").
  if (path[pos] == ':' || pos == 0 || (pos == 2 && path[1] == ':')) return path.substr(0, pos + 1);
  return path.substr(0, pos);
}

std::string ExtractFileName(const std::string& path) {
  size_t pos = lastSeparator(path);
  return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string ExtractFileExt(const std::string& path) {
  std::string name = ExtractFileName(path);
  // Only the last dot of the name counts, so A.TAR.GZ gives .GZ and a name ending in a dot gives a
  // lone dot.
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? "" : name.substr(dot);
}

std::string IncludeTrailingBackslash(const std::string& dir) {
  // An empty folder becomes a lone backslash, which is why FolderWritable passes "." for an empty
  // folder.
  if (!dir.empty() && (dir.back() == '\\' || dir.back() == '/')) return dir;
  return dir + "\\";
}

bool FolderWritable(const std::string& folder, const std::string& probeName) {
  const std::string dir = IncludeTrailingBackslash(folder.empty() ? "." : folder);
  // The probe's own name first; a file of that name belongs to someone: other names, numbered.
  for (int k = -1; k < 100; ++k) {
    std::string name = probeName;
    // Tries probeName itself first, then with its last two characters replaced by 00 to 99:
    // TEST.TMP goes on as TEST.T00, TEST.T01 and so on.
    if (k >= 0 && name.size() >= 2) {
      name[name.size() - 2] = char('0' + k / 10);
      name[name.size() - 1] = char('0' + k % 10);
    }
    const std::string probe = dir + name;
    if (FileExists(probe) || DirectoryExists(probe)) continue;
    // The first free name decides: a failed create returns false with no other name tried.
    if (!CreateNewFile(probe)) return false;
    RemoveFile(probe);
    return true;
  }
  // Every such name is taken: a name of the system's choosing.
  const std::string other = CreateUniqueFile(folder.empty() ? "." : folder, "kvp");
  if (other.empty()) return false;
  RemoveFile(other);
  return true;
}

std::string ProfileString(const std::string& section, const std::string& key, const std::string& def,
                          const std::string& file, unsigned long size) {
  // Size 0 leaves no room even for the NUL, so no call is made. Otherwise the buffer is cut to the
  // count the call returns.
  if (size == 0) return "";
  std::string buf(size, '\0');
  unsigned long n = ProfileString(section.c_str(), key.c_str(), def.c_str(), &buf[0], size, file.c_str());
  buf.resize(n);
  return buf;
}

namespace {
const StandIns* g_standIns = nullptr;
ModalHold& installedModalHold() {
  static ModalHold hold;
  return hold;
}
}  // namespace

void SetModalHold(ModalHold hold) { installedModalHold() = std::move(hold); }

std::string FitBoxText(const std::string& text, const std::function<bool(const std::string&)>& fitsLine) {
  static const char* const kBreaks = " \t\r\n";
  static const std::string kEllipsis = "...";
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(kBreaks, at);
    out.append(text, at, (start == std::string::npos ? text.size() : start) - at);
    if (start == std::string::npos) break;
    size_t end = text.find_first_of(kBreaks, start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    if (fitsLine(word)) {
      out += word;
    } else {
      // The most characters kept, half from each end, with which the word fits.
      auto shortened = [&](size_t kept) {
        // With kept 5, ABCDEFGHIJ gives ABC...IJ, the front taking the odd character.
        return word.substr(0, (kept + 1) / 2) + kEllipsis + word.substr(word.size() - kept / 2);
      };
      // Binary search for the largest kept count that fits, assuming fewer kept characters never
      // fit worse. The word is never empty here, so size - 1 cannot wrap.
      size_t low = 0, high = word.size() - 1;
      while (low < high) {
        const size_t mid = (low + high + 1) / 2;
        if (fitsLine(shortened(mid))) low = mid;
        else high = mid - 1;
      }
      // If not even one kept character fits, low stays 0 and the word becomes a bare ... whether
      // or not that fits.
      out += shortened(low);
    }
    at = end;
  }
  return out;
}

void InstallStandIns(const StandIns* table) { g_standIns = table; }
const StandIns* InstalledStandIns() { return g_standIns; }

namespace detail {
ModalHoldScope::ModalHoldScope() {
  // Without an installed hold, release_ stays empty and the destructor does nothing.
  if (installedModalHold()) release_ = installedModalHold()();
}
ModalHoldScope::~ModalHoldScope() {
  if (release_) release_();
}

int FirstButton(unsigned style) {
  // The low four bits select the buttons. MB_OK, MB_OKCANCEL and any unknown set answer OK.
  switch (style & 0xF) {
    case MB_ABORTRETRYIGNORE_: return ID_ABORT;
    case MB_YESNOCANCEL_: case MB_YESNO_: return ID_YES;
    case MB_RETRYCANCEL_: return ID_RETRY;
    default: return ID_OK;
  }
}
}  // namespace detail

}  // namespace platform
