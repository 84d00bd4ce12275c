// The standard controls. Each is created as a child window of the container passed to its
// constructor (a Form, Panel, GroupBox, PictureBox or a TabControl page).
//
// Events that the controls raise (besides the common ones of Control):
//   Label, Panel, PictureBox/Image: OnClick, OnDblClick, mouse events.
//   Button: OnClick (user click, Enter on the default button, Esc on the cancel button, Click()).
//   Edit: OnChange (every change of the text, also from code), OnKeyDown/OnKeyPress/OnKeyUp.
//   CheckBox, RadioButton: OnClick, on a user click and when Checked changes from code.
//   ComboBox: OnClick when an item is chosen, and when ItemIndex is set from code (every time, as
//     the class libraries did); OnChange when the user chooses an item (after OnClick) or types
//     into an editable combo.
//   ListBox: OnClick when the user selects (not when ItemIndex is set from code), OnDblClick.
//   ScrollBar: OnScroll(code, position) for each user scroll step, then OnChange when Position
//     changed; setting Position from code raises OnChange too.
#pragma once

#include <stdexcept>

#include "toolkit/base.h"
#include "toolkit/drawing.h"

namespace tk {

// A file that cannot be loaded (missing, unreadable, not a bitmap).
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A device-independent bitmap owned by the object. LoadFromFile throws LoadError.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(const std::string& path) { LoadFromFile(path); }
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;
  Bitmap(Bitmap&& o) noexcept;
  Bitmap& operator=(Bitmap&& o) noexcept;
  void LoadFromFile(const std::string& path);
  // Loads a bitmap resource of the program by name; false (the bitmap unchanged) when there is
  // none. dibSection keeps the picture's own colour format (a DIB section) instead of the
  // screen's.
  bool LoadResource(const std::string& name, bool dibSection = false);
  void Assign(HBITMAP owned);   // takes ownership
  void Clear();
  bool Empty() const { return bmp_ == nullptr; }
  HBITMAP Handle() const { return bmp_; }
  int Width() const { return w_; }
  int Height() const { return h_; }
 private:
  HBITMAP bmp_ = nullptr;
  int w_ = 0, h_ = 0;
};

// The pictures of a media player's buttons (play, pause, stop) as button glyphs of size x size
// pixels: in the button text colour, or embossed in the shadow and highlight colours for the
// disabled look (the way the system draws disabled pictures). The glyph's free area has the
// colour of its lower-left pixel, which a button leaves transparent.
enum class MediaSymbol { Play, Pause, Stop };
Bitmap MediaGlyph(MediaSymbol symbol, int size, bool disabled);

class Label : public Control {
 public:
  explicit Label(Control& parent, const std::string& caption = "");
  void SetAlignment(Alignment a);
  Alignment GetAlignment() const { return alignment_; }
  void SetWordWrap(bool on);
  void SetAutoSize(bool on);        // size to the text now and on every caption change
  void SetCaption(const std::string& s) override;
  // A transparent label has no background of its own: its parent's background and drawing (a
  // form's kept drawing, shapes, a panel's bevels) show around its text.
  void SetTransparent(bool on);
  bool Transparent() const { return transparent_; }
  void Command(WORD code) override;
  HBRUSH CtlColor(HDC dc) override;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  bool ShowsParent() const override { return transparent_; }
 private:
  void Restyle();
  void FitText();
  void PaintTransparent(HDC dc);
  Alignment alignment_ = Alignment::Left;
  bool wordWrap_ = false, autoSize_ = false, transparent_ = false;
};

