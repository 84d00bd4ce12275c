// Basic types of the form toolkit and the base class of every window-backed control.
//
// The toolkit is a thin layer over Win32: every Control owns one real window (a standard class
// where one exists), created in the constructor as a child of its parent control. Controls are
// plain C++ objects, usually members of the form that holds them, declared after their container.
// All places and sizes are pixels unless a name says twips (1440 twips per inch).
//
// Events are std::function members. A form binds them to its own handler methods, e.g.
//   BBCorrect.OnClick = [this] { BBCorrectClick(); };
// Every event runs under the application's default error handler: an exception that escapes a
// handler is shown in a message box (through platform::MsgBox) and the program goes on.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tk {

class Form;
class PopupMenu;
class GraphicControl;

// ---- Colours ----------------------------------------------------------------------------------
// A colour is a COLORREF (red in the low byte). Values with the top bit set name a system colour
// (0x80000000 | COLOR_xxx), as both class libraries stored them. clDefault means "the control's
// usual colour" (for labels, check boxes and group boxes: the colour of their container).
using Color = uint32_t;
constexpr Color Rgb(int r, int g, int b) { return Color(r & 255) | (Color(g & 255) << 8) | (Color(b & 255) << 16); }
constexpr Color clDefault = 0x1FFFFFFFu;
constexpr Color clNone = 0x1FFFFFFEu;
constexpr Color clBlack = 0x000000, clWhite = 0xFFFFFF, clRed = 0x0000FF, clGreen = 0x008000,
                clLime = 0x00FF00, clBlue = 0xFF0000, clYellow = 0x00FFFF, clNavy = 0x800000,
                clGray = 0x808080, clSilver = 0xC0C0C0, clMaroon = 0x000080, clTeal = 0x808000,
                clAqua = 0xFFFF00, clFuchsia = 0xFF00FF, clOlive = 0x008080, clPurple = 0x800080;
constexpr Color clSystem(int index) { return 0x80000000u | Color(index); }
const Color clBtnFace = clSystem(COLOR_BTNFACE), clWindow = clSystem(COLOR_WINDOW),
            clWindowText = clSystem(COLOR_WINDOWTEXT), clBtnText = clSystem(COLOR_BTNTEXT),
            clAppWorkSpace = clSystem(COLOR_APPWORKSPACE), clHighlight = clSystem(COLOR_HIGHLIGHT),
            clBtnShadow = clSystem(COLOR_BTNSHADOW), clBtnHighlight = clSystem(COLOR_BTNHIGHLIGHT),
            clInfoBk = clSystem(COLOR_INFOBK), clGrayText = clSystem(COLOR_GRAYTEXT);
// The COLORREF to draw with: system colours resolved, clDefault/clNone give `fallback`.
COLORREF ToColorRef(Color c, COLORREF fallback = 0);

// ---- Fonts ------------------------------------------------------------------------------------
// A font description. size is in points; when height (pixels) is not 0 it wins over size.
// An empty name means the toolkit's default font ("MS Sans Serif" 8 pt look: the GUI font).
struct Font {
  std::string name;
  int size = 8;
  int height = 0;
  bool bold = false, italic = false, underline = false, strikeOut = false;
  Color color = clDefault;  // text colour; clDefault = the control's usual text colour
  bool operator==(const Font& o) const;
  bool operator!=(const Font& o) const { return !(*this == o); }
};

