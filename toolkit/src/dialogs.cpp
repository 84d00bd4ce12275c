// The system's common dialogs.
#include <windows.h>
#include <commdlg.h>

#include <vector>

#include "toolkit/dialogs.h"
#include "toolkit/held_windows.h"

namespace tk {

bool OpenDialog::Execute(HWND owner) {
  std::string filter = Filter;
  for (char& c : filter) {
    if (c == '|') c = '\0';
  }
  // The dialog reads the filter as null-separated pairs ended by an empty string, so each '|'
  // became a null and two more are appended; for example, "Text|*.txt" becomes "Text\0*.txt\0\0".
  filter.append(2, '\0');
  std::vector<char> file(4096, '\0');
  // At most 4095 characters are copied, so the 4096-byte buffer always keeps a terminating null
  // and longer names are truncated.
  FileName.copy(file.data(), file.size() - 1);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner ? owner : GetActiveWindow();
  ofn.lpstrFilter = Filter.empty() ? nullptr : filter.c_str();
  ofn.nFilterIndex = DWORD(FilterIndex);
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = DWORD(file.size());
  ofn.lpstrInitialDir = InitialDir.empty() ? nullptr : InitialDir.c_str();
  ofn.lpstrTitle = Title.empty() ? nullptr : Title.c_str();
  ofn.lpstrDefExt = DefaultExt.empty() ? nullptr : DefaultExt.c_str();
  ofn.Flags = OFN_EXPLORER | OFN_ENABLESIZING | (FileMustExist ? OFN_FILEMUSTEXIST : 0) |
              (PathMustExist ? OFN_PATHMUSTEXIST : 0) | (HideReadOnly ? OFN_HIDEREADONLY : 0) |
              (OverwritePrompt ? OFN_OVERWRITEPROMPT : 0) | (NoChangeDir ? OFN_NOCHANGEDIR : 0);
  // The held object lives until the function returns, so it spans the whole modal dialog call.
  HeldWindows held(HeldWindows::kSystemDialog, ofn.hwndOwner);
  BOOL ok = save_ ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  if (!ok) return false;
  // The chosen path is read up to its first null.
  FileName = file.data();
  // The dialog writes back the filter the user picked, which becomes the starting filter on the
  // next call.
  FilterIndex = int(ofn.nFilterIndex);
  return true;
}

bool ColorDialog::Execute(HWND owner) {
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = owner ? owner : GetActiveWindow();
  cc.rgbResult = ToColorRef(Value);
  // The custom colour slots are a member, so edits the user makes to them carry over to later
  // calls on this object.
  cc.lpCustColors = custom_;
  cc.Flags = CC_RGBINIT | (FullOpen ? CC_FULLOPEN : 0) | (PreventFullOpen ? CC_PREVENTFULLOPEN : 0);
  HeldWindows held(HeldWindows::kSystemDialog, cc.hwndOwner);
  if (!ChooseColorA(&cc)) return false;
  Value = Color(cc.rgbResult);
  return true;
}

bool FontDialog::Execute(HWND owner) {
  LOGFONTA lf{};
  HDC dc = GetDC(nullptr);
  int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  // A negative height asks for character height; for example, size 12 at 96 dpi gives -MulDiv(12,
  // 96, 72) = -16.
  lf.lfHeight = Value.height ? -Value.height : -MulDiv(Value.size, dpi, 72);
  lf.lfWeight = Value.bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = Value.italic;
  lf.lfUnderline = Value.underline;
  lf.lfStrikeOut = Value.strikeOut;
  lf.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(lf.lfFaceName, Value.name.c_str(), LF_FACESIZE);
  CHOOSEFONTA cf{};
  cf.lStructSize = sizeof cf;
  cf.hwndOwner = owner ? owner : GetActiveWindow();
  cf.lpLogFont = &lf;
  cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | (Effects ? CF_EFFECTS : 0);
  cf.rgbColors = ToColorRef(Value.color, 0);
  HeldWindows held(HeldWindows::kSystemDialog, cf.hwndOwner);
  if (!ChooseFontA(&cf)) return false;
  Value.name = lf.lfFaceName;
  // iPointSize is in tenths of a point, so 115 becomes 11.
  Value.size = cf.iPointSize / 10;
  // The height is cleared so the new point size decides the font next time.
  Value.height = 0;
  Value.bold = lf.lfWeight >= FW_BOLD;
  Value.italic = lf.lfItalic != 0;
  Value.underline = lf.lfUnderline != 0;
  Value.strikeOut = lf.lfStrikeOut != 0;
  // The colour is only offered when effects are shown.
  if (Effects) Value.color = Color(cf.rgbColors);
  return true;
}

}  // namespace tk