class Button : public Control {
 public:
  explicit Button(Control& parent, const std::string& caption = "");
  ~Button() override;
  // The default button answers Enter on its form, the cancel button Esc.
  bool Default() const { return default_; }
  void SetDefault(bool on);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool on);
  // When not mrNone, a click sets the form's ModalResult (which closes a modal form).
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int r) { modalResult_ = r; }
  // A bitmap button: glyph left of the caption (owner-drawn). Pixels of the bitmap's lower-left
  // colour are transparent. The disabled glyph is used while the button is disabled.
  void SetGlyph(Bitmap&& glyph);
  void SetDisabledGlyph(Bitmap&& glyph);
  const Bitmap& Glyph() const { return glyph_; }
  void SetGlyphRight(bool on);      // the glyph right of the caption instead
  void SetFlat(bool on);            // no frame until the mouse is over it (speed-button look)
  void Click();                     // as a user click: BM_CLICK through the window procedure
  // Drawn as the button that Enter presses (the form moves this look with the focus).
  void ShowAsDefault(bool on);
  bool ShownAsDefault() const { return drawnDefault_; }
  void Command(WORD code) override;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  void DrawItem(DRAWITEMSTRUCT* di);
 private:
  void Restyle();
  bool default_ = false, cancel_ = false, flat_ = false, hot_ = false, glyphRight_ = false, drawnDefault_ = false;
  int modalResult_ = mrNone;
  Bitmap glyph_, disabledGlyph_;
};
using BitBtn = Button;

class Edit : public Control {
 public:
  struct Options {
    bool multiLine = false;
    bool vScroll = false, hScroll = false;
    bool wantReturns = true;        // multi-line: Enter makes a new line
    bool border = true;
  };
  explicit Edit(Control& parent);
  Edit(Control& parent, const Options& options);
  bool MultiLine() const { return options_.multiLine; }
  void SetMultiLine(bool on);
  void SetScrollBars(bool vertical, bool horizontal);
  void SetWantReturns(bool on) { options_.wantReturns = on; }
  char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char c);     // 0 = plain text
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n);         // 0 = no limit
  bool ReadOnly() const;
  void SetReadOnly(bool on);
  // Tab stops of a multi-line edit in dialog units (a quarter of the font's average character
  // width); one value sets the distance between all stops; none returns to the standard stops.
  void SetTabStops(const std::vector<int>& dialogUnits);
  void SetAlignment(Alignment a);   // re-creates the window when it changes
  Alignment GetAlignment() const { return alignment_; }
  int SelStart() const;
  int SelLength() const;
  void SetSelStart(int pos);        // collapses the selection to pos
  void SetSelLength(int len);
  std::string SelText() const;
  void SetSelText(const std::string& s);   // replaces the selection
  void SelectAll();
  void Clear() { SetCaption(""); }
  void SetCaption(const std::string& s) override;   // "\n" line breaks become "\r\n"
  std::vector<std::string> Lines() const;
  void Command(WORD code) override;
  // Enter makes a new line in a multi-line edit that takes typing; in a read-only one it goes to
  // the form's default button.
  bool WantsReturn() const override { return options_.multiLine && options_.wantReturns && !readOnly_; }
  void DefaultColors(Color& back, Color& text) const override;
 private:
  DWORD StyleBits() const;
  Options options_;
  char passwordChar_ = 0;
  int maxLength_ = 0;
  bool readOnly_ = false;
  Alignment alignment_ = Alignment::Left;
  std::vector<int> tabStops_;
};
using Memo = Edit;
using TextBox = Edit;

class CheckBox : public Control {
 public:
  explicit CheckBox(Control& parent, const std::string& caption = "");
  bool Checked() const;
  void SetChecked(bool on);         // raises OnClick when the state changes
  void Command(WORD code) override;
 protected:
  CheckBox(Control& parent, const std::string& caption, DWORD style);
  void DefaultColors(Color& back, Color& text) const override;
};

// Radio buttons with the same parent form one group: checking one unchecks the others.
class RadioButton : public CheckBox {
 public:
  explicit RadioButton(Control& parent, const std::string& caption = "");
  void SetChecked(bool on);
  void Command(WORD code) override;
};
using OptionButton = RadioButton;

