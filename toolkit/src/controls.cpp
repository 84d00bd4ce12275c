// The standard controls over the system's window classes.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace tk {

namespace {
// Replaces the style bits under mask with bits and keeps all others, then invalidates the window
// so it repaints with the new style.
void SetStyleBits(HWND h, DWORD mask, DWORD bits) {
  LONG st = GetWindowLongA(h, GWL_STYLE);
  SetWindowLongA(h, GWL_STYLE, LONG((DWORD(st) & ~mask) | bits));
  InvalidateRect(h, nullptr, TRUE);
}
}  // namespace

// ---- Label ----

Label::Label(Control& parent, const std::string& caption)
    : Control(parent, "STATIC", WS_VISIBLE | SS_NOTIFY | SS_LEFTNOWORDWRAP) {
  // SS_NOTIFY in the style makes the label send click and double-click notifications, which
  // Command turns into events.
  SetCaption(caption);
}

void Label::Restyle() {
  // Centre and right alignment take precedence; word wrap applies only to left-aligned labels,
  // where SS_LEFT wraps and SS_LEFTNOWORDWRAP does not.
  DWORD bits = alignment_ == Alignment::Center ? SS_CENTER
               : alignment_ == Alignment::Right ? SS_RIGHT
               : wordWrap_ ? SS_LEFT : SS_LEFTNOWORDWRAP;
  SetStyleBits(hwnd_, SS_TYPEMASK, bits);
}
void Label::SetAlignment(Alignment a) {
  alignment_ = a;
  Restyle();
}
void Label::SetWordWrap(bool on) {
  wordWrap_ = on;
  Restyle();
}
void Label::SetTransparent(bool on) {
  transparent_ = on;
  Invalidate();
}
void Label::SetAutoSize(bool on) {
  autoSize_ = on;
  // Turning auto size off leaves the current size as it is.
  if (on) FitText();
}
void Label::SetCaption(const std::string& s) {
  Control::SetCaption(s);
  // While auto size is on, every caption change resizes the label.
  if (autoSize_) FitText();
}
void Label::FitText() {
  if (!hwnd_) return;
  HDC dc = GetDC(hwnd_);
  // The control's font is selected so the measurement matches what the label draws.
  HGDIOBJ old = SelectObject(dc, FontHandle());
  std::string s = Caption();
  // With word wrap the width stays and DT_CALCRECT computes the height for it; without, the width
  // starts at 0 and DrawTextA widens it to the single line.
  RECT r{0, 0, wordWrap_ ? Width() : 0, 0};
  // An empty caption is measured as one space, so the label keeps the height of one line instead
  // of shrinking to 0.
  DrawTextA(dc, s.empty() ? " " : s.c_str(), -1, &r, DT_CALCRECT | (wordWrap_ ? DT_WORDBREAK : DT_SINGLELINE));
  SelectObject(dc, old);
  ReleaseDC(hwnd_, dc);
  // Only the size changes, and for a wrapped label only the height.
  SetBounds(Left(), Top(), wordWrap_ ? Width() : r.right, r.bottom);
}
void Label::Command(WORD code) {
  if (code == STN_CLICKED && OnClick) OnClick();
  if (code == STN_DBLCLK && OnDblClick) OnDblClick();
}
HBRUSH Label::CtlColor(HDC dc) {
  // The base call is made even for a transparent label because it sets the text colour on the
  // device context.
  HBRUSH b = Control::CtlColor(dc);
  if (transparent_) {
    SetBkMode(dc, TRANSPARENT);
    // A null brush paints nothing behind the text.
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  }
  return b;
}

// A transparent label is drawn whole in a memory bitmap and shown with one copy: first what its
// parent shows at its place (the parent paints itself into the bitmap, moved to the label's
// position), then the system's text over it.
void Label::PaintTransparent(HDC dc) {
  RECT client;
  GetClientRect(hwnd_, &client);
  // The bitmap has the label's client size, so one BitBlt covers the whole label.
  MemorySurface buffer(client.right, client.bottom);
  if (parent_) {
    // The rectangle is the label's place in the parent's client coordinates, taken from Left and
    // Top.
    parent_->PaintBackgroundInto(buffer.dc(), RECT{Left(), Top(), Left() + client.right, Top() + client.bottom});
  } else {
    // Without a parent the bitmap is filled with the label's own background colour.
    FillSolid(buffer.dc(), client, BackColorRef());
  }
  // The label's original procedure draws its text over the background already in the bitmap.
  CallDefault(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(buffer.dc()), PRF_CLIENT);
  BitBlt(dc, 0, 0, client.right, client.bottom, buffer.dc(), 0, 0, SRCCOPY);
}

LRESULT Label::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (transparent_) {
    switch (msg) {
      case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd_, &ps);
        PaintTransparent(dc);
        EndPaint(hwnd_, &ps);
        return 0;
      }
      case WM_PRINTCLIENT:
        PaintTransparent(reinterpret_cast<HDC>(wp));
        return 0;
      case WM_ERASEBKGND:
        // Each paint covers the whole client area from the bitmap, so an erase would only be
        // painted over.
        return 1;
      case WM_SETTEXT:
      case WM_ENABLE: {
        // The system's label draws its new text straight over the old one; it is drawn whole
        // at the next paint instead.
        const bool shown = (GetWindowLongA(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0;
        // Redrawing is switched off only for a shown label while the text or enabled state
        // changes, and the whole label is invalidated without erase afterwards.
        if (shown) CallDefault(WM_SETREDRAW, FALSE, 0);
        LRESULT r = Control::HandleMessage(msg, wp, lp);
        if (shown) CallDefault(WM_SETREDRAW, TRUE, 0);
        InvalidateRect(hwnd_, nullptr, FALSE);
        return r;
      }
      default:
        break;
    }
  }
  return Control::HandleMessage(msg, wp, lp);
}

// ---- Button ----

Button::Button(Control& parent, const std::string& caption)
    : Control(parent, "BUTTON", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY) {
  // BS_NOTIFY in the style is what makes the button report double clicks to Command.
  SetCaption(caption);
}

Button::~Button() {
  // A button being destroyed is removed from its form's default and cancel registrations so the
  // form keeps no pointer to it.
  if (Form* f = OwnerForm()) {
    f->RegisterDefault(this, false);
    f->RegisterCancel(this, false);
  }
}

