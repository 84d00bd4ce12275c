// What the trainer's dialogs share: the glyphs of their bitmap buttons, the help topics, the
// placing of a row of labels and edits, and TModeDialog, the frame of the four mode dialogs.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "deck/settings.h"
#include "toolkit/toolkit.h"

namespace cw {

// The glyphs of the dialogs' buttons (bitmaps of the program's resources).
enum class Glyph { Ok, Cancel, Help, Colour, Font, Options, ReEnable, ClearList, Reset };
// Gives the button its glyph; without the resource the button keeps its caption alone.
void SetGlyph(tk::Button& button, Glyph glyph);

// OK, Cancel and Help of a dialog: Enter presses OK, Esc presses Cancel (which closes the dialog),
// each with its glyph.
void SetUpOkCancelHelp(tk::Button& ok, tk::Button& cancel, tk::Button& help);
// Places buttons of one size one below the other from (left, top), 6 pixels apart.
void PlaceButtonColumn(std::initializer_list<tk::Button*> buttons, int left, int top, int width, int height);

// The program's help file: HelpFileName in the program's folder, where it lies. (By its name
// alone the help engine would look in the current folder, which opening a deck makes the deck's.)
std::string HelpFilePath();
// Opens the program's help file at a topic, or at its contents, through the platform's help
// opener (a missing or damaged file gets the program's box instead). Also the program's F1
// handler (tk::Application::SetHelpHandler), for every window with a help context.
void OpenHelpTopic(int context);
void OpenHelpContents();

// The width a check box or radio button needs for its mark and caption.
int CheckWidth(const tk::Control& box);

// Places controls side by side from left on a row of the given top and height: a label takes the
// width of its caption, a check box or radio button the width it needs, any other control keeps
// its width; each is centred in the row's height.
// Returns the right edge of the last one.
int PlaceRow(int left, int top, int height, std::initializer_list<tk::Control*> controls, int gap = 4);

// The frame of the four mode dialogs: a fixed dialog centred on the screen with a tabbed notebook
// on the left and OK, Cancel and Help on the right; Help and F1 open the dialog's help topic (the
// form's help context).
// The derived dialog adds its pages to TabbedNotebook1, binds OK, and calls Arrange once its
// pages are laid out.
class TModeDialog : public tk::Form {
 public:
  tk::TabControl TabbedNotebook1{*this};
  tk::Button OKBtn{*this, "OK"};
  tk::Button CancelBtn{*this, "Cancel"};
  tk::Button HelpBtn{*this, "&Help"};

  void HelpBtnClick() { OpenHelpTopic(HelpContext()); }

 protected:
  TModeDialog(const std::string& caption, int helpContext);
  // Sizes the notebook to hold pages of the given size and the dialog around it.
  void Arrange(int pageWidth, int pageHeight);

  // An edit of the dialog and the setting it holds.
  struct SettingField {
    int32_t DeckSettings::*setting;
    tk::Edit* edit;
  };
  // OK of the dialog: confirm() (which converts the edits and checks them, showing its message
  // box when it refuses) and mrOk when it agrees. A refusal puts the user back in the field of the
  // setting at fault, its text selected, on its page.
  void ConfirmOrShowField(const std::function<bool(int32_t DeckSettings::**refused)>& confirm,
                          std::initializer_list<SettingField> fields);
};

}  // namespace cw