// Shared item list of ComboBox and ListBox.
class ListControl : public Control {
 public:
  void AddItem(const std::string& s);
  void InsertItem(int index, const std::string& s);
  void RemoveItem(int index);
  void ClearItems();
  int ItemCount() const;
  std::string Item(int index) const;
  void SetItem(int index, const std::string& s);
  std::vector<std::string> Items() const;
  void SetItems(const std::vector<std::string>& items);
  int IndexOf(const std::string& s) const;   // exact match, -1 when missing
  int ItemIndex() const;
  virtual void SetItemIndex(int index);
  intptr_t ItemData(int index) const;
  void SetItemData(int index, intptr_t data);
 protected:
  ListControl(Control& parent, const char* cls, DWORD style, DWORD exStyle, bool combo);
  bool combo_;
};

class ComboBox : public ListControl {
 public:
  enum class Style { DropDown, DropDownList };
  explicit ComboBox(Control& parent, Style style = Style::DropDownList);
  Style GetStyle() const { return style_; }
  // Both re-create the window (the system reads these styles only at creation), keeping the
  // items, the chosen item, place, size, state and every style the box was made with (its list's
  // scroll bar among them).
  void SetStyle(Style s);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool on);
  void SetDropDownCount(int n);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n);         // characters the user can type (DropDown); 0 = no limit
  void SetItemIndex(int index) override;   // raises OnClick
  bool DroppedDown() const;
  void Choose(int index);           // as the user choosing from the list
  void Command(WORD code) override;
  void DefaultColors(Color& back, Color& text) const override;
  void SetBounds(int left, int top, int width, int height) override;
 private:
  static DWORD StyleFor(Style style, bool sorted);   // the window style the box is made with
  void Recreate();
  Style style_;
  bool sorted_ = false;
  int dropDownCount_ = 8;
  int maxLength_ = 0;
};

class ListBox : public ListControl {
 public:
  explicit ListBox(Control& parent, bool multiSelect = false, bool sorted = false);
  bool Selected(int index) const;
  void SetSelected(int index, bool on);
  int SelCount() const;
  int TopIndex() const;
  void SetTopIndex(int index);
  void Command(WORD code) override;
  void DefaultColors(Color& back, Color& text) const override;
 private:
  bool multi_;
};

class ScrollBar : public Control {
 public:
  enum class Kind { Horizontal, Vertical };
  explicit ScrollBar(Control& parent, Kind kind = Kind::Horizontal);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return pos_; }
  int SmallChange() const { return small_; }
  int LargeChange() const { return large_; }
  void SetMin(int v) { SetParams(pos_, v, max_); }
  void SetMax(int v) { SetParams(pos_, min_, v); }
  void SetPosition(int v) { SetParams(v, min_, max_); }   // clamped; OnChange when it moves
  void SetParams(int position, int min, int max);
  void SetSmallChange(int v) { small_ = v; }
  void SetLargeChange(int v) { large_ = v; }
  std::function<void(int code, int& position)> OnScroll;  // SB_xxx code, new position
  void Scrolled(int code, int pos) override;
 private:
  void Apply();
  int min_ = 0, max_ = 100, pos_ = 0, small_ = 1, large_ = 1;
};
using HScrollBar = ScrollBar;

// A captioned frame around other controls (a container).
class GroupBox : public Control {
 public:
  explicit GroupBox(Control& parent, const std::string& caption = "");
  HBRUSH CtlColor(HDC dc) override;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
 protected:
  void DefaultColors(Color& back, Color& text) const override;
};
using Frame = GroupBox;