// ---- Input ------------------------------------------------------------------------------------
enum class MouseButton { Left, Right, Middle };
// Shift state bits as the class libraries delivered them with key and mouse events.
enum : int { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
// The shift state of a mouse message: Shift, Ctrl and the buttons held from its key flags (wParam;
// at a button's release its own bit is already clear), Alt from the keyboard, since mouse messages
// carry no Alt flag. Every mouse event of a control or a form is decoded here.
int MouseShiftState(WPARAM keys);
// The button of a mouse-button message (WM_xBUTTONDOWN, WM_xBUTTONUP, WM_LBUTTONDBLCLK).
MouseButton MouseButtonOf(UINT msg);

class Control;
namespace detail {
// The link from a window to its Control (or Form), kept inside the process (Control::FromHandle
// reads it): set when the toolkit takes the window, removed when it lets go of it.
void Link(HWND h, Control* c);
void Unlink(HWND h, const Control* c);
}  // namespace detail

// Modal results (the message-box result values).
enum : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

// Docking of a control inside its container: laid out in creation order when the container's
// size changes (top and bottom first, then left and right, then client).
enum class Align { None, Top, Bottom, Left, Right, Client };
enum class Alignment { Left, Center, Right };

using Event = std::function<void()>;
using MouseEvent = std::function<void(MouseButton button, int shift, int x, int y)>;
using MouseMoveEvent = std::function<void(int shift, int x, int y)>;
using KeyEvent = std::function<void(int& key, int shift)>;   // set key to 0 to swallow it
using KeyPressEvent = std::function<void(char& key)>;          // set key to 0 to swallow it

// ---- Resources --------------------------------------------------------------------------------
// An icon of the program's resources, by name or number; nullptr when there is none.
HICON ResourceIcon(const char* name);
HICON ResourceIcon(int id);

// ---- Screen -----------------------------------------------------------------------------------
// A monitor of the desktop and its work area (the monitor without the task bar), screen pixels.
struct MonitorArea {
  RECT bounds;
  RECT work;
};
// The screen's size and the twips-per-pixel factors (1440 / LOGPIXELSX or Y: 15 at 96 dpi).
struct Screen {
  // Every monitor of the desktop, the primary one first.
  static std::vector<MonitorArea> Monitors();
  static int WidthPixels();
  static int HeightPixels();
  static int TwipsPerPixelX();
  static int TwipsPerPixelY();
  static int WidthTwips() { return WidthPixels() * TwipsPerPixelX(); }
  static int HeightTwips() { return HeightPixels() * TwipsPerPixelY(); }
  // Conversions round to the nearest pixel or twip.
  static int TwipsToPixelsX(int twips);
  static int TwipsToPixelsY(int twips);
  static int PixelsToTwipsX(int pixels) { return pixels * TwipsPerPixelX(); }
  static int PixelsToTwipsY(int pixels) { return pixels * TwipsPerPixelY(); }
};

// ---- Control ----------------------------------------------------------------------------------
// The base of every window-backed control and of Form. Not copyable. The window is destroyed with
// the object (or earlier, when its form is destroyed; the object then does nothing).
class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  HWND hwnd() const { return hwnd_; }
  Control* Parent() const { return parent_; }
  Form* OwnerForm() const;          // the form this control lies on (itself for a form)
  const std::vector<Control*>& Children() const { return children_; }

  // Place and size relative to the parent's client area (screen for a form), in pixels.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  virtual void SetBounds(int left, int top, int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);
  // The same in twips.
  int LeftTwips() const { return Left() * Screen::TwipsPerPixelX(); }
  int TopTwips() const { return Top() * Screen::TwipsPerPixelY(); }
  int WidthTwips() const { return Width() * Screen::TwipsPerPixelX(); }
  int HeightTwips() const { return Height() * Screen::TwipsPerPixelY(); }
  void SetLeftTwips(int v) { SetLeft(Screen::TwipsToPixelsX(v)); }
  void SetTopTwips(int v) { SetTop(Screen::TwipsToPixelsY(v)); }
  void SetWidthTwips(int v) { SetWidth(Screen::TwipsToPixelsX(v)); }
  void SetHeightTwips(int v) { SetHeight(Screen::TwipsToPixelsY(v)); }
  void SetBoundsTwips(int left, int top, int width, int height);
  void Move(int left, int top) { SetBounds(left, top, Width(), Height()); }

  Align GetAlign() const { return align_; }
  void SetAlign(Align a);

  // Hiding or disabling a control that has the focus (or holds it inside) moves the focus to the
  // form's next control in tab order that the user can reach.
  virtual bool Visible() const;
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const;
  virtual void SetEnabled(bool v);

  // The window text (Caption and Text are the same thing).
  virtual std::string Caption() const;
  virtual void SetCaption(const std::string& s);
  std::string Text() const { return Caption(); }
  void SetText(const std::string& s) { SetCaption(s); }

  // Font: a control without a font of its own uses its parent's.
  Font GetFont() const;
  void SetFont(const Font& f);
  // The size of one line of text in the control's font, in pixels.
  SIZE TextExtent(const std::string& text) const;
  // Background colour and text colour (the font's colour).
  Color GetColor() const { return color_; }
  virtual void SetColor(Color c);
  Color FontColor() const { return font_.color; }
  void SetFontColor(Color c);

