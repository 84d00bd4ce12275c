/*
 * Checks that a multimedia or graphics file exists and has an accepted extension, and shows an
 * exclamation box when it does not. The name comes from the current display record or from the
 * deck, depending on kind. ValidateFile looks for the name as given, then under the program
 * directory, then under the configured sound or graphics directory. Only after the file is found
 * does it check the extension.
 */
#include "deck/file_lookup.h"

#include <cctype>

#include "deck/settings.h"
#include "deck/tostring.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"

namespace cw {

namespace {

// Network (\\host\share) and device (\\.\, \\?\) names: looking them up can contact another
// machine, so a name from a deck is never searched there.
bool networkOrDeviceName(const std::string& name) {
  // Either slash counts, so "//host" and mixed forms are caught too; such names end up reported as
  // missing.
  return name.size() >= 2 && (name[0] == '\\' || name[0] == '/') && (name[1] == '\\' || name[1] == '/');
}

bool foundAt(const std::string& path) {
  if (path.empty()) return false;
  // An empty path is never searched; any non-empty match list counts as found.
  return !platform::FindFiles(path, false).empty();
}

std::string extensionOf(const std::string& name) {
  // Only a backslash or colon separates directories here, and a dot before the last one belongs to
  // a folder, so C:\a.b\clip has no extension. The result keeps its dot and is uppercased, e.g.
  // ".WAV".
  size_t sep = name.find_last_of("\\:");
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return std::string();
  std::string ext = name.substr(dot);
  for (char& c : ext) c = char(std::toupper(static_cast<unsigned char>(c)));
  return ext;
}

void exclamation(const TOstring& text, const char* title) {
  platform::MsgBox(nullptr, text.GetPChar(), title, platform::MB_OK_ | platform::MB_ICONEXCLAMATION_);
}

}  // namespace

bool ValidateFile(const std::string& kind) {
  bool media;
  std::string name;
  // An unknown kind returns false without showing any message.
  if (kind == "MM") media = true, name = Side().DisplayRecord.MediaFile;
  else if (kind == "MMEQ") media = true, name = Deck().EQAVI;
  else if (kind == "MMEA") media = true, name = Deck().EAAVI;
  else if (kind == "BMP") media = false, name = Side().DisplayRecord.BitmapFile;
  else if (kind == "BMPEQ") media = false, name = Deck().EQBMP;
  else if (kind == "BMPEA") media = false, name = Deck().EABMP;
  else return false;
  // Names are cut to 255 characters before any lookup or message.
  if (name.size() > 255) name.resize(255);

  bool found = false;
  if (!networkOrDeviceName(name)) {
    // The settings directory is joined to the name without adding a separator.
    found = foundAt(name) || foundAt(platform::IncludeTrailingBackslash(platform::ProgramDirectory()) + name) ||
            foundAt((media ? Settings().SoundDIR : Settings().GraphicsDIR) + name);
  }
  TOstring t;
  if (!found) {
    if (media) {
      t.AddString("Cardwise Cannot Locate The Multi-Media File ");
      t.AddString(name);
      t.AddString(" Referenced By The Currently-Displayed Question Or Answer");
      t.AddString(" Please Check Its Path In The Editor's Associated Files Page.");
      exclamation(t, "Missing Multi-Media File");
    } else {
      t.AddString("Cardwise Cannot Locate The Graphics File ");
      t.AddString(name);
      t.AddString(" Referenced By The Currently-Displayed Question Or Answer.");
      t.AddString(" Please Check Its Path In The Editor's Associated Files Page.");
      exclamation(t, "Missing Graphics File");
    }
    return false;
  }
  std::string ext = extensionOf(name);
  // The comparison uses the uppercased extension, so .wav and .Wav are accepted alike.
  bool accepted = media ? (ext == ".WAV" || ext == ".MID" || ext == ".AVI") : ext == ".BMP";
  if (!accepted) {
    if (media) {
      t.AddString("The Multi-Media File ");
      t.AddString(name);
      t.AddString(" Referenced By The Currently-Displayed Question Or Answer");
      t.AddString(" Is Not One Of The Types (.AVI, .MID or .WAV) That Is");
      t.AddString(" Compatible With Cardwise.");
      exclamation(t, "Incompatible Multi-Media File");
    } else {
      t.AddString("The Graphics File ");
      t.AddString(name);
      t.AddString(" Referenced By The Currently-Displayed Question Or Answer");
      t.AddString(" Is Not Of The Type (.BMP) That Is Compatible With Cardwise.");
      exclamation(t, "Incompatible Graphics File");
    }
    return false;
  }
  return true;
}

}  // namespace cw