// A coloured panel with optional bevels and a caption (a container). The caption stands on one
// line, centred vertically; with word wrap on, a caption that is too long for one line breaks
// between words onto further lines, centred as a block in the inside of the bevels. The panel is
// drawn whole in a memory bitmap and shown with one copy, so that a panel whose caption changes
// often never shows blank.
class Panel : public Control {
 public:
  enum class Bevel { None, Raised, Lowered };
  explicit Panel(Control& parent, const std::string& caption = "");
  void SetBevelOuter(Bevel b);
  void SetBevelInner(Bevel b);
  void SetBevelWidth(int w);
  void SetBorder(bool single);      // a one-pixel black frame
  void SetAlignment(Alignment a);   // of the caption
  void SetWordWrap(bool on);
  bool WordWrap() const { return wordWrap_; }
  void SetCaption(const std::string& s) override;
  // Where the caption is drawn: the client area inside the frame and the bevels (less a small
  // margin each side for a one-line caption that is not centred).
  RECT CaptionRect() const;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  bool ClicksFromMouse() const override { return true; }
 protected:
  // The part of the client area the frame, the bevels and the caption take: all of it here.
  virtual RECT FaceRect() const;
  virtual void Paint(HDC dc);
  void PaintFace(HDC dc);           // the face colour, frame, bevels and caption in FaceRect()
  Bevel outer_ = Bevel::Raised, inner_ = Bevel::None;
  int bevelWidth_ = 1;
  bool border_ = false, wordWrap_ = false;
  Alignment alignment_ = Alignment::Center;
};

// A picture box that keeps what is drawn on it: a backing bitmap of the client size, drawn with
// GDI through DrawDC() and shown by every paint. A loaded picture is drawn into the backing
// bitmap at 0,0 (or stretched to the box, or centred). Also a container. Image is the same
// control without a border.
class PictureBox : public Control {
 public:
  explicit PictureBox(Control& parent, bool border = true);
  ~PictureBox() override;
  void LoadFromFile(const std::string& path);   // throws LoadError; the old picture stays then
  void SetPicture(Bitmap&& bmp);
  const Bitmap& Picture() const { return picture_; }
  void ClearPicture();
  void SetStretch(bool on);         // picture scaled to the box
  void SetCenter(bool on);          // picture centred (when not stretched)
  void SetAutoSize(bool on);        // box sized to the picture
  HDC DrawDC();                     // draw here; call Invalidate() (or Refresh()) to show it
  void Cls();                       // clears to the background colour and redraws the picture
  Color Pixel(int x, int y) const;  // read back from the backing bitmap (clNone outside)
  bool Border() const { return border_; }   // the sunken client edge
  void SetColor(Color c) override;
  void SetBounds(int left, int top, int width, int height) override;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  bool ClicksFromMouse() const override { return true; }
 private:
  void ResizeBuffer(bool keep);
  void DrawPicture();
  MemorySurface buffer_;
  bool border_;
  Bitmap picture_;
  bool stretch_ = false, center_ = false, autoSize_ = false;
};

class Image : public PictureBox {
 public:
  explicit Image(Control& parent) : PictureBox(parent, false) {}
};

// A windowless rectangle, square, ellipse, circle or rounded rectangle.
class Shape : public GraphicControl {
 public:
  enum class Kind { Rectangle, Square, Oval, Circle, RoundRect, RoundSquare };
  explicit Shape(Control& parent, Kind kind = Kind::Rectangle);
  void SetBounds(int left, int top, int width, int height);
  int Left() const { return r_.left; }
  int Top() const { return r_.top; }
  int Width() const { return r_.right - r_.left; }
  int Height() const { return r_.bottom - r_.top; }
  void SetKind(Kind k);
  void SetFillColor(Color c);       // clNone = transparent inside
  void SetBorderColor(Color c);
  void SetBorderWidth(int w);
  void Paint(HDC dc) override;
 private:
  Kind kind_;
  RECT r_{0, 0, 65, 65};
  Color fill_ = clNone, border_ = clBlack;
  int borderWidth_ = 1;
};

// A windowless line from (x1, y1) to (x2, y2).
class Line : public GraphicControl {
 public:
  explicit Line(Control& parent);
  void SetPoints(int x1, int y1, int x2, int y2);
  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  void SetBorderColor(Color c);
  void SetBorderWidth(int w);
  void Paint(HDC dc) override;
 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  Color color_ = clBlack;
  int width_ = 1;
};

// A status bar at the bottom of its form: either one simple text or panels of given widths.
class StatusBar : public Control {
 public:
  explicit StatusBar(Control& parent);
  void SetSimpleText(const std::string& s);
  void SetPanels(const std::vector<int>& widths);   // -1 for the last = to the right edge
  void SetPanelText(int index, const std::string& s);
  std::string PanelText(int index) const;
  int PanelCount() const { return int(widths_.size()); }
 private:
  std::vector<int> widths_;
};

