/*
 * Builds the pieces the trainer's dialogs share: glyph loading, the OK/Cancel/Help setup, pixel
 * layout of button columns and control rows, help-file requests, and the TModeDialog frame. A mode
 * dialog's constructor runs TModeDialog's setup, lays out its own pages, then calls Arrange.
 * Arrange sizes the notebook from the page size and places the buttons and the frame around it. On
 * OK, ConfirmOrShowField runs the dialog's check and either closes with mrOk or moves focus to the
 * edit of the refused setting.
 */
#include "dialog_parts.h"

#include "deck/program_settings.h"
#include "dialogs/mode_settings.h"
#include "platform/platform.h"

namespace cw {

void SetGlyph(tk::Button& button, Glyph glyph) {
  // Indexed by int(glyph), so the order must follow the Glyph enum: Ok is 0 and Reset is 8.
  static const char* const names[] = {"CWGLYPH_OK",      "CWGLYPH_CANCEL",   "CWGLYPH_HELP",
                                      "CWGLYPH_COLOUR",  "CWGLYPH_FONT",     "CWGLYPH_OPTIONS",
                                      "CWGLYPH_REENABLE", "CWGLYPH_CLEARLIST", "CWGLYPH_RESET"};
  tk::Bitmap bitmap;
  if (bitmap.LoadResource(names[int(glyph)])) button.SetGlyph(std::move(bitmap));
}

void SetUpOkCancelHelp(tk::Button& ok, tk::Button& cancel, tk::Button& help) {
  ok.SetDefault(true);
  cancel.SetCancel(true);
  cancel.SetModalResult(tk::mrCancel);
  SetGlyph(ok, Glyph::Ok);
  SetGlyph(cancel, Glyph::Cancel);
  SetGlyph(help, Glyph::Help);
}

void PlaceButtonColumn(std::initializer_list<tk::Button*> buttons, int left, int top, int width, int height) {
  for (tk::Button* b : buttons) {
    b->SetBounds(left, top, width, height);
    // Each button starts one height plus 6 pixels lower: with height 27 from top 40, the tops are
    // 40, 73 and 106.
    top += height + 6;
  }
}

std::string HelpFilePath() { return ProgramFolder() + Program().HelpFileName; }

namespace {
void openHelp(unsigned command, int context) {
  platform::HelpRequest request;
  request.owner = GetActiveWindow();
  request.file = HelpFilePath();
  request.command = command;
  // The context number travels as the request's pointer-sized data; a contents request passes 0.
  request.data = uintptr_t(context);
  platform::OpenHelp(request, tk::Application::Title());
}
}  // namespace

void OpenHelpTopic(int context) { openHelp(platform::HELP_CONTEXT_, context); }
void OpenHelpContents() { openHelp(platform::HELP_CONTENTS_, 0); }

int CheckWidth(const tk::Control& box) {
  // The caption's text width, plus the system's check-mark width, plus 16 pixels of space.
  return int(box.TextExtent(box.Caption()).cx) + GetSystemMetrics(SM_CXMENUCHECK) + 16;
}

int PlaceRow(int left, int top, int height, std::initializer_list<tk::Control*> controls, int gap) {
  int x = left;
  for (tk::Control* c : controls) {
    int width = c->Width(), h = c->Height();
    // A label is sized to its text, 2 pixels wider, and takes the text's height, so the row
    // centres the text itself.
    if (dynamic_cast<tk::Label*>(c)) {
      const SIZE text = c->TextExtent(c->Caption());
      width = text.cx + 2;
      h = text.cy;
    } else if (dynamic_cast<tk::CheckBox*>(c)) {
      width = CheckWidth(*c);
    }
    // Centring by integer division: a 21-high edit in a 24-high row at top 20 goes to 20 + 3 / 2 =
    // 21.
    c->SetBounds(x, top + (height - h) / 2, width, h);
    x += width + gap;
  }
  // After the loop x holds one gap too many; removing it gives the last control's right edge, or
  // left - gap for an empty list.
  return x - gap;
}

TModeDialog::TModeDialog(const std::string& caption, int helpContext) {
  SetCaption(caption);
  SetHelpContext(helpContext);  // F1, as the Help button
  SetUpOkCancelHelp(OKBtn, CancelBtn, HelpBtn);
  HelpBtn.OnClick = [this] { HelpBtnClick(); };
}

void TModeDialog::Arrange(int pageWidth, int pageHeight) {
  constexpr int kMargin = 8, kButtonWidth = 88, kButtonHeight = 27;
  tk::Panel& page = TabbedNotebook1.Page(0);
  // The notebook's border and tab strip are read as its size less its first page's, so every page
  // comes out pageWidth by pageHeight.
  const int extraW = TabbedNotebook1.Width() - page.Width();
  const int extraH = TabbedNotebook1.Height() - page.Height();
  TabbedNotebook1.SetBounds(kMargin, kMargin, pageWidth + extraW, pageHeight + extraH);
  const int x = TabbedNotebook1.Left() + TabbedNotebook1.Width() + kMargin;
  // The button column's top lines up with the top of the pages, below the tabs.
  const int y = TabbedNotebook1.Top() + page.Top();
  PlaceButtonColumn({&OKBtn, &CancelBtn, &HelpBtn}, x, y, kButtonWidth, kButtonHeight);
  SetDialogFrame(x + kButtonWidth + kMargin, TabbedNotebook1.Top() + TabbedNotebook1.Height() + kMargin);
  CenterOnScreen();
}

void TModeDialog::ConfirmOrShowField(const std::function<bool(int32_t DeckSettings::**refused)>& confirm,
                                     std::initializer_list<SettingField> fields) {
  int32_t DeckSettings::*refused = nullptr;
  try {
    // confirm may name the refused setting through refused; a refusal that names none leaves it
    // null and no field is focused.
    if (confirm(&refused)) {
      SetModalResult(tk::mrOk);
      return;
    }
  } catch (const NotAWholeNumber& error) {
    tk::Application::HandleException(std::make_exception_ptr(error));
    refused = error.setting;
  }
  for (const SettingField& f : fields) {
    // Skips every field when no setting was named, and each field that doesn't hold the refused
    // setting.
    if (f.setting != refused || !refused) continue;
    for (int page = 0; page < TabbedNotebook1.PageCount(); ++page)
      if (IsChild(TabbedNotebook1.Page(page).hwnd(), f.edit->hwnd()) && TabbedNotebook1.PageIndex() != page)
        TabbedNotebook1.SetPageIndex(page);
    // A disabled edit can't take focus, so the page is switched but focus stays where it was.
    if (!f.edit->Enabled()) return;
    f.edit->SetFocus();
    f.edit->SelectAll();
    return;
  }
}

}  // namespace cw