void Button::Restyle() {
  if (!hwnd_) return;
  // A glyph or the flat look needs owner drawing, done in DrawItem; otherwise the system draws the
  // button, with the default frame while drawnDefault_ is set.
  DWORD type = (!glyph_.Empty() || flat_) ? BS_OWNERDRAW : drawnDefault_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  SetStyleBits(hwnd_, BS_TYPEMASK, type);
}

void Button::ShowAsDefault(bool on) {
  // drawnDefault_ only changes the look; default_ and the form's registration stay as they are.
  if (on == drawnDefault_) return;
  drawnDefault_ = on;
  Restyle();
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

void Button::SetDefault(bool on) {
  default_ = on;
  // A default button also looks like one, and the form is told of the change.
  drawnDefault_ = on;
  if (Form* f = OwnerForm()) f->RegisterDefault(this, on);
  Restyle();
}
void Button::SetCancel(bool on) {
  cancel_ = on;
  if (Form* f = OwnerForm()) f->RegisterCancel(this, on);
}
void Button::SetGlyph(Bitmap&& glyph) {
  // Restyle switches to owner drawing when the glyph is not empty and back when it is.
  glyph_ = std::move(glyph);
  Restyle();
}
void Button::SetDisabledGlyph(Bitmap&& glyph) {
  disabledGlyph_ = std::move(glyph);
  // The disabled glyph is only used by DrawItem while the button is disabled, so the style does
  // not change.
  Invalidate();
}
void Button::SetFlat(bool on) {
  flat_ = on;
  Restyle();
}

void Button::Click() {
  // BM_CLICK makes the button act as if pressed and released, which leads to the same BN_CLICKED
  // path as a user's click.
  if (hwnd_) SendMessageA(hwnd_, BM_CLICK, 0, 0);
}

void Button::Command(WORD code) {
  if (code == BN_CLICKED) {
    // The modal result reaches the form before OnClick runs, so the handler sees it already set.
    if (modalResult_ != mrNone) {
      if (Form* f = OwnerForm()) f->SetModalResult(modalResult_);
    }
    if (OnClick) OnClick();
  } else if (code == BN_DOUBLECLICKED) {
    // Without a double-click handler the second click of a double click still raises OnClick, so
    // two quick clicks give two clicks.
    if (OnDblClick) OnDblClick();
    else if (OnClick) OnClick();
  }
}

LRESULT Button::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (flat_) {
    // The first move over a flat button makes it hot and asks for one WM_MOUSELEAVE; hot_ keeps
    // this to once per entry, and leaving clears it so the edge disappears.
    if (msg == WM_MOUSEMOVE && !hot_) {
      hot_ = true;
      TRACKMOUSEEVENT t{sizeof t, TME_LEAVE, hwnd_, 0};
      TrackMouseEvent(&t);
      Invalidate();
    } else if (msg == WM_MOUSELEAVE) {
      hot_ = false;
      Invalidate();
    }
  }
  return Control::HandleMessage(msg, wp, lp);
}

// Owner-drawn look of bitmap and flat buttons: face, frame, glyph left of the caption.
void Button::SetGlyphRight(bool on) {
  // Moves the glyph to the right of the caption; the button is repainted.
  glyphRight_ = on;
  Invalidate();
}

