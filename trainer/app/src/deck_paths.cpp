// Deck path rules, the File New template, the Notepad command line and the running-copy test.
#include "app/deck_paths.h"

#include <cctype>

#include "deck/program_settings.h"
#include "platform/platform.h"

namespace cw {

namespace {
// A colon also ends the folder part, so a drive-relative name such as "C:deck.cws" has the folder
// "C:".
size_t lastSeparator(const std::string& path) { return path.find_last_of("\\:"); }
std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}
std::string g_notepad;  // chosen by a test
}  // namespace

std::string DeckFolderPart(const std::string& path) {
  size_t sep = lastSeparator(path);
  // "C:\decks\a.cws" gives "C:\decks\"; a bare "a.cws" gives "".
  return sep == std::string::npos ? "" : path.substr(0, sep + 1);
}

std::string DeckExtension(const std::string& path) {
  size_t sep = lastSeparator(path);
  size_t dot = path.rfind('.');
  // A dot before the last separator belongs to a folder name: "C:\d.x\deck" has no extension.
  if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return "";
  return path.substr(dot);
}

bool IsDeckExtension(const std::string& path) { return upper(DeckExtension(path)) == ".CWS"; }

std::string FolderToEnter(const std::string& folderPart) {
  std::string f = folderPart;
  // "C:\decks\" becomes "C:\decks", while "C:\" (three characters, colon second) and a lone "\"
  // are kept.
  if (f.size() > 1 && f.back() == '\\' && !(f.size() == 3 && f[1] == ':')) f.pop_back();
  return f;
}

std::string DeckPathToOpen(const std::string& name) {
  // The cut applies to the joined program folder and name, not to the name alone.
  if (DeckFolderPart(name).empty()) return (ProgramFolder() + name).substr(0, 255);
  return platform::FullPath(name);
}

std::string WithDeckExtension(const std::string& chosen) {
  // Any dot counts, even one inside a folder name, so "my.dir\deck" gets no extension appended.
  return chosen.find('.') == std::string::npos ? chosen + ".CWS" : chosen;
}

std::string DataCopyName(const std::string& deckName) {
  // "DECK.CWS" gives "DECK.CWD"; a name shorter than three characters gives just "CWD".
  return deckName.size() >= 3 ? deckName.substr(0, deckName.size() - 3) + "CWD" : "CWD";
}

bool SameDeckFile(const std::string& a, const std::string& b) {
  return upper(platform::FullPath(a)) == upper(platform::FullPath(b));
}

NewDeckCheck CheckNewDeckName(const std::string& name) {
  // Existence is tested before the extension. The comparison here is exact, unlike
  // IsDeckExtension, so ".cws" is refused as BadExtension.
  if (platform::FileExists(name)) return NewDeckCheck::Exists;
  if (DeckExtension(name) != ".CWS") return NewDeckCheck::BadExtension;
  return NewDeckCheck::Ok;
}

std::string NewDeckTemplate() {
  const char* crlf = "\r\n";
  std::string t = "[Cardwise]";
  t += crlf;
  // The first question is one template line; its carets are the deck's own line breaks, not CR LF.
  t += "Q1=This is the first dummy question in the newly-created .CWS file.  Each new file ";
  t += "is initially created with three rudimentary Q&A pairs to comply with internal Cardwise ";
  t += "requirements.^ ^";
  t += "Simply overwrite the first three pairs with your own desired Questions and Answers ";
  t += "and then continue to add to the file using the Add Pair function. ";
  t += crlf;
  // These five lines plus the header and Q1 make the seven lines.
  for (const char* line : {"A1=First dummy answer", "Q2=Second dummy question", "A2=Second dummy answer",
                           "Q3=Third dummy question", "A3=Third dummy answer"}) {
    t += line;
    t += crlf;
  }
  return t;
}

std::string NotepadProgram() {
  // A program chosen by a test overrides the Windows folder.
  if (!g_notepad.empty()) return g_notepad;
  std::string dir = platform::WindowsDirectory();
  // When the Windows folder cannot be found the result is "", not a bare file name.
  return dir.empty() ? "" : platform::IncludeTrailingBackslash(dir) + "NOTEPAD.EXE";
}

bool NotepadCommandLine(const std::string& file, std::string& commandLine) {
  // The line names NOTEPAD.EXE itself, not NotepadProgram(), and is filled in even when false is
  // returned.
  commandLine = "NOTEPAD.EXE \"" + file + "\"";
  // A quote inside the file name would end the quoted argument early, so it fails as well.
  return commandLine.size() <= kCommandLineMax && file.find('"') == std::string::npos;
}

bool IsRunningCopyCaption(const std::string& caption) {
  static const char kName[] = "Cardwise";
  if (caption.size() < 8) return false;
  for (size_t i = 0; i < 8; ++i) {
    char a = caption[i], b = kName[i];
    // Both sides are folded to ASCII upper case, so "CARDWISE" and "cardwise" both match.
    if (a >= 'a' && a <= 'z') a = char(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = char(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

namespace test {
// An empty program clears the override, so NotepadProgram() goes back to the Windows folder.
void SetNotepadProgram(const std::string& program) { g_notepad = program; }
}  // namespace test

}  // namespace cw