  // Tooltip text; shown while the form's ShowHint is on.
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& s);

  bool TabStop() const;
  void SetTabStop(bool on);
  // Position in the tab (and z) order among the siblings, 0 first.
  int TabOrder() const;
  void SetTabOrder(int index);
  void SetFocus();
  bool Focused() const;
  bool CanFocus() const;

  // A context menu shown on a right click (WM_CONTEXTMENU).
  void SetPopupMenu(PopupMenu* menu) { popup_ = menu; }
  PopupMenu* GetPopupMenu() const { return popup_; }

  void Invalidate();
  void Refresh();      // invalidate and paint now
  void BringToFront();
  void SendToBack();

  // The mouse pointer over the control (nullptr = the class's arrow), e.g.
  // LoadCursor(nullptr, IDC_WAIT) for an hourglass.
  void SetCursorShape(HCURSOR cursor) { cursor_ = cursor; }
  HCURSOR CursorShape() const { return cursor_; }

  intptr_t Tag = 0;

  // A raw filter that sees every message of this control's window before the toolkit handles it
  // (message hooks: WM_SYSCOMMAND, WM_HOTKEY, activation...). Return true to stop the message:
  // `result` is then returned to the system. May change wParam and lParam.
  std::function<bool(UINT msg, WPARAM& wParam, LPARAM& lParam, LRESULT& result)> OnMessage;

  Event OnClick, OnDblClick, OnEnter, OnExit, OnChange;
  MouseEvent OnMouseDown, OnMouseUp;
  MouseMoveEvent OnMouseMove;
  KeyEvent OnKeyDown, OnKeyUp;
  KeyPressEvent OnKeyPress;

  // ---- toolkit internals, used by the toolkit's own classes ----
  static Control* FromHandle(HWND h);
  virtual LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  // A WM_COMMAND / WM_NOTIFY / WM_xSCROLL sent by this control's window to its parent.
  virtual void Command(WORD code) {}
  virtual LRESULT Notify(NMHDR* nm) { return 0; }
  virtual void Scrolled(int code, int pos) {}
  virtual HBRUSH CtlColor(HDC dc);      // brush for WM_CTLCOLORxxx, 0 for the default
  virtual bool WantsReturn() const { return false; }  // Enter goes to the control, not the default button
  // The toolkit's own window classes (panel, picture box) make their clicks out of mouse presses;
  // the standard controls report them through notifications.
  virtual bool ClicksFromMouse() const { return false; }
  // A control whose look includes its parent's drawing around it (a transparent label): it is
  // repainted whenever its parent is invalidated.
  virtual bool ShowsParent() const { return false; }
  // Paints what this control's client area shows at the given rectangle of it into dc, with dc's
  // origin at the rectangle's top left: what a child that shows its parent needs behind itself.
  void PaintBackgroundInto(HDC dc, const RECT& area);
  COLORREF BackColorRef() const;         // the effective background colour
  COLORREF TextColorRef() const;         // the effective text colour
  HFONT FontHandle() const;              // the effective font
  void PaintGraphics(HDC dc);            // draws the windowless children (Shape, Line)
  void AddGraphic(GraphicControl* g);
  void RemoveGraphic(GraphicControl* g);
  void AlignChildren();

 protected:
  Control();  // for Form, which creates its own window
  // Creates the control's window as a child of parent.
  Control(Control& parent, const char* windowClass, DWORD style, DWORD exStyle = 0);
  void CreateChild(Control& parent, const char* windowClass, DWORD style, DWORD exStyle);
  void Attach(HWND h);                    // subclass a created window
  // Destroys and re-creates the window with a new style, keeping text, place, font, state.
  void RecreateWindow(DWORD style, DWORD exStyle);
  LRESULT CallDefault(UINT msg, WPARAM wp, LPARAM lp);
  // After this control was hidden or disabled: the focus leaves it (see SetVisible).
  void FocusLeft(bool hadFocus);
  virtual void DefaultColors(Color& back, Color& text) const;  // clDefault resolution
  void ApplyFont();
  void FontChanged();

  HWND hwnd_ = nullptr;
  Control* parent_ = nullptr;
  std::vector<Control*> children_;
  std::vector<GraphicControl*> graphics_;
  std::string className_;
  WNDPROC oldProc_ = nullptr;
  Color color_ = clDefault;
  Font font_;
  bool ownFont_ = false;
  HFONT hfont_ = nullptr;
  HBRUSH brush_ = nullptr;
  COLORREF brushColor_ = 0;
  std::string hint_;
  PopupMenu* popup_ = nullptr;
  Align align_ = Align::None;
  bool mouseDown_ = false;
  HCURSOR cursor_ = nullptr;

  friend class Form;
  friend class Application;
  static LRESULT CALLBACK SubclassProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT MouseAndKeys(UINT msg, WPARAM wp, LPARAM lp, bool& handled);
};

// ---- Windowless controls ----------------------------------------------------------------------
// Drawn by their container after its background (Shape, Line). Mouse events are not delivered.
class GraphicControl {
 public:
  explicit GraphicControl(Control& parent);
  virtual ~GraphicControl();
  GraphicControl(const GraphicControl&) = delete;
  GraphicControl& operator=(const GraphicControl&) = delete;
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  Control& Parent() const { return *parent_; }
  virtual void Paint(HDC dc) = 0;
  void Invalidate();
 protected:
  Control* parent_;
  bool visible_ = true;
};

}  // namespace tk
