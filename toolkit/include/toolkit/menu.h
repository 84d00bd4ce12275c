// Menus: a MainMenu (the menu bar of a form) or a PopupMenu (a context menu), each a tree of
// MenuItems. Items are usually members of the form, declared after their parent item:
//   tk::MainMenu MainMenu1{*this};
//   tk::MenuItem File1{MainMenu1, "&File"};
//   tk::MenuItem FileOpen{File1, "&Open...", "Ctrl+O"};
//   tk::MenuItem N1{File1, "-"};                      // a separator
// Captions mark the access key with "&" ("&&" shows one ampersand); a caption that starts with a
// backspace (code 8) puts a menu-bar item at the right end of the bar.
//
// Shortcuts ("Ctrl+O", "Shift+Ctrl+S", "Alt+X", "F1", "Del", "Ins", "Enter", "Esc", "PgUp"...)
// are shown after the caption and work while the item and every item above it are enabled; a
// hidden item still answers its shortcut. The shortcuts of the form's menus work while that form
// is active; those of the application's main form's main menu also work while any other
// non-modal form of the program is active. A command reaches an item only while the item's form
// is enabled: one that arrives while the form is disabled (a modal window or a message box holds
// the program) is dropped.
#pragma once

#include <string>
#include <vector>

#include "toolkit/base.h"

namespace tk {

class MenuItem {
 public:
  MenuItem(MenuItem& parent, const std::string& caption, const std::string& shortcut = "");
  // An item made at a place of its own among parent's items: position counts every item of parent
  // from 0, separators and hidden items too (beyond the last: at the end).
  MenuItem(MenuItem& parent, int position, const std::string& caption, const std::string& shortcut = "");
  virtual ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& s);
  const std::string& ShortCut() const { return shortcut_; }
  void SetShortCut(const std::string& s);   // throws std::invalid_argument for unknown text
  bool Checked() const { return checked_; }
  void SetChecked(bool on);                 // a radio item unchecks its group's other items
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool Visible() const { return visible_; }
  void SetVisible(bool on);
  bool RadioItem() const { return radio_; }
  void SetRadioItem(bool on);
  int GroupIndex() const { return group_; }
  void SetGroupIndex(int g) { group_ = g; }
  bool IsSeparator() const { return caption_ == "-"; }

  MenuItem* Parent() const { return parent_; }
  const std::vector<MenuItem*>& Items() const { return items_; }
  int Count() const { return int(items_.size()); }
  UINT Command() const { return id_; }
  // The form the menu belongs to.
  Form* OwnerForm() const;

  // As the user would: WM_COMMAND to the owning form; runs OnClick when the item and the form are
  // enabled.
  void Click();
  Event OnClick;

  intptr_t Tag = 0;

  // internals
  HMENU Handle() const { return menu_; }
  bool ShortcutActive() const;
  bool MatchesKey(int vk, int shift) const { return key_ != 0 && key_ == vk && keyShift_ == shift; }
  MenuItem* FindShortcut(int vk, int shift);
  static MenuItem* FromCommand(UINT id);
  void Rebuild();

 protected:
  explicit MenuItem(Form& owner, bool bar);   // root of a MainMenu or PopupMenu
  Form* owner_ = nullptr;
  bool bar_ = false;

 private:
  void Changed();
  std::string caption_, shortcut_;
  MenuItem* parent_ = nullptr;
  std::vector<MenuItem*> items_;
  HMENU menu_ = nullptr;
  UINT id_ = 0;
  int key_ = 0, keyShift_ = 0, group_ = 0;
  bool checked_ = false, enabled_ = true, visible_ = true, radio_ = false;
};

class MainMenu : public MenuItem {
 public:
  explicit MainMenu(Form& owner);   // becomes the form's menu bar
  ~MainMenu() override;
};

class PopupMenu : public MenuItem {
 public:
  explicit PopupMenu(Form& owner);
  ~PopupMenu() override;
  void Popup(int screenX, int screenY);   // shows the menu; the chosen item's OnClick runs
  Event OnPopup;                          // before the menu is shown
};

// "Ctrl+O" -> virtual key and ss* shift bits; false for unknown text. Empty text gives key 0.
bool ParseShortCut(const std::string& text, int& vk, int& shift);

}  // namespace tk