// A progress bar with its value in a panel right of it, drawn as one control: one paint shows
// both. The bar looks as the system draws its progress bars (with the visual style when one is
// active); the panel is a Panel on the container's background (bevels, caption, font and colour
// as set through Panel), the value its caption. Only what looks different is painted again: a
// position that moves the bar's end by no pixel paints nothing, nor does the caption it shows.
// The control keeps what it shows: a new value draws only its part again (the bar from pictures
// of it empty and full, made once for its size), and a paint copies what is kept.
class ValueBar : public Panel {
 public:
  explicit ValueBar(Control& parent);
  ~ValueBar() override;
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetRange(int min, int max);
  int Position() const { return position_; }
  void SetPosition(int v);          // clamped to the range
  // The panel's width and the room between the bar and the panel, in pixels; the bar takes the
  // rest of the control's width.
  void SetPanelWidth(int width);
  void SetGap(int gap);
  RECT BarRect() const;
  // Pixels of the bar's inside that show the position (the filled part).
  int FilledWidth() const { return FilledWidth(position_); }
  void SetCaption(const std::string& s) override;
  Color Pixel(int x, int y) const;  // of what the control keeps and shows (clNone before its first paint)
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
 protected:
  RECT FaceRect() const override;
  void Paint(HDC dc) override;
 private:
  int FilledWidth(int position) const;
  RECT BarInside() const;
  void OpenTheme();
  void InvalidatePart(const RECT& r, bool& waits);
  void DrawBar(HDC dc);
  void DrawBarPicture(HDC dc, const RECT& bar, int filled) const;
  void ForgetPictures();
  void PaintKept();
  HANDLE theme_ = nullptr;
  int min_ = 0, max_ = 100, position_ = 0, panelWidth_ = 0, gap_ = 0;
  MemorySurface kept_;                  // what the control shows
  MemorySurface emptyBar_, fullBar_;    // the bar without and with its whole inside filled
  bool barWaits_ = false, faceWaits_ = false;  // parts a new value invalidated, drawn at the paint
};

class ProgressBar : public Control {
 public:
  explicit ProgressBar(Control& parent);
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetRange(int min, int max);
  int Position() const;
  void SetPosition(int v);          // clamped to the range
 private:
  int min_ = 0, max_ = 100;
};

// Tabs with one page (a Panel) per tab; the page of the selected tab is shown. A tab strip whose
// tabs choose pages held elsewhere takes tabs without pages (AddTab); its tabs may hang from its
// top edge (tabsAtBottom), below the pages they choose.
// The keyboard reaches the tabs as well as the mouse: Ctrl+Tab and Ctrl+Shift+Tab choose the next
// and previous tab of the strip around the focus (or of the form's first strip), Alt and the
// letter a tab's caption marks with "&" chooses that tab (before the controls on its pages), and
// the arrow keys move between the tabs while the strip has the focus.
class TabControl : public Control {
 public:
  explicit TabControl(Control& parent, bool tabsAtBottom = false);
  ~TabControl() override;
  Panel& AddPage(const std::string& caption);
  void AddTab(const std::string& caption);
  int PageCount() const { return int(pages_.size()); }
  int TabCount() const;             // tabs, with or without pages
  Panel& Page(int index) { return *pages_[size_t(index)]; }
  std::string PageCaption(int index) const;   // the caption of a tab
  int PageIndex() const;
  void SetPageIndex(int index);     // raises OnChange
  // As the user choosing a tab by keyboard: the strip takes the focus and, when the tab is not
  // the selected one already, it is selected (OnChange is raised).
  void ChooseTab(int index);
  void SetBounds(int left, int top, int width, int height) override;
  LRESULT Notify(NMHDR* nm) override;
 private:
  void LayoutPages();
  std::vector<Panel*> pages_;
};

}  // namespace tk
