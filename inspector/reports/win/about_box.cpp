/*
 * Builds and fills the about dialog, laid out in twips: an icon, a large title, six label and
 * value-panel pairs taken from a table, an OK button, a rule and a notice. Form_Load fills the
 * panels from the processor codes, the registry's Name and Company, and the OS version record.
 * CpuSource and VersionSource replace cpu32.dll and GetVersionExA when they are set. FormShow
 * draws the 3D title and the OK button's shadow once, on a surface it creates the first time.
 * Clicks on the labels and panels move focus to OK, OK closes with mrOk, and the icon shows the
 * version.
 */
#include "about_box.h"

#include "genutils_forms.h"
#include "utils/genutils.h"
#include "monitor/modes.h"
#include "platform/platform.h"
#include "reports/about_logic.h"

namespace sysv {

std::function<bool(OSVERSIONINFOA&)> frmDlgInfo::VersionSource;
std::function<CpuCodes()> frmDlgInfo::CpuSource;

CpuCodes ReadCpu32() {
  CpuCodes c;
  std::string path = platform::ProgramDirectory() + "\\cpu32.dll";
  // LOAD_WITH_ALTERED_SEARCH_PATH makes Windows look for the DLL's own dependencies in its folder.
  // If the load fails, every code stays 0 and loaded stays false.
  HMODULE lib = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!lib) return c;
  using Fn = int16_t(__stdcall*)();
  // GetProcAddress returns a FARPROC, so the result passes through void* to become the int16_t
  // __stdcall pointer.
  auto get = [&](const char* name) { return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(lib, name))); };
  Fn id = get("cpu_id"), speed = get("cpu_speed"), fpu = get("fpu_id");
  // All three exports must be present, otherwise none is called. The library is freed only after
  // the values have been copied out.
  if (id && speed && fpu) {
    c.loaded = true;
    c.speed = speed();
    c.id = id();
    c.fpu = fpu();
  }
  FreeLibrary(lib);
  return c;
}

namespace about_box_layout {
// All values are in twips: the label's caption, the row's top, and the value panel's left edge,
// width and height.
struct LabelSpec { const char* caption; int y; int panelX, panelW, panelH; };
// "First name:", "Company:", ... with the value panels SSPanel2(0), (1), (2), (4), (5), (6). The
// system line reaches to the box's right margin: a version and five-digit build take its width.
const LabelSpec kLabels[6] = {
    {"First name:", 960, 960, 3855, 240},        {"Company:", 1680, 855, 3975, 240},
    {"Operating System:", 2040, 1455, 4245, 240}, {"CPU Type:", 2400, 960, 1935, 255},
    {"CPU Speed:", 2760, 1080, 1815, 240},        {"Math Co-Processor:", 3120, 1560, 1455, 255},
};
// Gives the SSPanel2 slot for each label. Slot 3 is never created, so SSPanel2[3] stays null.
const int kPanelOfLabel[6] = {0, 1, 2, 4, 5, 6};
}  // namespace about_box_layout

frmDlgInfo::frmDlgInfo() {
  using namespace about_box_layout;
  SetCaption("About this program");
  SetColor(0xC0C0C0);
  SetFont(tk::Font{"Arial", 8});
  SetBoundsTwips(840, 1020, 5820, 4380);
  SetDialogFrame(tk::Screen::TwipsToPixelsX(5820), tk::Screen::TwipsToPixelsY(4455));
  Picture1.SetBoundsTwips(120, 120, 540, 540);
  tk::Bitmap info;
  if (info.LoadResource("SYSV_INFO")) Picture1.SetPicture(std::move(info));
  Label1.SetBoundsTwips(840, 120, 4935, 495);
  Label1.SetFont(tk::Font{"Arial", 20});
  Label1.SetTransparent(true);
  Label3.SetBoundsTwips(960, 600, 3135, 255);
  Label3.SetTransparent(true);
  tk::Font sans{"MS Sans Serif", 8};
  for (int i = 0; i < 6; ++i) {
    const LabelSpec& s = kLabels[i];
    Label[size_t(i)] = std::make_unique<tk::Label>(*this, s.caption);
    // Each label runs from x = 120 to 150 twips before its panel. For "Company:", whose panel
    // starts at 855, that makes a label 705 twips wide.
    Label[size_t(i)]->SetBoundsTwips(120, s.y, s.panelX - 150, 240);
    Label[size_t(i)]->SetFont(sans);
    Label[size_t(i)]->SetTransparent(true);
    int p = kPanelOfLabel[i];
    SSPanel2[size_t(p)] = MakePanel(*this, "", true, p);
    SSPanel2[size_t(p)]->SetBoundsTwips(s.panelX, s.y, s.panelW, s.panelH);
    SSPanel2[size_t(p)]->SetFont(sans);
    Label[size_t(i)]->OnClick = [this] { FocusOk(); };
    SSPanel2[size_t(p)]->OnClick = [this] { FocusOk(); };
  }
  ssCommand1.SetBoundsTwips(4560, 3000, 1215, 375);
  ssCommand1.SetDefault(true);
  ssCommand1.SetCancel(true);
  ssCommand1.OnClick = [this] { ssCommand1Click(); };
  // A 2-pixel rule at 3480 twips separates the fields from the notice at 3600.
  Lines.SetPoints(0, tk::Screen::TwipsToPixelsY(3480), tk::Screen::TwipsToPixelsX(9120), tk::Screen::TwipsToPixelsY(3480));
  Lines.SetBorderWidth(2);
  Label4.SetBoundsTwips(60, 3600, 5700, 855);
  Label4.SetWordWrap(true);
  Label4.SetTransparent(true);
  Label4.SetCaption(
      "Sysvane reads what the system reports about itself and changes no setting of this computer. Only "
      "its tray menu acts on the computer: it can shut it down or restart it, after asking first.");
  Picture1.OnClick = [this] { Picture1Click(); };
  Label1.OnClick = [this] { FocusOk(); };
}

