// Menus over Win32 menu handles; shortcuts are matched by the form's key handling.
#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"

namespace tk {

namespace {
// Maps each live item's command id to the item, so the id carried by a WM_COMMAND can be turned
// back into its MenuItem. Constructors add entries and the destructor erases them. The
// function-local static is built on first use.
std::map<UINT, MenuItem*>& Registry() {
  static std::map<UINT, MenuItem*> m;
  return m;
}
// Each call hands out the next id. Ids are never reused, even after their item is destroyed.
UINT NextCommandId() {
  static UINT id = 1000;
  return id++;
}

// Lowercases byte by byte. The cast to unsigned char keeps tolower defined for bytes above 127.
std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

// Turns text such as "Ctrl+Shift+F5" into a virtual-key code and modifier flags. Empty text
// succeeds with vk 0 and shift 0, meaning no shortcut. An unknown modifier or key returns false,
// and vk and shift may then hold partial values.
bool ParseShortCut(const std::string& text, int& vk, int& shift) {
  vk = 0;
  shift = 0;
  if (text.empty()) return true;
  std::string rest = text;
  for (;;) {
    auto plus = rest.find('+');
    // A '+' that ends the text is not read as a separator, so "Ctrl++" leaves "+" as the key name,
    // which then matches nothing.
    if (plus == std::string::npos || plus + 1 == rest.size()) break;
    std::string mod = Lower(rest.substr(0, plus));
    // Modifiers are case-insensitive. Repeating one ORs the same flag again.
    if (mod == "ctrl") shift |= ssCtrl;
    else if (mod == "shift") shift |= ssShift;
    else if (mod == "alt") shift |= ssAlt;
    else return false;
    rest = rest.substr(plus + 1);
  }
  std::string k = Lower(rest);
  static const std::map<std::string, int> names = {
      {"bksp", VK_BACK}, {"tab", VK_TAB}, {"esc", VK_ESCAPE}, {"enter", VK_RETURN}, {"space", VK_SPACE},
      {"pgup", VK_PRIOR}, {"pgdn", VK_NEXT}, {"end", VK_END}, {"home", VK_HOME}, {"left", VK_LEFT},
      {"up", VK_UP}, {"right", VK_RIGHT}, {"down", VK_DOWN}, {"ins", VK_INSERT}, {"del", VK_DELETE},
  };
  // A single letter or digit becomes its uppercase character, which is its Win32 key code:
  // "ctrl+s" gives vk 'S'.
  if (k.size() == 1 && std::isalnum(static_cast<unsigned char>(k[0]))) {
    vk = std::toupper(static_cast<unsigned char>(k[0]));
    return true;
  }
  // "f1" to "f24" rely on VK_F1..VK_F24 being consecutive: "F5" gives n 5 and VK_F1 + 4, which is
  // VK_F5. "f0" and "f25" fail, and a lone "f" was already taken as a letter above.
  if (k.size() >= 2 && k[0] == 'f' && std::all_of(k.begin() + 1, k.end(), ::isdigit)) {
    int n = std::stoi(k.substr(1));
    if (n < 1 || n > 24) return false;
    vk = VK_F1 + n - 1;
    return true;
  }
  // Only the names in the table remain; anything else, such as "pause", fails.
  auto it = names.find(k);
  if (it == names.end()) return false;
  vk = it->second;
  return true;
}

// Root item: bar picks a menu-bar handle or a popup handle. Only this constructor sets owner_.
MenuItem::MenuItem(Form& owner, bool bar) : owner_(&owner), bar_(bar) {
  menu_ = bar ? CreateMenu() : CreatePopupMenu();
  id_ = NextCommandId();
  Registry()[id_] = this;
}

MenuItem::MenuItem(MenuItem& parent, const std::string& caption, const std::string& shortcut)
    : MenuItem(parent, parent.Count(), caption, shortcut) {}

// The position is clamped to [0, Count()], so -1 inserts first and 99 appends. A child has no
// native handle of its own until it gets a first child.
MenuItem::MenuItem(MenuItem& parent, int position, const std::string& caption, const std::string& shortcut)
    : caption_(caption), parent_(&parent) {
  id_ = NextCommandId();
  Registry()[id_] = this;
  SetShortCut(shortcut);
  // If the parent had no children, it was a plain entry. It now needs a popup handle, and its own
  // parent must rebuild so the entry gains the submenu, since hSubMenu is set only for items with
  // children.
  bool first = parent.items_.empty();
  parent.items_.insert(parent.items_.begin() + std::clamp(position, 0, parent.Count()), this);
  if (!parent.menu_) parent.menu_ = CreatePopupMenu();
  parent.Rebuild();
  if (first && parent.parent_) parent.parent_->Rebuild();  // attach the new submenu
}

// Children are orphaned by clearing their parent_, not deleted, so their later destructors do not
// touch this item. RemoveMenu detaches the submenu handles before DestroyMenu, so the children's
// handles survive.
MenuItem::~MenuItem() {
  Registry().erase(id_);
  if (parent_) {
    auto& v = parent_->items_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    parent_->Rebuild();
  }
  for (MenuItem* child : items_) child->parent_ = nullptr;
  if (menu_) {
    while (GetMenuItemCount(menu_) > 0) RemoveMenu(menu_, 0, MF_BYPOSITION);
    DestroyMenu(menu_);
  }
}

// Walks up to the root, whose owner_ is the form.
Form* MenuItem::OwnerForm() const {
  const MenuItem* m = this;
  while (m->parent_) m = m->parent_;
  return m->owner_;
}

MenuItem* MenuItem::FromCommand(UINT id) {
  auto it = Registry().find(id);
  return it == Registry().end() ? nullptr : it->second;
}

// Recreates the whole native menu from items_. It removes every entry by position, using
// RemoveMenu so submenu handles are kept, then appends each visible child in order. Hidden items
// are left out entirely, not grayed.
void MenuItem::Rebuild() {
  if (!menu_) return;
  while (GetMenuItemCount(menu_) > 0) RemoveMenu(menu_, 0, MF_BYPOSITION);
  for (MenuItem* c : items_) {
    if (!c->visible_) continue;
    MENUITEMINFOA mi{};
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
    mi.wID = c->id_;
    std::string text = c->caption_;
    if (c->IsSeparator()) {
      mi.fType = MFT_SEPARATOR;
      mi.fMask &= ~UINT(MIIM_STRING);
    } else {
      mi.fType = MFT_STRING;
      // A caption starting with '\b' is shown without that character. On a menu bar the entry is
      // also right-justified; in a popup the character is only stripped.
      if (!text.empty() && text[0] == '\b') {
        text.erase(0, 1);
        if (bar_) mi.fType |= MFT_RIGHTJUSTIFY;
      }
      if (c->radio_) mi.fType |= MFT_RADIOCHECK;
      // The tab puts the shortcut text in the menu's right-hand column. This is display only; key
      // matching uses key_ and keyShift_.
      if (!c->shortcut_.empty()) text += "\t" + c->shortcut_;
      // text must stay alive until InsertMenuItemA below has read it.
      mi.dwTypeData = const_cast<char*>(text.c_str());
    }
    mi.fState = (c->enabled_ ? MFS_ENABLED : MFS_GRAYED) | (c->checked_ ? MFS_CHECKED : 0);
    mi.hSubMenu = c->items_.empty() ? nullptr : c->menu_;
    InsertMenuItemA(menu_, UINT(GetMenuItemCount(menu_)), TRUE, &mi);
  }
  // The bar is redrawn only while it is the form window's current menu.
  if (bar_ && owner_ && owner_->hwnd() && GetMenu(owner_->hwnd()) == menu_) DrawMenuBar(owner_->hwnd());
}

// An item's look lives in its parent's native menu, so the parent is rebuilt.
void MenuItem::Changed() {
  if (parent_) parent_->Rebuild();
}

void MenuItem::SetCaption(const std::string& s) {
  caption_ = s;
  Changed();
}
// Unparsable text throws before anything is stored, leaving the old shortcut in place. The
// original text is kept for display.
void MenuItem::SetShortCut(const std::string& s) {
  int vk = 0, shift = 0;
  if (!ParseShortCut(s, vk, shift)) throw std::invalid_argument("Unknown shortcut \"" + s + "\"");
  shortcut_ = s;
  key_ = vk;
  keyShift_ = shift;
  Changed();
}
// Checking a radio item unchecks the radio siblings under the same parent with the same group_.
// Unchecking leaves the others alone.
void MenuItem::SetChecked(bool on) {
  checked_ = on;
  if (on && radio_ && parent_) {
    for (MenuItem* m : parent_->items_) {
      if (m != this && m->radio_ && m->group_ == group_) m->checked_ = false;
    }
  }
  Changed();
}
void MenuItem::SetEnabled(bool on) {
  enabled_ = on;
  Changed();
}
void MenuItem::SetVisible(bool on) {
  visible_ = on;
  Changed();
}
void MenuItem::SetRadioItem(bool on) {
  radio_ = on;
  Changed();
}

// A shortcut works only if this item and every ancestor are enabled. Visibility is not checked.
bool MenuItem::ShortcutActive() const {
  for (const MenuItem* m = this; m; m = m->parent_) {
    if (!m->enabled_) return false;
  }
  return true;
}

// Searches depth-first in item order, so the first active match wins. If a matching item is
// inactive, its descendants are still searched.
MenuItem* MenuItem::FindShortcut(int vk, int shift) {
  for (MenuItem* c : items_) {
    if (c->MatchesKey(vk, shift) && c->ShortcutActive()) return c;
    if (MenuItem* m = c->FindShortcut(vk, shift)) return m;
  }
  return nullptr;
}

// Does nothing while disabled. With a live form window the click goes through a synchronous
// WM_COMMAND; otherwise OnClick runs directly under Application::Guard.
void MenuItem::Click() {
  if (!enabled_) return;
  Form* f = OwnerForm();
  if (f && f->hwnd()) {
    SendMessageA(f->hwnd(), WM_COMMAND, MAKEWPARAM(id_, 0), 0);
  } else if (OnClick) {
    Application::Guard([&] { OnClick(); });
  }
}

// The destructor clears the form's menu only if it is still this one, so it does not unset a menu
// that replaced it.
MainMenu::MainMenu(Form& owner) : MenuItem(owner, true) { owner.SetMenu(this); }
MainMenu::~MainMenu() {
  if (owner_ && owner_->Menu() == this) owner_->SetMenu(nullptr);
}

PopupMenu::PopupMenu(Form& owner) : MenuItem(owner, false) { owner.AddPopup(this); }
PopupMenu::~PopupMenu() {
  if (owner_) owner_->RemovePopup(this);
}

// OnPopup runs first so handlers can adjust items, even when there is no window. The Win32 idiom
// of bringing the owner to the foreground and posting WM_NULL afterwards lets the menu close when
// the user clicks elsewhere. The chosen command arrives as WM_COMMAND at the owner.
void PopupMenu::Popup(int screenX, int screenY) {
  if (OnPopup) Application::Guard([&] { OnPopup(); });
  HWND owner = owner_ ? owner_->hwnd() : nullptr;
  if (!owner) return;
  SetForegroundWindow(owner);
  TrackPopupMenu(Handle(), TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenX, screenY, 0, owner, nullptr);
  PostMessageA(owner, WM_NULL, 0, 0);
}

}  // namespace tk
