/*
 * Shows the disk report: a list of drives and six rows, each a caption panel beside a black
 * picture box that holds a green LCD. DiskReport drives the form through its DiskView overrides,
 * which add drives, mark the selection, set the caption, write the six figures and show messages.
 * Form_Load creates the LCDs before calling GetDrives, so the first figures already have displays
 * to land on. selecting_ keeps the report's own marking of a list entry from coming back to it as
 * a user's choice.
 */
#include "disk_form.h"

#include "help_topics/sysvane.h"
#include "utils/helpagent.h"
#include "monitor/modes.h"
#include "panels.h"
#include "platform/platform.h"
#include "report_kit.h"
#include "reports/system_queries.h"

namespace sysv {

// Its row in the report table: "&Disk Info", first in the monitor's menu bar and third among the
// reports in the tray's menu; Help opens its topic.
const ReportRow DiskForm::Row =
    AddReport({{"disk", "&Disk Info", 0, 2}, help_topic::disk, &OpenOn<DiskForm, DriveApi, SystemDrives>});

namespace disk_form_layout {
const char* const kRowCaptions[6] = {"Sectors Per Cluster:", "Bytes Per Sector:", "Free Clusters:",
                                     "Total Disk Space:",    "Free Disk Space:",  "Used Disk Space:"};
constexpr int kRowTop = 360, kRowStep = 600;
// The displays hold the longest figure: 14 digit cells of 14 pixels and the box's border.
constexpr int kDisplayLeft = 1080, kDisplayWidth = 3000, kDisplayHeight = 405;
// The client area comes to 1080 + 3000 + 120 = 4200 twips wide and 360 + 5 × 600 + 525 = 3885
// twips high.
constexpr int kClientWidth = kDisplayLeft + kDisplayWidth + 120, kClientHeight = kRowTop + 5 * kRowStep + 525;
constexpr insp::Color kGreen = 0x00FF00;
}  // namespace disk_form_layout

DiskForm::DiskForm(DriveApi& drives) : report_(drives, *this) {
  using namespace disk_form_layout;
  tk::Form::SetCaption("Disk Information");
  SetBorderStyle(tk::BorderStyle::Dialog);
  SetBorderIcons(tk::biSystemMenu | tk::biMinimize);
  SetBoundsTwips(0, 0, kClientWidth, kClientHeight);
  SetClientSize(tk::Screen::TwipsToPixelsX(kClientWidth), tk::Screen::TwipsToPixelsY(kClientHeight));
  Combo1.SetBoundsTwips(120, 0, kDisplayLeft + kDisplayWidth - 120, 315);
  for (int k = 0; k < 6; ++k) {
    // Rows are 600 twips apart, so row 5 has its top at 360 + 3000 = 3360.
    const int y = kRowTop + kRowStep * k;
    SSPanel[size_t(k)] = MakePanel(*this, kRowCaptions[k], false, k);
    // The caption panel spans x = 120 to 1020, which leaves a 60-twip gap before the display at
    // 1080.
    SSPanel[size_t(k)]->SetBoundsTwips(120, y, kDisplayLeft - 180, kDisplayHeight);
    SSPanel[size_t(k)]->SetFont(tk::Font{"Arial", 7});
    SSpanel1[size_t(k)] = std::make_unique<tk::PictureBox>(*this, true);
    SSpanel1[size_t(k)]->SetBoundsTwips(kDisplayLeft, y, kDisplayWidth, kDisplayHeight);
    SSpanel1[size_t(k)]->SetColor(0);
    lcdBox_[size_t(k)] = std::make_unique<insp::PictureContainer>(*SSpanel1[size_t(k)]);
  }
  Combo1.OnClick = [this] { Combo1Click(); };
  mnUDone.OnClick = [this] { Close(); };
  mnuHelp.OnClick = [this] { mnuHelpClick(); };
}

DiskForm::~DiskForm() = default;

void DiskForm::Form_Load() {
  using namespace disk_form_layout;
  PlaceReport(*this, 175, 30);
  for (size_t k = 0; k < 6; ++k) {
    lcd[k] = std::make_unique<insp::clsLCD>();
    lcd[k]->Container(lcdBox_[k].get());
    lcd[k]->AutoSize(0);
    lcd[k]->Alignment(2);
    lcd[k]->ShowUnlitSegments(true);
    lcd[k]->ForeColor(kGreen);
  }
  report_.GetDrives();
}

void DiskForm::Combo1Click() {
  // Ignores the click that SelectDrive's SetItemIndex raises; only a real user choice reaches
  // DriveChosen.
  if (!selecting_) report_.DriveChosen(Combo1.ItemIndex());
}

void DiskForm::SelectDrive(int index) {
  selecting_ = true;
  Combo1.SetItemIndex(index);
  selecting_ = false;
}

void DiskForm::ShowFigures(const std::array<std::string, 6>& texts) {
  for (size_t k = 0; k < 6; ++k)
    if (lcd[k]) lcd[k]->Caption(texts[k]);
}

void DiskForm::Message(const std::string& text, MessageKind kind) {
  ReportMessage(*this, text, kind == MessageKind::Error);
}

void DiskForm::mnuHelpClick() {
  insp::clsHelpAgent help;
  help.HelpFileName(platform::ProgramDirectory() + "\\Menkara95.HLP");
  help.hwnd(hwnd());
  // The topic comes from the form's report-table row; the help file sits in the program's folder.
  help.ContextID(Row.helpContext);
  help.Action(1);
}

}  // namespace sysv
