// Thin wrappers of the system's common dialogs. Execute() shows the modal dialog and returns true
// when the user pressed OK; the chosen values are then in the object.
#pragma once

#include <string>

#include "toolkit/base.h"

namespace tk {

class OpenDialog {
 public:
  // Filter in the class library's form: "Decks (*.cws)|*.cws|All files (*.*)|*.*".
  std::string Filter;
  int FilterIndex = 1;
  std::string InitialDir;
  std::string DefaultExt;           // without the dot
  std::string FileName;             // initial name in, chosen path out
  std::string Title;
  bool FileMustExist = true;
  bool PathMustExist = true;
  bool HideReadOnly = true;
  bool OverwritePrompt = false;     // save dialogs
  bool NoChangeDir = false;         // keep the process's current folder (the dialog may change it)
  bool Execute(HWND owner = nullptr);
 protected:
  bool save_ = false;
};

class SaveDialog : public OpenDialog {
 public:
  SaveDialog() { save_ = true; FileMustExist = false; OverwritePrompt = true; }
};

class ColorDialog {
 public:
  Color Value = clBlack;            // initial colour in, chosen colour out
  bool FullOpen = false;
  bool PreventFullOpen = false;
  bool Execute(HWND owner = nullptr);
 private:
  COLORREF custom_[16] = {};
};

class FontDialog {
 public:
  tk::Font Value;                   // initial font in, chosen font out (size in points)
  bool Effects = true;              // underline, strike-out and colour choices
  bool Execute(HWND owner = nullptr);
};

}  // namespace tk