void frmDlgInfo::Form_Load() {
  GetProcessor();
  GetFirstName();
  GetOSInfo();
  GetCompanyInfo();
  insp::CenterForm(*this);  // centred above the task bar
}

void frmDlgInfo::FormShow() {
  // drawn_ makes sure the 3D title and the shadow are drawn only once for the form's lifetime.
  if (drawn_) return;
  drawn_ = true;
  if (!surface_) surface_ = std::make_unique<insp::FormSurface>(*this);
  insp::ControlPart title(Label1, *surface_), ok(ssCommand1, *surface_);
  title3D_.Caption(title, 1);
  title3D_.Style(5);
  title3D_.Caption(title);
  shadow3D_.DropShadow(ok);
}

void frmDlgInfo::GetProcessor() {
  CpuCodes c = CpuSource ? CpuSource() : ReadCpu32();
  // Without cpu32.dll, the type, speed and coprocessor panels all show kUnknownCpu.
  if (!c.loaded) {
    // Without cpu32.dll nothing is known about the processor.
    SSPanel2[4]->SetCaption(kUnknownCpu);
    SSPanel2[5]->SetCaption(kUnknownCpu);
    SSPanel2[6]->SetCaption(kUnknownCpu);
    return;
  }
  // The speed is always written once the codes are loaded. The type and coprocessor panels change
  // only when their text is non-empty.
  SSPanel2[5]->SetCaption(CpuSpeedText(c.speed));
  std::string type = CpuTypeText(c.id);
  if (!type.empty()) SSPanel2[4]->SetCaption(type);
  std::string fpu = CoprocessorText(c.fpu);
  if (!fpu.empty()) SSPanel2[6]->SetCaption(fpu);
}

void frmDlgInfo::GetFirstName() {
  long type = 0;
  // The registry value is cut at its first NUL before it is shown. type receives the value's type
  // and is not used afterwards.
  SSPanel2[0]->SetCaption(TrimAtNul(insp::kuvGetRegEntry("HKEY_LOCAL_MACHINE", kUserKey, "Name", type)));
}

void frmDlgInfo::GetCompanyInfo() {
  long type = 0;
  SSPanel2[1]->SetCaption(TrimAtNul(insp::kuvGetRegEntry("HKEY_LOCAL_MACHINE", kUserKey, "Company", type)));
}

void frmDlgInfo::GetOSInfo() {
  OSVERSIONINFOA v{};
  // 148 is the byte size of OSVERSIONINFOA: five DWORDs plus 128 chars.
  v.dwOSVersionInfoSize = 148;
  bool ok = VersionSource ? VersionSource(v) : GetVersionExA(&v) != FALSE;
  // On failure the record is zeroed, so OsText gets platform 0 and version 0.0.0.
  if (!ok) v = OSVERSIONINFOA{};
  SSPanel2[2]->SetCaption(OsText(v.dwPlatformId, v.dwMajorVersion, v.dwMinorVersion, v.dwBuildNumber));
}

void frmDlgInfo::FocusOk() { ssCommand1.SetFocus(); }

void frmDlgInfo::ssCommand1Click() {
  // The click sound plays before the modal result closes the dialog.
  insp::PlayClickSound();
  SetModalResult(tk::mrOk);
}

void frmDlgInfo::Picture1Click() {
  FocusOk();
  platform::MsgBox(hwnd(), "Sysvane Version: 1.00", kProgramTitle, platform::MB_OK_);
}

}  // namespace sysv
