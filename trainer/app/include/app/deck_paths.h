// Names and texts around opening a deck: folder and extension of a deck path, the names Save As
// and File New derive, the File New template, the Notepad command line and the test that finds a
// running copy of the program by its window caption.
#pragma once

#include <string>

namespace cw {

// The folder part of path: up to and including the last "\" or ":" ("" when none).
std::string DeckFolderPart(const std::string& path);
// The extension: from the last "." after the last "\" or ":", dot included ("" when none).
std::string DeckExtension(const std::string& path);
// The extension test of an open: ".CWS" in any letter case.
bool IsDeckExtension(const std::string& path);
// The folder to make current for a folder part: a trailing "\" is dropped except from a drive root.
std::string FolderToEnter(const std::string& folderPart);
// The whole path under which a deck named by name is opened and listed: a name without a folder
// part lies in the program folder (the path cut to 255 characters); a relative path with a folder
// part is taken from the current folder. A whole path stays as it is.
std::string DeckPathToOpen(const std::string& name);

// A name chosen in the Save As or File New dialog: ".CWS" appended when it has no "." anywhere.
std::string WithDeckExtension(const std::string& chosen);
// The data copy's name for a Save As target: the last three characters replaced by "CWD".
std::string DataCopyName(const std::string& deckName);
// True when the two paths name the same file (full paths, letter case ignored).
bool SameDeckFile(const std::string& a, const std::string& b);

// File New: why a chosen name is refused.
enum class NewDeckCheck { Ok, Exists, BadExtension };
NewDeckCheck CheckNewDeckName(const std::string& name);  // name with ".CWS" already appended
// The seven lines of a new deck, each ended by CR LF.
std::string NewDeckTemplate();

// The longest command line a started program receives whole.
constexpr size_t kCommandLineMax = 255;
// The system's Notepad: NOTEPAD.EXE in the Windows folder (a test may choose another program).
std::string NotepadProgram();
// The command line for Notepad on file (the path in quotes); false when it would be longer than
// kCommandLineMax characters.
bool NotepadCommandLine(const std::string& file, std::string& commandLine);

// A caption that marks a running copy: its first eight characters are "Cardwise" in any letter
// case (ASCII letters only); a shorter caption does not match.
bool IsRunningCopyCaption(const std::string& caption);

namespace test {
// Runs program instead of the system's Notepad ("" restores the system's).
void SetNotepadProgram(const std::string& program);
}  // namespace test

}  // namespace cw
