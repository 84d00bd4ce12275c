// Form: a top-level window with the event handlers of the class libraries, as virtual methods.
//
// Life of a form:
//   - The constructor creates the window, hidden. Controls declared as members of the derived
//     form are created as its children. No handler runs during construction.
//   - Create() (called by the first Show/ShowModal if not called before) runs FormCreate and then
//     FormResize once for the initial size. Later size changes run FormResize, also while hidden.
//   - Show() runs FormShow only when a hidden form becomes visible, then shows the window (and
//     activation runs FormActivate). Showing a visible form only brings it to the front.
//   - Hide() runs FormHide and then hides a visible form: the handler runs while the form is still
//     on screen, so a form it shows takes the activation from this one directly (the study windows
//     rely on this); a handler that shows the form again keeps it shown. Hiding a hidden form does
//     nothing.
//   - Close() runs FormCloseQuery (which can refuse), then FormClose with the close action
//     (default CloseAction::Hide, see SetCloseAction), and acts on it. Closing the application's
//     main form ends the message loop. The title bar's close box runs Close().
//   - Destroy() (and the Free close action) runs FormDestroy and destroys the window: the
//     "unload" of the savers and the inspector. The C++ object stays; it can not be shown again.
//   - ShowModal() holds the thread's other shown windows (HeldWindows::kModalForm), shows the
//     form, runs a nested message loop until ModalResult is set (by code or by a button's
//     ModalResult) or the form is hidden or closed, then re-enables the others, hides the form,
//     gives the activation back and returns ModalResult. Close() on a modal
//     form sets ModalResult to mrCancel; setting ModalResult ends the loop after FormCloseQuery
//     and FormClose agree (CloseAction::None or a refusal keeps the form open).
//
// Forms of the savers and the inspector override these and call their own Form_Load (from FormCreate), Form_Activate,
// Form_Unload (from FormClose / FormDestroy) and so on.
#pragma once

#include "toolkit/base.h"
#include "toolkit/drawing.h"

#include <utility>
#include <vector>

namespace tk {

class Button;
class MainMenu;
class PopupMenu;
class MenuItem;

enum class BorderStyle {
  Sizeable,     // resizable frame with caption
  Single,       // fixed frame with caption
  Dialog,       // fixed dialog frame, no minimise/maximise boxes
  ToolWindow,   // fixed tool window (small caption)
  SizeToolWin,  // resizable tool window
  None,         // popup without border or caption (full-screen savers, splash screens)
};
enum BorderIconBits : int { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
enum class WindowState { Normal, Minimized, Maximized };
enum class CloseAction { None, Hide, Free, Minimize };

// Private messages of the forms. Everything from WM_USER up to 0x7FFF posted to a form reaches its
// UserMessage; each form numbers its own messages from this base (kFormMessage, kFormMessage + 1,
// ...), clear of the numbers the system's dialog messages use.
constexpr UINT kFormMessage = WM_USER + 0x100;

// The access key a caption marks with "&" ("&&" shows an ampersand), upper-cased; 0 when it marks
// none. Alt and that key reaches the first control of the form, in creation order, that the user
// can reach and whose caption marks it: a button, check box or radio button, or a tab of a tab
// strip (a strip's tabs come before the controls on its pages).
char AccessKeyOf(const std::string& caption);

class Form : public Control {
 public:
  Form();
  ~Form() override;

  void Create();                  // runs FormCreate and the first FormResize (once)
  bool Created() const { return created_; }
  bool Destroyed() const { return hwnd_ == nullptr; }
  void Destroy();                 // FormDestroy, then the window goes (Unload)

  bool Visible() const override;
  void SetVisible(bool v) override;
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Close();                   // true when the form was closed (hidden, minimised or freed)
  int ShowModal();
  bool Modal() const { return modal_; }
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int r) { modalResult_ = r; }

  CloseAction DefaultCloseAction() const { return closeAction_; }
  void SetCloseAction(CloseAction a) { closeAction_ = a; }

  BorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(BorderStyle s);
  int BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(int bits);
  bool TopMost() const { return topMost_; }
  void SetTopMost(bool on);
  // A fixed dialog: the dialog frame, the system menu only (or no box at all), no task-bar
  // button, and the given client size in pixels.
  void SetDialogFrame(int clientWidth, int clientHeight, bool systemMenu = true);
  // The icon of the caption and the task-bar button (big and small); the form does not own it.
  // nullptr changes nothing.
  void SetIcon(HICON icon);
  bool ShowInTaskbar() const { return showInTaskbar_; }
  void SetShowInTaskbar(bool on);
  WindowState GetWindowState() const;
  void SetWindowState(WindowState s);
  void CenterOnScreen();

  // The help topic of the form: F1 on it opens this context of the program's help (see
  // Application::SetHelpHandler); 0, the default, leaves F1 to the menus.
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int context) { helpContext_ = context; }

  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool on) { keyPreview_ = on; }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool on);

  void SetMenu(MainMenu* menu);
  MainMenu* Menu() const { return menu_; }

  Button* DefaultButton() const { return defaultButton_; }
  // The button that Enter presses while the focus is on control (or inside it), in place of the
  // form's default button (a go-to box and its go-to button). The default follows the focus, as in
  // a dialog box: a focused button is pressed by Enter itself, the focus on such a control presses
  // its button, anywhere else the form's default button; the button Enter would press is the one
  // drawn as the default.
  void SetEnterButton(Control& control, Button& button);
  // The button Enter presses with the focus on h (nullptr: none).
  Button* EnterButtonFor(HWND h) const;
  Button* CancelButton() const { return cancelButton_; }
  // The control that has the focus, or the one that takes it when the form is next activated.
  Control* ActiveControl() const;
  // Gives c the focus: at once when the form is shown and active, otherwise when it is next shown
  // or activated (a show handler names the control where the user goes on this way).
  void SetActiveControl(Control* c);
  // Whether the user can reach the control h of this form: h and every container up to the
  // form are set visible and enabled (the form itself may be hidden).
  bool Reachable(HWND h) const;

  // Posts msg (kFormMessage + n) to this form's window; UserMessage receives it when the message
  // loop gets to it, after the running handler has returned.
  void PostUserMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

  // Keeps what is drawn on the form (AutoRedraw): a backing bitmap of the client size that
  // DrawDC() draws into and the paint shows. Off by default.
  void SetAutoRedraw(bool on);
  bool AutoRedraw() const { return !back_.Empty(); }
  HDC DrawDC();                   // the backing bitmap's DC (AutoRedraw switched on if off)
  void Cls();                     // clears the backing bitmap to the form's colour

  // ---- events: override in the derived form ----
  virtual void FormCreate() {}
  virtual void FormShow() {}
  virtual void FormHide() {}
  virtual void FormActivate() {}
  virtual void FormDeactivate() {}
  virtual void FormResize() {}
  virtual void FormPaint(HDC dc) {}
  virtual void FormCloseQuery(bool& canClose) {}
  virtual void FormClose(CloseAction& action) {}
  virtual void FormDestroy() {}
  virtual void FormKeyDown(int& key, int shift) {}
  virtual void FormKeyUp(int& key, int shift) {}
  virtual void FormKeyPress(char& key) {}
  virtual void FormMouseDown(MouseButton button, int shift, int x, int y) {}
  virtual void FormMouseMove(int shift, int x, int y) {}
  virtual void FormMouseUp(MouseButton button, int shift, int x, int y) {}
  virtual void FormClick() {}
  virtual void FormDblClick() {}
  virtual void UserMessage(UINT msg, WPARAM wParam, LPARAM lParam) {}

  // ---- internals ----
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  // Key handling before dispatch; true = consumed. A key down goes, in this order, to: F1 (the
  // help context), Shift+F10 and the Menu key (OpenContextMenu), the menu shortcuts, the drop of
  // a key meant for an unreachable control, Ctrl+Tab (tab strip pages), Tab (next control), Enter
  // (the button the focus names), Esc (cancel button), KeyPreview.
  bool PreviewKey(MSG& msg);
  void RegisterDefault(Button* b, bool on);
  void RegisterCancel(Button* b, bool on);
  void AddPopup(PopupMenu* p);
  void RemovePopup(PopupMenu* p);
  bool HandleShortcut(int vk, int shift);
  // Shift+F10 and the Menu key on the control at (the form when none): the context menu the right
  // button opens there, else the one of the nearest container around it, else the form's first
  // context menu, shown at the middle of the control; a form with no context menu hands the
  // control its own (an edit's), as the system does.
  void OpenContextMenu(HWND at);
  bool HandleMnemonic(char ch);     // Alt+key: clicks the reachable control whose caption marks it
  void FocusChanged(HWND focus) { ShowDefaultFor(focus); }  // a control of the form took the focus
  // Notes the control of this form that has the focus now: where the focus goes back when the
  // form is next activated or given the focus.
  void RememberFocus();
  // Called when the control from (or a container) has been hidden or disabled; hadFocus: the
  // focus was on it or inside it. The focus, and the control the form gives the focus to at its
  // next activation, go to the next control in tab order that the user can reach (the form
  // itself when there is none), so that no key reaches a control the user cannot see or use.
  void FocusLeaves(HWND from, bool hadFocus);
  HWND ToolTip();
  static LRESULT CALLBACK FormProc(HWND, UINT, WPARAM, LPARAM);
  // Forms that got a WM_NCDESTROY they did not start, and the check, once it is handled, of
  // whether their windows are gone.
  static std::vector<Form*>& LostWindows();
  static void CALLBACK LetGoOfLostWindows(HWND, UINT, UINT_PTR, DWORD);

 protected:
  void DefaultColors(Color& back, Color& text) const override;

 private:
  void ApplyStyle();
  // The next tab stop after from (before it when backward), in tab order and wrapping round, that
  // the user can reach; nullptr when there is none. Tab order is the order of creation, each
  // control followed by the controls inside it: a tab strip is a stop of its own before the
  // controls on its pages, so that Tab and Shift+Tab run through strip, page and buttons alike.
  HWND NextReachable(HWND from, bool backward = false) const;
  // Draws the button that Enter would press with the focus on h as the default one.
  void ShowDefaultFor(HWND focus);
  // On show, activation and the focus given to the form itself: the focus goes back to the control
  // that had it, or to the control named by SetActiveControl, when the user can still reach it;
  // otherwise onward in tab order; with none of these (the form opens), to its first control in
  // tab order.
  void RestoreFocus();
  // Ctrl+Tab and Ctrl+Shift+Tab: the next or previous page of the tab strip around the focus
  // (else the form's first reachable strip). False when the form has no such strip.
  bool CyclePage(bool backward);
  bool CloseQueryAndClose(CloseAction& action);
  void ResizeBackBuffer();

  bool created_ = false, visible_ = false, modal_ = false, keyPreview_ = false, showHint_ = true;
  bool topMost_ = false, showInTaskbar_ = true;
  bool ending_ = false;  // the form destroys its window (Destroy or the destructor)
  int modalResult_ = mrNone;
  int helpContext_ = 0;
  BorderStyle borderStyle_ = BorderStyle::Sizeable;
  int borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  CloseAction closeAction_ = CloseAction::Hide;
  MainMenu* menu_ = nullptr;
  std::vector<PopupMenu*> popups_;
  Button* defaultButton_ = nullptr;
  Button* cancelButton_ = nullptr;
  std::vector<std::pair<HWND, Button*>> enterButtons_;  // a control and the button Enter presses on it
  Button* shownDefault_ = nullptr;
  HWND lastFocus_ = nullptr;
  HWND tooltip_ = nullptr;
  MemorySurface back_;
};

}  // namespace tk