void Button::DrawItem(DRAWITEMSTRUCT* di) {
  HDC dc = di->hDC;
  RECT r = di->rcItem;
  // ODS_SELECTED marks the pressed state, which moves glyph and text one pixel down and right.
  bool pressed = di->itemState & ODS_SELECTED;
  bool disabled = di->itemState & ODS_DISABLED;
  // The face uses the control's own colour only when one is set; a default colour gives the system
  // button face, not the parent's colour.
  FillSolid(dc, r, color_ == clDefault ? GetSysColor(COLOR_BTNFACE) : ToColorRef(color_));
  // A flat button shows an edge only while hot or pressed; a normal button always has the push
  // frame.
  if (!flat_ || hot_ || pressed) {
    if (flat_) DrawEdge(dc, &r, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    else DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  }
  // A normal button drawn as default or holding the focus gets a black outer frame.
  if (!flat_ && (drawnDefault_ || (di->itemState & ODS_FOCUS))) {
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  int off = pressed ? 1 : 0;
  std::string text = Caption();
  HGDIOBJ oldFont = SelectObject(dc, FontHandle());
  SIZE ts{0, 0};
  if (!text.empty()) {
    RECT calc{0, 0, 0, 0};
    // DT_CALCRECT measures the caption without drawing it.
    DrawTextA(dc, text.c_str(), -1, &calc, DT_CALCRECT | DT_SINGLELINE);
    ts.cx = calc.right;
    ts.cy = calc.bottom;
  }
  const Bitmap& g = (disabled && !disabledGlyph_.Empty()) ? disabledGlyph_ : glyph_;
  int gap = (!g.Empty() && !text.empty()) ? 4 : 0;
  // Glyph and text are centred as one block. For a button 100 wide, a glyph 16 wide, gap 4 and
  // text 40 wide: total 60 and x 20, so the glyph goes at 20 and the text at 40; with the glyph
  // right the text goes at 20 and the glyph at 64. Pressing adds 1.
  int total = g.Width() + gap + ts.cx;
  int x = (r.left + r.right - total) / 2 + off;
  if (!g.Empty()) {
    const int gx = glyphRight_ ? x + ts.cx + gap : x;
    int gy = (r.top + r.bottom - g.Height()) / 2 + off;
    MemorySurface glyph = MemorySurface::Borrow(g.Handle());
    // The bottom-left pixel of the glyph is taken as its transparent colour.
    COLORREF transparent = GetPixel(glyph.dc(), 0, g.Height() - 1);
    TransparentBlt(dc, gx, gy, g.Width(), g.Height(), glyph.dc(), 0, 0, g.Width(), g.Height(), transparent);
    if (!glyphRight_) x += g.Width() + gap;
  }
  if (!text.empty()) {
    SetBkMode(dc, TRANSPARENT);
    // The text is centred vertically in its own measured height.
    RECT tr{x, (r.top + r.bottom - ts.cy) / 2 + off, x + ts.cx, (r.top + r.bottom + ts.cy) / 2 + off};
    if (disabled) {
      // A disabled caption is drawn twice: in the highlight colour one pixel down and right, then
      // in the grey text colour in place, which gives an embossed look.
      OffsetRect(&tr, 1, 1);
      SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
      DrawTextA(dc, text.c_str(), -1, &tr, DT_SINGLELINE);
      OffsetRect(&tr, -1, -1);
      SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    } else {
      SetTextColor(dc, TextColorRef());
    }
    DrawTextA(dc, text.c_str(), -1, &tr, DT_SINGLELINE);
  }
  // The original font goes back into the device context before the focus rectangle is drawn.
  SelectObject(dc, oldFont);
  if ((di->itemState & ODS_FOCUS) && !flat_) {
    RECT fr = r;
    // The focus rectangle sits 4 pixels inside the button.
    InflateRect(&fr, -4, -4);
    DrawFocusRect(dc, &fr);
  }
}

// ---- Edit ----

Edit::Edit(Control& parent) : Edit(parent, Options{}) {}

// The style is built from the options and the members' starting values before the window exists;
// border adds the sunken client edge.
Edit::Edit(Control& parent, const Options& options) : options_(options) {
  CreateChild(parent, "EDIT", WS_VISIBLE | WS_TABSTOP | StyleBits(), options.border ? WS_EX_CLIENTEDGE : 0);
}

DWORD Edit::StyleBits() const {
  // A single-line edit always scrolls sideways; a multi-line one only with hScroll, and otherwise
  // wraps its lines.
  DWORD s = alignment_ == Alignment::Center ? ES_CENTER : alignment_ == Alignment::Right ? ES_RIGHT : ES_LEFT;
  if (options_.multiLine) {
    s |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    if (options_.vScroll) s |= WS_VSCROLL;
    if (options_.hScroll) s |= WS_HSCROLL | ES_AUTOHSCROLL;
  } else {
    s |= ES_AUTOHSCROLL;
  }
  if (readOnly_) s |= ES_READONLY;
  // A password character applies only to a single-line edit.
  if (passwordChar_ && !options_.multiLine) s |= ES_PASSWORD;
  return s;
}

void Edit::SetMultiLine(bool on) {
  if (options_.multiLine == on) return;
  options_.multiLine = on;
  // The window is re-created with the new style, the current extended style and its visibility;
  // RecreateWindow keeps only text, place, state and hint, so the length limit, tab stops and
  // password character are sent again.
  RecreateWindow(StyleBits() | WS_TABSTOP | (Visible() ? WS_VISIBLE : 0),
                 DWORD(GetWindowLongA(hwnd_, GWL_EXSTYLE)));
  SetMaxLength(maxLength_);
  if (!tabStops_.empty()) SetTabStops(tabStops_);
  if (passwordChar_) SetPasswordChar(passwordChar_);
}

void Edit::SetScrollBars(bool vertical, bool horizontal) {
  options_.vScroll = vertical;
  options_.hScroll = horizontal;
  // As for the other style changes, the length limit and tab stops are sent again to the new
  // window.
  RecreateWindow(StyleBits() | WS_TABSTOP | (Visible() ? WS_VISIBLE : 0),
                 DWORD(GetWindowLongA(hwnd_, GWL_EXSTYLE)));
  SetMaxLength(maxLength_);
  if (!tabStops_.empty()) SetTabStops(tabStops_);
}

void Edit::SetAlignment(Alignment a) {
  if (alignment_ == a) return;
  alignment_ = a;
  RecreateWindow(StyleBits() | WS_TABSTOP | (Visible() ? WS_VISIBLE : 0),
                 DWORD(GetWindowLongA(hwnd_, GWL_EXSTYLE)));
  SetMaxLength(maxLength_);
  if (!tabStops_.empty()) SetTabStops(tabStops_);
  if (passwordChar_) SetPasswordChar(passwordChar_);
}

void Edit::SetPasswordChar(char c) {
  passwordChar_ = c;
  // The character goes as an unsigned byte so values above 127 are not sign-extended; 0 turns
  // masking off.
  SendMessageA(hwnd_, EM_SETPASSWORDCHAR, static_cast<unsigned char>(c), 0);
  Invalidate();
}
void Edit::SetMaxLength(int n) {
  // Negative limits become 0, which the edit control takes as its own maximum rather than as no
  // text.
  maxLength_ = std::max(0, n);
  SendMessageA(hwnd_, EM_LIMITTEXT, WPARAM(maxLength_), 0);
}
bool Edit::ReadOnly() const { return readOnly_; }
void Edit::SetReadOnly(bool on) {
  readOnly_ = on;
  // readOnly_ is kept so a re-created window is read-only too.
  SendMessageA(hwnd_, EM_SETREADONLY, on, 0);
}

void Edit::SetTabStops(const std::vector<int>& dialogUnits) {
  // The stops are kept to be sent again after re-creation, and EM_SETTABSTOPS reads them from this
  // member; an empty list sends a count of 0 and null, which gives the default stops.
  tabStops_ = dialogUnits;
  SendMessageA(hwnd_, EM_SETTABSTOPS, WPARAM(tabStops_.size()),
               reinterpret_cast<LPARAM>(tabStops_.empty() ? nullptr : tabStops_.data()));
  Invalidate();
}
int Edit::SelStart() const {
  DWORD s = 0, e = 0;
  // EM_GETSEL fills the start and the position just past the end of the selection.
  SendMessageA(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  return int(s);
}
int Edit::SelLength() const {
  DWORD s = 0, e = 0;
  SendMessageA(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  // The length is end minus start: start 3 and end 8 give 5.
  return int(e - s);
}
void Edit::SetSelStart(int pos) { SendMessageA(hwnd_, EM_SETSEL, WPARAM(pos), LPARAM(pos)); }
// The length counts from the current start, so SetSelStart followed by SetSelLength selects a
// range.
void Edit::SetSelLength(int len) {
  int s = SelStart();
  SendMessageA(hwnd_, EM_SETSEL, WPARAM(s), LPARAM(s + len));
}
std::string Edit::SelText() const {
  std::string t = Caption();
  // The start is clipped to the text length so substr never throws; substr itself clips the
  // length.
  int s = std::min<int>(SelStart(), int(t.size()));
  return t.substr(size_t(s), size_t(std::max(0, SelLength())));
}
// TRUE makes the replacement undoable.
void Edit::SetSelText(const std::string& s) { SendMessageA(hwnd_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(s.c_str())); }
// The range 0 to -1 selects all text.
void Edit::SelectAll() { SendMessageA(hwnd_, EM_SETSEL, 0, -1); }

void Edit::SetCaption(const std::string& s) {
  // Single-line text goes in unchanged.
  if (!options_.multiLine) {
    Control::SetCaption(s);
    return;
  }
  std::string t;
  t.reserve(s.size() + 16);
  for (size_t i = 0; i < s.size(); ++i) {
    // A lone \n becomes \r\n, the line break a multi-line edit shows; an existing \r\n is kept.
    // "a\nb\r\nc" becomes "a\r\nb\r\nc".
    if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) t += '\r';
    t += s[i];
  }
  Control::SetCaption(t);
  // A multi-line edit does not report a change made through its window text.
  if (OnChange) Application::Guard([&] { OnChange(); });
}

std::vector<std::string> Edit::Lines() const {
  std::vector<std::string> lines;
  std::string t = Caption(), cur;
  for (size_t i = 0; i < t.size(); ++i) {
    // Lines split only at \r\n; a lone \r or \n stays inside its line.
    if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
      lines.push_back(cur);
      cur.clear();
      ++i;
    } else {
      cur += t[i];
    }
  }
  // Text ending in \r\n gives a last empty line: "a\r\n" gives "a" and "", while empty text gives
  // no lines at all.
  if (!cur.empty() || !t.empty()) lines.push_back(cur);
  return lines;
}

void Edit::Command(WORD code) {
  if (code == EN_CHANGE && OnChange) OnChange();
}

void Edit::DefaultColors(Color& back, Color& text) const {
  // Edits default to the window colours rather than their parent's.
  back = clWindow;
  text = clWindowText;
}

// ---- CheckBox and RadioButton ----

CheckBox::CheckBox(Control& parent, const std::string& caption)
    : Control(parent, "BUTTON", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX) {
  // BS_AUTOCHECKBOX lets the system toggle the box on each click before BN_CLICKED arrives.
  SetCaption(caption);
}
// Takes a style from the caller; radio buttons are built through this one.
CheckBox::CheckBox(Control& parent, const std::string& caption, DWORD style) : Control(parent, "BUTTON", style) {
  SetCaption(caption);
}
bool CheckBox::Checked() const { return SendMessageA(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED; }
void CheckBox::SetChecked(bool on) {
  // OnClick is raised only for a real change, so setting the current state again fires nothing.
  if (Checked() == on) return;
  SendMessageA(hwnd_, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
  if (OnClick) Application::Guard([&] { OnClick(); });
}
void CheckBox::Command(WORD code) {
  if (code == BN_CLICKED && OnClick) OnClick();
}
void CheckBox::DefaultColors(Color& back, Color& text) const {
  // clDefault takes the parent's background, so the box matches its container.
  back = clDefault;
  text = clWindowText;
}

// BS_RADIOBUTTON is not the automatic kind: the system does not check it on a click, so Command
// does, and the group is kept by the toolkit among the parent's children.
RadioButton::RadioButton(Control& parent, const std::string& caption)
    : CheckBox(parent, caption, WS_VISIBLE | BS_RADIOBUTTON) {
  // Only the first radio button of a container is a tab stop, as in a dialog's group.
  bool first = true;
  // The new button is already among the parent's children, added by CreateChild, so it is skipped;
  // any other radio button there makes it not the first.
  for (Control* c : parent.Children()) {
    if (c != this && dynamic_cast<RadioButton*>(c)) first = false;
  }
  if (first) SetTabStop(true);
}

void RadioButton::SetChecked(bool on) {
  if (Checked() == on) return;
  SendMessageA(hwnd_, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
  // The group is every radio button with the same parent; each other one is unchecked directly,
  // without raising its OnClick.
  if (on && parent_) {
    for (Control* c : parent_->Children()) {
      auto* r = dynamic_cast<RadioButton*>(c);
      if (r && r != this && r->hwnd()) SendMessageA(r->hwnd(), BM_SETCHECK, BST_UNCHECKED, 0);
    }
  }
  // Unchecking raises nothing.
  if (on && OnClick) Application::Guard([&] { OnClick(); });
}

void RadioButton::Command(WORD code) {
  if (code == BN_CLICKED) {
    // A click on an already checked button only raises OnClick; an unchecked one is checked
    // through SetChecked, which unchecks the others and raises OnClick itself.
    if (Checked()) {
      if (OnClick) OnClick();
    } else {
      SetChecked(true);
    }
  }
}

// ---- ListControl, ComboBox, ListBox ----

ListControl::ListControl(Control& parent, const char* cls, DWORD style, DWORD exStyle, bool combo)
    : Control(parent, cls, style, exStyle), combo_(combo) {}

void ListControl::AddItem(const std::string& s) {
  // combo_ picks the combo-box or list-box form of each message, so both kinds share these
  // methods.
  SendMessageA(hwnd_, combo_ ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
}
void ListControl::InsertItem(int index, const std::string& s) {
  SendMessageA(hwnd_, combo_ ? CB_INSERTSTRING : LB_INSERTSTRING, WPARAM(index), reinterpret_cast<LPARAM>(s.c_str()));
}
void ListControl::RemoveItem(int index) { SendMessageA(hwnd_, combo_ ? CB_DELETESTRING : LB_DELETESTRING, WPARAM(index), 0); }
void ListControl::ClearItems() { SendMessageA(hwnd_, combo_ ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0); }
int ListControl::ItemCount() const {
  LRESULT n = SendMessageA(hwnd_, combo_ ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
  // An error result is reported as an empty list.
  return n < 0 ? 0 : int(n);
}
std::string ListControl::Item(int index) const {
  LRESULT n = SendMessageA(hwnd_, combo_ ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, WPARAM(index), 0);
  // A negative length is the control's error for an index outside the list.
  if (n < 0) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  std::string s(size_t(n) + 1, '\0');
  // The count returned by the copy replaces the measured one, and a negative result leaves an
  // empty string.
  n = SendMessageA(hwnd_, combo_ ? CB_GETLBTEXT : LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(&s[0]));
  s.resize(size_t(std::max<LRESULT>(0, n)));
  return s;
}
void ListControl::SetItem(int index, const std::string& s) {
  // Selection and item data are read before the item is removed, since removal loses both; the
  // item is then inserted at the same index and its data put back.
  int sel = ItemIndex();
  intptr_t data = ItemData(index);
  RemoveItem(index);
  InsertItem(index, s);
  SetItemData(index, data);
  // The selection is restored only when this item was the selected one.
  if (sel == index) SendMessageA(hwnd_, combo_ ? CB_SETCURSEL : LB_SETCURSEL, WPARAM(index), 0);
}
std::vector<std::string> ListControl::Items() const {
  std::vector<std::string> v;
  for (int i = 0, n = ItemCount(); i < n; ++i) v.push_back(Item(i));
  return v;
}
void ListControl::SetItems(const std::vector<std::string>& items) {
  ClearItems();
  // Items are added, not inserted, so a sorted control sorts them.
  for (const auto& s : items) AddItem(s);
}
int ListControl::IndexOf(const std::string& s) const {
  for (int i = 0, n = ItemCount(); i < n; ++i) {
    // The first exact, case-sensitive match wins; -1 when there is none.
    if (Item(i) == s) return i;
  }
  return -1;
}
int ListControl::ItemIndex() const {
  LRESULT i = SendMessageA(hwnd_, combo_ ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
  // An error or no-selection result becomes -1.
  return i < 0 ? -1 : int(i);
}
void ListControl::SetItemIndex(int index) {
  SendMessageA(hwnd_, combo_ ? CB_SETCURSEL : LB_SETCURSEL, WPARAM(index), 0);
}
intptr_t ListControl::ItemData(int index) const {
  return intptr_t(SendMessageA(hwnd_, combo_ ? CB_GETITEMDATA : LB_GETITEMDATA, WPARAM(index), 0));
}
void ListControl::SetItemData(int index, intptr_t data) {
  SendMessageA(hwnd_, combo_ ? CB_SETITEMDATA : LB_SETITEMDATA, WPARAM(index), LPARAM(data));
}

ComboBox::ComboBox(Control& parent, Style style)
    : ListControl(parent, "COMBOBOX", WS_VISIBLE | StyleFor(style, false), 0, true), style_(style) {
  // The height given is that of the closed box; SetBounds adds the drop-down list below it.
  SetBounds(0, 0, 121, 21);
}

DWORD ComboBox::StyleFor(Style style, bool sorted) {
  return WS_TABSTOP | WS_VSCROLL | CBS_AUTOHSCROLL | (style == Style::DropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN) |
         (sorted ? CBS_SORT : 0);
}

void ComboBox::SetBounds(int left, int top, int width, int height) {
  if (!hwnd_) return;
  LRESULT item = SendMessageA(hwnd_, CB_GETITEMHEIGHT, 0, 0);
  // The list part is the item height, at least 13, times the drop-down count, at least 1, plus 4:
  // items 15 high and a count of 8 give 124, so a height of 21 makes the window 145 high.
  int list = int(std::max<LRESULT>(item, 13)) * std::max(1, dropDownCount_) + 4;
  SetWindowPos(hwnd_, nullptr, left, top, std::max(0, width), std::max(0, height) + list, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The one way a combo box is re-created. The style comes from what the box was made with, never
// from the live window: the system moves some of it (the list's scroll bar) off the box itself.
void ComboBox::Recreate() {
  // Everything the new window would lose is copied first: items with their data, the chosen item
  // by text and data, the edit text and the bounds.
  const std::vector<std::string> items = Items();
  std::vector<intptr_t> data;
  for (int i = 0; i < int(items.size()); ++i) data.push_back(ItemData(i));
  const int index = ItemIndex();
  const std::string chosen = index >= 0 ? Item(index) : std::string();
  const intptr_t chosenData = index >= 0 ? data[size_t(index)] : 0;
  const std::string text = Caption();
  const int l = Left(), t = Top(), w = Width(), h = Height();
  RecreateWindow(StyleFor(style_, sorted_) | (Visible() ? WS_VISIBLE : 0), 0);
  for (size_t i = 0; i < items.size(); ++i) {
    // CB_ADDSTRING returns where the item went, which in a sorted box differs from i, so the data
    // is set at that index.
    const LRESULT at = SendMessageA(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(items[i].c_str()));
    if (at >= 0) SetItemData(int(at), data[i]);
  }
  // The chosen item again, wherever sorting put it.
  for (int i = 0, n = ItemCount(); index >= 0 && i < n; ++i) {
    if (Item(i) == chosen && ItemData(i) == chosenData) {
      ListControl::SetItemIndex(i);
      break;
    }
  }
  // The free text is put back only in an editable box with nothing chosen.
  if (index < 0 && style_ == Style::DropDown) SetWindowTextA(hwnd_, text.c_str());
  // The saved bounds go back through this class's SetBounds, which adds the list height again.
  SetBounds(l, t, w, h);
  SetMaxLength(maxLength_);
}

void ComboBox::SetStyle(Style s) {
  if (s == style_) return;
  style_ = s;
  Recreate();
}

void ComboBox::SetSorted(bool on) {
  if (on == sorted_) return;
  sorted_ = on;
  Recreate();
}

void ComboBox::SetMaxLength(int n) {
  maxLength_ = std::max(0, n);
  // As for the edit, 0 means the control's own maximum.
  SendMessageA(hwnd_, CB_LIMITTEXT, WPARAM(maxLength_), 0);
}

void ComboBox::SetDropDownCount(int n) {
  // The closed height is read before the count changes, so only the list part grows or shrinks.
  int h = Height();
  dropDownCount_ = n;
  SetBounds(Left(), Top(), Width(), h);
}

void ComboBox::SetItemIndex(int index) {
  // Unlike Choose, this raises OnClick but not OnChange.
  ListControl::SetItemIndex(index);
  if (OnClick) Application::Guard([&] { OnClick(); });
}

bool ComboBox::DroppedDown() const { return hwnd_ && SendMessageA(hwnd_, CB_GETDROPPEDSTATE, 0, 0); }

void ComboBox::Choose(int index) {
  if (!hwnd_ || !parent_) return;
  SendMessageA(hwnd_, CB_SETCURSEL, WPARAM(index), 0);
  // Choose acts like a user's choice: the parent gets the same CBN_SELCHANGE the box would send,
  // and its HandleMessage passes it back to Command, which raises OnClick and OnChange.
  SendMessageA(parent_->hwnd(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd_), CBN_SELCHANGE), reinterpret_cast<LPARAM>(hwnd_));
}

void ComboBox::Command(WORD code) {
  switch (code) {
    case CBN_SELCHANGE:
      if (OnClick) Application::Guard([&] { OnClick(); });
      if (OnChange) OnChange();
      break;
    case CBN_EDITCHANGE:
      if (OnChange) OnChange();
      break;
    case CBN_DBLCLK:
      if (OnDblClick) OnDblClick();
      break;
    case CBN_SETFOCUS:
      // Enter and exit are raised from these notifications only for the DropDown style.
      if (OnEnter && style_ == Style::DropDown) OnEnter();
      break;
    case CBN_KILLFOCUS:
      if (OnExit && style_ == Style::DropDown) OnExit();
      break;
    default:
      break;
  }
}

void ComboBox::DefaultColors(Color& back, Color& text) const {
  back = clWindow;
  text = clWindowText;
}

// LBS_NOTIFY lets Command receive selection and double-click notifications; LBS_NOINTEGRALHEIGHT
// keeps the exact height given rather than a whole number of items.
ListBox::ListBox(Control& parent, bool multiSelect, bool sorted)
    : ListControl(parent, "LISTBOX",
                  WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                      (multiSelect ? LBS_EXTENDEDSEL : 0) | (sorted ? LBS_SORT : 0),
                  WS_EX_CLIENTEDGE, false),
      multi_(multiSelect) {}

// LB_GETSEL gives a positive value for a selected item and a negative one for a bad index, so both
// unselected and invalid give false.
bool ListBox::Selected(int index) const { return SendMessageA(hwnd_, LB_GETSEL, WPARAM(index), 0) > 0; }
void ListBox::SetSelected(int index, bool on) {
  // Multi-select changes each item on its own; single-select has one current item, and clearing
  // sets it to -1, none.
  if (multi_) SendMessageA(hwnd_, LB_SETSEL, on, LPARAM(index));
  else SendMessageA(hwnd_, LB_SETCURSEL, on ? WPARAM(index) : WPARAM(-1), 0);
}
int ListBox::SelCount() const {
  // A single-select list has at most one selected item.
  if (!multi_) return ItemIndex() >= 0 ? 1 : 0;
  LRESULT n = SendMessageA(hwnd_, LB_GETSELCOUNT, 0, 0);
  return n < 0 ? 0 : int(n);
}
int ListBox::TopIndex() const { return int(SendMessageA(hwnd_, LB_GETTOPINDEX, 0, 0)); }
void ListBox::SetTopIndex(int index) { SendMessageA(hwnd_, LB_SETTOPINDEX, WPARAM(index), 0); }
void ListBox::Command(WORD code) {
  if (code == LBN_SELCHANGE && OnClick) OnClick();
  if (code == LBN_DBLCLK && OnDblClick) OnDblClick();
}
void ListBox::DefaultColors(Color& back, Color& text) const {
  back = clWindow;
  text = clWindowText;
}

// ---- ScrollBar ----

ScrollBar::ScrollBar(Control& parent, Kind kind)
    : Control(parent, "SCROLLBAR", WS_VISIBLE | WS_TABSTOP | (kind == Kind::Horizontal ? SBS_HORZ : SBS_VERT)) {
  // A horizontal bar is 121 wide and the system's scroll bar height tall; a vertical bar the other
  // way round.
  SetBounds(0, 0, kind == Kind::Horizontal ? 121 : GetSystemMetrics(SM_CXVSCROLL),
            kind == Kind::Horizontal ? GetSystemMetrics(SM_CYHSCROLL) : 121);
  Apply();
}

void ScrollBar::Apply() {
  if (!hwnd_) return;
  // The page is 0, and SIF_DISABLENOSCROLL greys the bar instead of hiding it when there is
  // nothing to scroll.
  SCROLLINFO si{sizeof si, SIF_RANGE | SIF_POS | SIF_PAGE | SIF_DISABLENOSCROLL, min_, max_, 0, pos_, 0};
  SetScrollInfo(hwnd_, SB_CTL, &si, TRUE);
}

void ScrollBar::SetParams(int position, int min, int max) {
  // The range is checked before anything is stored, so a bad call leaves the bar unchanged.
  if (max < min) throw std::invalid_argument("Scroll bar property out of range");
  min_ = min;
  max_ = max;
  // SetParams(150, 0, 100) stores position 100 and raises OnChange only if the position was not
  // already 100.
  int p = std::clamp(position, min_, max_);
  bool changed = p != pos_;
  pos_ = p;
  Apply();
  if (changed && OnChange) Application::Guard([&] { OnChange(); });
}

void ScrollBar::Scrolled(int code, int pos) {
  int p = pos_;
  switch (code) {
    case SB_LINEUP: p -= small_; break;
    case SB_LINEDOWN: p += small_; break;
    case SB_PAGEUP: p -= large_; break;
    case SB_PAGEDOWN: p += large_; break;
    // The message carries only a 16-bit position; while the thumb is dragged, the 32-bit track
    // position is read from the bar when it can be.
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      SCROLLINFO si{sizeof si, SIF_TRACKPOS, 0, 0, 0, 0, 0};
      p = pos;
      if (code == SB_THUMBTRACK && GetScrollInfo(hwnd_, SB_CTL, &si)) p = si.nTrackPos;
      break;
    }
    case SB_TOP: p = min_; break;
    case SB_BOTTOM: p = max_; break;
    default: break;
  }
  // Every step ends inside the range: at 95 with a maximum of 100 and a large step of 10, a page
  // down gives 100.
  p = std::clamp(p, min_, max_);
  // OnScroll sees the clamped position before it is applied.
  if (OnScroll) OnScroll(code, p);
  SetPosition(p);
}

// ---- GroupBox ----

GroupBox::GroupBox(Control& parent, const std::string& caption)
    : Control(parent, "BUTTON", WS_VISIBLE | BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT) {
  // WS_EX_CONTROLPARENT in the style lets dialog-style tab navigation enter the group's children.
  SetCaption(caption);
}
void GroupBox::DefaultColors(Color& back, Color& text) const {
  // The group takes its parent's background, while the text uses the window text colour.
  back = clDefault;
  text = clWindowText;
}
HBRUSH GroupBox::CtlColor(HDC dc) { return Control::CtlColor(dc); }
LRESULT GroupBox::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_ERASEBKGND) {
    RECT r;
    GetClientRect(hwnd_, &r);
    // The client area is filled with the group's background colour, which may come from its
    // parent, before the frame and caption are drawn.
    FillSolid(reinterpret_cast<HDC>(wp), r, BackColorRef());
    return 1;
  }
  if (msg == WM_NCHITTEST) return HTCLIENT;  // so that clicks on the frame's free area reach it
  // Graphic children are drawn after the default painting, on a new device context, so they appear
  // over the frame.
  if (msg == WM_PAINT && !graphics_.empty()) {
    LRESULT r = Control::HandleMessage(msg, wp, lp);
    HDC dc = GetDC(hwnd_);
    PaintGraphics(dc);
    ReleaseDC(hwnd_, dc);
    return r;
  }
  return Control::HandleMessage(msg, wp, lp);
}

// ---- Panel ----

Panel::Panel(Control& parent, const std::string& caption)
    : Control(parent, "tkPanel", WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT) {
  // A panel has its own colour, the button face, rather than inheriting its parent's.
  color_ = clBtnFace;
  SetBounds(0, 0, 185, 41);
  Control::SetCaption(caption);
}
void Panel::SetBevelOuter(Bevel b) {
  outer_ = b;
  Invalidate();
}
void Panel::SetBevelInner(Bevel b) {
  inner_ = b;
  Invalidate();
}
void Panel::SetBevelWidth(int w) {
  // The width is at least 1.
  bevelWidth_ = std::max(1, w);
  Invalidate();
}
void Panel::SetBorder(bool single) {
  border_ = single;
  Invalidate();
}
void Panel::SetAlignment(Alignment a) {
  alignment_ = a;
  Invalidate();
}
void Panel::SetWordWrap(bool on) {
  wordWrap_ = on;
  Invalidate();
}
void Panel::SetCaption(const std::string& s) {
  Control::SetCaption(s);
  Invalidate();
}

namespace {
int BevelCount(Panel::Bevel outer, Panel::Bevel inner) {
  // The number of bevels drawn, from 0 to 2.
  return (outer != Panel::Bevel::None ? 1 : 0) + (inner != Panel::Bevel::None ? 1 : 0);
}
}  // namespace

RECT Panel::FaceRect() const {
  RECT r{};
  if (hwnd_) GetClientRect(hwnd_, &r);
  return r;
}

RECT Panel::CaptionRect() const {
  if (!hwnd_) return RECT{};
  RECT r = FaceRect();
  // With a border, raised outer and lowered inner bevels and a bevel width of 2, the inset is 1 +
  // 2 * 2 = 5 on each side.
  const int inset = (border_ ? 1 : 0) + BevelCount(outer_, inner_) * bevelWidth_;
  InflateRect(&r, -inset, -inset);
  // A one-line caption at the left or right keeps a small margin from the bevel; a centred one
  // has its margins from the centring.
  if (!wordWrap_ && alignment_ != Alignment::Center) InflateRect(&r, -2, 0);
  return r;
}

void Panel::Paint(HDC dc) {
  // The face comes first so windowless children are drawn over it.
  PaintFace(dc);
  PaintGraphics(dc);
}

void Panel::PaintFace(HDC dc) {
  RECT r = FaceRect();
  FillSolid(dc, r, BackColorRef());
  // The 1-pixel border is drawn first and the bevels inside it.
  if (border_) {
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&r, -1, -1);
  }
  // Each bevel is bevelWidth_ one-pixel rectangles, r shrinking by one each time, so the inner
  // bevel starts inside the outer one; a raised bevel has light top and left edges and dark bottom
  // and right, a lowered one the reverse.
  auto bevel = [&](Bevel b) {
    if (b == Bevel::None) return;
    HPEN light = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    HPEN dark = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    for (int i = 0; i < bevelWidth_; ++i) {
      HGDIOBJ old = SelectObject(dc, b == Bevel::Raised ? light : dark);
      MoveToEx(dc, r.left, r.bottom - 1, nullptr);
      LineTo(dc, r.left, r.top);
      LineTo(dc, r.right - 1, r.top);
      SelectObject(dc, b == Bevel::Raised ? dark : light);
      LineTo(dc, r.right - 1, r.bottom - 1);
      // The bottom line runs to r.left - 1 because LineTo leaves out its last point, so the
      // bottom-left corner is still drawn.
      LineTo(dc, r.left - 1, r.bottom - 1);
      SelectObject(dc, old);
      InflateRect(&r, -1, -1);
    }
    // The pens are created and freed for each bevel drawn.
    DeleteObject(light);
    DeleteObject(dark);
  };
  bevel(outer_);
  bevel(inner_);
  const std::string text = Caption();
  if (!text.empty()) {
    ScopedSelect font(dc, FontHandle());
    SetBkMode(dc, TRANSPARENT);
    // A disabled panel draws its caption in the system grey text colour.
    SetTextColor(dc, Enabled() ? TextColorRef() : GetSysColor(COLOR_GRAYTEXT));
    RECT t = CaptionRect();
    const UINT align = alignment_ == Alignment::Center ? DT_CENTER : alignment_ == Alignment::Right ? DT_RIGHT : DT_LEFT;
    SIZE one{};
    GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &one);
    // A caption that fits on one line is drawn single-line and centred vertically, even with word
    // wrap on.
    if (!wordWrap_ || one.cx <= t.right - t.left) {
      DrawTextA(dc, text.c_str(), -1, &t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | align);
    } else {
      // The wrapped lines are measured first to centre them vertically.
      RECT m = t;
      const int h = DrawTextA(dc, text.c_str(), -1, &m, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | align);
      // A caption area 100 high and wrapped text 40 high move the top down by 30; text taller than
      // the area starts at the top.
      if (h < t.bottom - t.top) t.top += (t.bottom - t.top - h) / 2;
      DrawTextA(dc, text.c_str(), -1, &t, DT_WORDBREAK | DT_NOPREFIX | align);
    }
  }
}

LRESULT Panel::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_ERASEBKGND:
      // Painting covers the whole client area, so erasing is skipped.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd_, &ps);
      RECT r;
      GetClientRect(hwnd_, &r);
      // A panel of zero width or height paints nothing, so no bitmap of that size is made.
      if (r.right > 0 && r.bottom > 0) {
        MemorySurface buffer(r.right, r.bottom);
        Paint(buffer.dc());
        BitBlt(dc, 0, 0, r.right, r.bottom, buffer.dc(), 0, 0, SRCCOPY);
      }
      EndPaint(hwnd_, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      // Printing draws straight into the given context without a buffer.
      Paint(reinterpret_cast<HDC>(wp));
      return 0;
    case WM_SIZE:
      // Bevels and caption depend on the size, so all is repainted; the message then goes on to
      // the base, which realigns the children.
      Invalidate();
      break;
    case WM_ENABLE:
      // Enabling and disabling change the caption colour.
      Invalidate();
      break;
    default:
      break;
  }
  return Control::HandleMessage(msg, wp, lp);
}

// ---- StatusBar ----

StatusBar::StatusBar(Control& parent) : Control(parent, STATUSCLASSNAMEA, WS_VISIBLE | CCS_BOTTOM) {
  // A status bar aligns to its parent's bottom edge, and the parent is laid out again at once.
  align_ = Align::Bottom;
  parent.AlignChildren();
}

void StatusBar::SetSimpleText(const std::string& s) {
  // Simple mode shows one text across the whole bar; 255 is the part index of that text.
  SendMessageA(hwnd_, SB_SIMPLE, TRUE, 0);
  SendMessageA(hwnd_, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(s.c_str()));
  // The stored widths are cleared since the bar no longer shows panels.
  widths_.clear();
}

void StatusBar::SetPanels(const std::vector<int>& widths) {
  widths_ = widths;
  std::vector<int> edges;
  int x = 0;
  // Widths become right edges: {100, 150, -1} gives {100, 250, -1}, where -1 makes the last panel
  // reach the bar's right end; a negative width elsewhere is added as it is.
  for (size_t i = 0; i < widths.size(); ++i) {
    if (widths[i] < 0 && i + 1 == widths.size()) {
      edges.push_back(-1);
    } else {
      x += widths[i];
      edges.push_back(x);
    }
  }
  SendMessageA(hwnd_, SB_SIMPLE, FALSE, 0);
  SendMessageA(hwnd_, SB_SETPARTS, WPARAM(edges.size()), reinterpret_cast<LPARAM>(edges.data()));
}

void StatusBar::SetPanelText(int index, const std::string& s) {
  SendMessageA(hwnd_, SB_SETTEXTA, WPARAM(index), reinterpret_cast<LPARAM>(s.c_str()));
}

std::string StatusBar::PanelText(int index) const {
  LRESULT n = SendMessageA(hwnd_, SB_GETTEXTLENGTHA, WPARAM(index), 0);
  // The length is in the low word of the result.
  std::string s(size_t(LOWORD(n)) + 1, '\0');
  SendMessageA(hwnd_, SB_GETTEXTA, WPARAM(index), reinterpret_cast<LPARAM>(&s[0]));
  s.resize(LOWORD(n));
  return s;
}

// ---- ProgressBar ----

ProgressBar::ProgressBar(Control& parent) : Control(parent, PROGRESS_CLASSA, WS_VISIBLE) {
  SetBounds(0, 0, 150, 17);
  // The range starts as 0 to 100.
  SetRange(0, 100);
}
void ProgressBar::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  SendMessageA(hwnd_, PBM_SETRANGE32, WPARAM(min), LPARAM(max));
}
int ProgressBar::Position() const { return int(SendMessageA(hwnd_, PBM_GETPOS, 0, 0)); }
// The position is clamped to the stored range before it is sent.
void ProgressBar::SetPosition(int v) { SendMessageA(hwnd_, PBM_SETPOS, WPARAM(std::clamp(v, min_, max_)), 0); }

// ---- TabControl ----

TabControl::TabControl(Control& parent, bool tabsAtBottom)
    : Control(parent, WC_TABCONTROLA, WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | (tabsAtBottom ? TCS_BOTTOM : 0),
              WS_EX_CONTROLPARENT) {
  SetBounds(0, 0, 289, 193);
}

TabControl::~TabControl() {
  // Pages are created with new in AddPage, so the tab control deletes them.
  for (Panel* p : pages_) delete p;
}

Panel& TabControl::AddPage(const std::string& caption) {
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<char*>(caption.c_str());
  int index = int(pages_.size());
  SendMessageA(hwnd_, TCM_INSERTITEMA, WPARAM(index), reinterpret_cast<LPARAM>(&item));
  // The page is a panel inside the tab control, without a bevel, visible only while its tab is the
  // selected one.
  auto* page = new Panel(*this);
  page->SetBevelOuter(Panel::Bevel::None);
  page->SetVisible(index == PageIndex());
  pages_.push_back(page);
  // LayoutPages sizes the new page to the display area.
  LayoutPages();
  return *page;
}

// Adds only a tab item at the end; no page is made, so it has no entry in pages_.
void TabControl::AddTab(const std::string& caption) {
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<char*>(caption.c_str());
  SendMessageA(hwnd_, TCM_INSERTITEMA, WPARAM(SendMessageA(hwnd_, TCM_GETITEMCOUNT, 0, 0)),
               reinterpret_cast<LPARAM>(&item));
}

std::string TabControl::PageCaption(int index) const {
  char buf[256] = {};
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = buf;
  // At most 255 characters are read; the last byte holds the terminator.
  item.cchTextMax = sizeof buf;
  SendMessageA(hwnd_, TCM_GETITEMA, WPARAM(index), reinterpret_cast<LPARAM>(&item));
  return buf;
}

int TabControl::TabCount() const { return hwnd_ ? int(SendMessageA(hwnd_, TCM_GETITEMCOUNT, 0, 0)) : 0; }

int TabControl::PageIndex() const { return int(SendMessageA(hwnd_, TCM_GETCURSEL, 0, 0)); }

void TabControl::ChooseTab(int index) {
  // Out-of-range indexes and a tab control without a window are ignored.
  if (!hwnd_ || index < 0 || index >= TabCount()) return;
  if (index != PageIndex()) SetPageIndex(index);
  // The page that held the focus is hidden now; the strip has it, as after a click on a tab.
  if (CanFocus()) SetFocus();
}

void TabControl::SetPageIndex(int index) {
  // Selecting by message sends no TCN_SELCHANGE, so the pages are laid out and OnChange raised
  // here.
  SendMessageA(hwnd_, TCM_SETCURSEL, WPARAM(index), 0);
  LayoutPages();
  if (OnChange) Application::Guard([&] { OnChange(); });
}

void TabControl::SetBounds(int left, int top, int width, int height) {
  Control::SetBounds(left, top, width, height);
  LayoutPages();
}

void TabControl::LayoutPages() {
  if (!hwnd_) return;
  RECT r;
  GetClientRect(hwnd_, &r);
  // FALSE asks for the display area inside the client rectangle, apart from the tabs, which every
  // page fills.
  SendMessageA(hwnd_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  int sel = PageIndex();
  for (size_t i = 0; i < pages_.size(); ++i) {
    pages_[i]->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    // Only the selected page is visible.
    pages_[i]->SetVisible(int(i) == sel);
  }
}

LRESULT TabControl::Notify(NMHDR* nm) {
  // A user's change of tab arrives here, followed by the same layout and event as in SetPageIndex.
  if (nm->code == TCN_SELCHANGE) {
    LayoutPages();
    if (OnChange) OnChange();
  }
  return 0;
}

}  // namespace tk
