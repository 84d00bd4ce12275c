/*
 * Builds and drives the monitor window. The constructor wires the menu items and the timer to a
 * MonitorModes object. BuildControls lays out three frames with label panels, four value bars and
 * twelve picture boxes that host seven-segment displays. Form_Load, run from FormCreate, places
 * the window, creates the displays, shows the processor facts and starts the timer. MonitorModes
 * then reports back through SetDisplay, SetRate and the other host methods, while HandleMessage
 * holds or releases the changed-only gate as the window is hidden or shown. Closing the window
 * stops the modes and the timer, unloads the tray and terminates the application.
 */
#include "monitor_form.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "help_topics/sysvane.h"
#include "utils/genutils.h"
#include "utils/helpagent.h"
#include "monitor/figures.h"
#include "platform/platform.h"
#include "tray_form.h"

namespace sysv {

// Set by the constructor. The destructor clears it only if it still points at the window being
// destroyed.
MonitorForm* Form2 = nullptr;
// When these are zero, PlaceOnScreen reads the real screen size instead.
int MonitorForm::ScreenWidthTwips = 0;
int MonitorForm::ScreenHeightTwips = 0;

namespace {
// PostResume posts this number and UserMessage answers it by resuming the modes' loop.
constexpr UINT kResumeMessage = tk::kFormMessage;

// index is the SSPanel slot; x, y, w and h are twips inside the parent frame.
struct PanelSpec { int index; const char* caption; int x, y, w, h; };
// "CPU Info": label panels and their value panels.
const PanelSpec kCpuPanels[] = {
    {0, "Microprocessor:", 120, 240, 1150, 300},       {21, "", 1320, 240, 2400, 300},
    {3, "CPU Type:", 3840, 240, 780, 300},             {22, "", 4680, 240, 2415, 300},
    {1, "Memory Page Size:", 120, 600, 1500, 300},     {23, "", 1680, 600, 1320, 300},
    {2, "# of Processors:", 3120, 600, 1260, 300},     {24, "", 4440, 600, 420, 300},
    {4, "# of Active Processors:", 4920, 600, 1740, 300}, {25, "", 6720, 600, 375, 300},
};
const char* const kRateCaptions[4] = {"Processor Usage:", "Threads Used:", "V-DOS Machines:", "Memory Load:"};
// "Memory Info": the label of each display, by display number.
const char* const kDisplayCaptions[12] = {
    "Total Physical memory:", "Available Memory not in use:", "Allocated Memory for use by OS:",
    "Min Disk Cache:", "Max Disk Cache:", "Current Disk Cache:", "Total Available Memory:",
    "SwapFile Size in Use:", "SwapFile Size:", "Size of Defective SwapFile:", "Swapable Memory:",
    "Memory not stored in SwapFile:",
};
// Display number -> (column, row) and its label panel number.
struct DisplayPlace { int column, row, label; };
// Display numbers do not follow rows. For example, display 0 sits in column 0, row 1, beside label
// panel 10, while display 1 takes row 0.
const DisplayPlace kDisplayPlaces[12] = {
    {0, 1, 10}, {0, 0, 9}, {0, 2, 11}, {0, 3, 12}, {0, 4, 13}, {0, 5, 14},
    {1, 0, 15}, {1, 1, 16}, {1, 2, 17}, {1, 3, 18}, {1, 4, 19}, {1, 5, 20},
};
constexpr insp::Color kGreen = 0xFF00, kRed = 0xFF;
// A rate's bar and its value panel (twips from the frame's left).
constexpr int kBarLeft = 1560, kBarWidth = 4980, kRatePanelLeft = 6600, kRatePanelWidth = 495;

// Places a rate's bar and value panel across the frame, each scaled by fx as a control of its own
// would be; the top and height stay.
void LayOutRate(tk::ValueBar& rate, double fx) {
  // At fx 1 the bar starts at 1560 twips and the panel at 6600. The total width is 6600 + 495 -
  // 1560 = 5535 twips, and the gap is px(6600) - px(1560) - px(4980).
  auto px = [fx](int twips) { return tk::Screen::TwipsToPixelsX(int(std::lround(twips * fx))); };
  const int barLeft = px(kBarLeft), panelLeft = px(kRatePanelLeft), panelWidth = px(kRatePanelWidth);
  // Each edge is rounded on its own, so rounding differences end up in the gap.
  rate.SetBounds(barLeft, rate.Top(), panelLeft + panelWidth - barLeft, rate.Height());
  rate.SetPanelWidth(panelWidth);
  rate.SetGap(panelLeft - barLeft - px(kBarWidth));
}

// Collects depth-first, each parent before its children. PlaceOnScreen keeps its scaled places
// parallel to this list by index.
void CollectControls(tk::Control& c, std::vector<tk::Control*>& out) {
  for (tk::Control* child : c.Children()) {
    out.push_back(child);
    CollectControls(*child, out);
  }
}
}  // namespace

// With a null source, a SystemStats is made and held in ownSource_, which is declared before
// modes_ and so exists before this assignment; source_ stays null.
MonitorForm::MonitorForm(TrayForm& tray, SysvaneHost& host, StatsSource* source)
    : mnuReports(MainMenu1, host, ReportMenuItems::Menu::Monitor),
      tray_(tray), host_(host), source_(source), modes_(*this, source ? *source : *(ownSource_ = std::make_unique<SystemStats>()), changed_) {
  // The global pointer and the tray's link are set before any control exists.
  Form2 = this;
  tray_.SetMonitor(this);
  SetCaption("Sysvane");
  SetBorderStyle(tk::BorderStyle::Dialog);
  SetBorderIcons(tk::biSystemMenu | tk::biMinimize);
  BuildControls();
  // The regular timer is the checked mode at start.
  mnuPerf.SetChecked(true);
  Timer1.OnTimer = [this] { modes_.TimerTick(); };
  RestBar.OnClick = [this] { modes_.Sleep(); };
  sepbar.OnClick = [] {};
  mnUExit.OnClick = [this] { EndProgram(); };
  mnuHighPerf.OnClick = [this] { modes_.HighPerformance(); };
  mnuPerf.OnClick = [this] { modes_.RegularTimer(); };
  // Item 1 is the separator, and mnuHelpWinClick does nothing for index 1.
  mnuHelpWin0.OnClick = [this] { mnuHelpWinClick(0); };
  mnuHelpWin1.OnClick = [this] { mnuHelpWinClick(1); };
  mnuHelpWin2.OnClick = [this] { mnuHelpWinClick(2); };
  modes_.SetSeparator(ThousandsSeparator());
}

MonitorForm::~MonitorForm() {
  // The timer stops first, so no tick runs during destruction.
  Timer1.SetEnabled(false);
  if (Form2 == this) Form2 = nullptr;
}

void MonitorForm::BuildControls() {
  SetBoundsTwips(1500, 705, 7215, 6015);
  SetClientSize(tk::Screen::TwipsToPixelsX(7215), tk::Screen::TwipsToPixelsY(6015));
  const char* frameTitles[3] = {"CPU Info", "Processor and OS Info", "Memory Info"};
  // Each frame ends where the next begins.
  const int frameTop[3] = {0, 960, 2880}, frameHeight[3] = {955, 1920, 3135};
  for (int i = 0; i < 3; ++i) {
    SSframe[size_t(i)] = std::make_unique<insp::SSFrame>(*this, frameTitles[i]);
    SSframe[size_t(i)]->SetBoundsTwips(0, frameTop[i], 7215, frameHeight[i]);
  }
  // Stores each panel in SSPanel by its index and gives it the Arial 7 font.
  auto panel = [&](int index, tk::Control& parent, const char* caption, bool lowered, int x, int y, int w, int h) {
    SSPanel[size_t(index)] = MakePanel(parent, caption, lowered, index);
    SSPanel[size_t(index)]->SetBoundsTwips(x, y, w, h);
    SSPanel[size_t(index)]->SetFont(tk::Font{"Arial", 7});
  };
  // Indices 21 to 25 are the value panels and are drawn lowered; the label panels are raised.
  for (const PanelSpec& p : kCpuPanels) panel(p.index, *SSframe[0], p.caption, p.index >= 21, p.x, p.y, p.w, p.h);
  for (int row = 0; row < 4; ++row) {
    // The four rows sit at 360, 720, 1080 and 1440 twips.
    int y = 360 + 360 * row;
    panel(5 + row, *SSframe[1], kRateCaptions[row], false, 120, y, 1400, 345);
    auto& rate = ProgressBar1[size_t(row)] = std::make_unique<tk::ValueBar>(*SSframe[1]);
    // Setting the bounds in twips first gives LayOutRate the top and height it keeps; it then
    // replaces the left and width in pixels.
    rate->SetBoundsTwips(kBarLeft, y, kRatePanelLeft + kRatePanelWidth - kBarLeft, 345);
    LayOutRate(*rate, 1);
    StylePanel(*rate, true);  // the value panel lowered
    rate->SetFont(tk::Font{"Arial", 7});
    rate->SetRange(0, BarMaximum(row));
  }
  for (int i = 0; i < 12; ++i) {
    const DisplayPlace& d = kDisplayPlaces[i];
    // For example, display 7 is in column 1, row 1: its box is at x 5040, y 720, and label panel
    // 16 is at x 3615.
    int x = d.column == 0 ? 1560 : 5040, y = 240 + 480 * d.row;
    // The right column's labels start just clear of the left column's displays.
    panel(d.label, *SSframe[2], kDisplayCaptions[i], false, d.column == 0 ? 120 : 3615, y, 1400, 455);
    SSPanel37[size_t(i)] = std::make_unique<tk::PictureBox>(*SSframe[2], true);
    SSPanel37[size_t(i)]->SetBoundsTwips(x, y, 2055, 455);
    SSPanel37[size_t(i)]->SetColor(0);
    lcdBox[size_t(i)] = std::make_unique<insp::PictureContainer>(*SSPanel37[size_t(i)]);
  }
}

void MonitorForm::Form_Load() {
  // The tray window puts the icon into the notification area.
  tray_.Load();
  // Scaled and centred only on a screen of exactly 12000 x 9000 twips.
  PlaceOnScreen();
  // The twelve displays.
  for (int i = 0; i < 12; ++i) {
    // The displays are made here, not in the constructor. Until then SetDisplay ignores their
    // index.
    lcd[size_t(i)] = std::make_unique<insp::clsLCD>();
    insp::clsLCD& l = *lcd[size_t(i)];
    l.Container(lcdBox[size_t(i)].get());
    l.Alignment(2);
    l.ShowUnlitSegments(true);
    // Display 9 is drawn in kRed; the other eleven use kGreen.
    l.ForeColor(i == 9 ? kRed : kGreen);
  }
  LCDInit();
  ShowProcessorFacts();
  // The timer starts last, once the displays and the processor facts are ready.
  Timer1.SetEnabled(true);
}

void MonitorForm::PlaceOnScreen() {
  int sw = ScreenWidthTwips ? ScreenWidthTwips : tk::Screen::WidthTwips();
  int sh = ScreenHeightTwips ? ScreenHeightTwips : tk::Screen::HeightTwips();
  if (sw != 12000 || sh != 9000) return;
  float fx = 1, fy = 1;
  // If ScaleFactors declines, only the trimming and centring below happen.
  if (insp::ScaleFactors(sw, sh, fx, fy)) {
    std::vector<tk::Control*> all;
    // The form and every control are scaled with the same factors. The all and places lists stay
    // paired by index.
    CollectControls(*this, all);
    insp::ScaledForm f{double(LeftTwips()), double(TopTwips()), double(WidthTwips()), double(HeightTwips())};
    std::vector<insp::ScaledControl> places;
    for (tk::Control* c : all) {
      insp::ScaledControl s;
      s.left = c->LeftTwips();
      s.top = c->TopTwips();
      s.width = c->WidthTwips();
      s.height = c->HeightTwips();
      places.push_back(s);
    }
    insp::ScalePlaces(fx, fy, f, places);
    SetBoundsTwips(int(std::lround(f.left)), int(std::lround(f.top)), int(std::lround(f.width)),
                   int(std::lround(f.height)));
    for (size_t i = 0; i < all.size(); ++i)
      all[i]->SetBoundsTwips(int(std::lround(places[i].left)), int(std::lround(places[i].top)),
                             int(std::lround(places[i].width)), int(std::lround(places[i].height)));
    // The bars' inner layout is not part of their bounds, so it is laid out again with fx.
    for (auto& rate : ProgressBar1) LayOutRate(*rate, fx);
  }
  // The window is trimmed by 175 twips of height and 30 of width after scaling, before the frame
  // check below.
  SetHeightTwips(HeightTwips() - 175);
  SetWidthTwips(WidthTwips() - 30);
  // The frames' edges stay inside the window: the scaled places may end a pixel lower or further
  // right than the smaller window leaves.
  int right = 0, bottom = 0;
  for (const auto& f : SSframe) {
    right = std::max(right, f->Left() + f->Width());
    bottom = std::max(bottom, f->Top() + f->Height());
  }
  // The client area only grows, and only as far as the frames need.
  if (right > ClientWidth() || bottom > ClientHeight())
    SetClientSize(std::max(right, ClientWidth()), std::max(bottom, ClientHeight()));
  insp::BarRect bar;
  insp::TaskBarRect(bar);
  // Centring takes the task bar rectangle into account and converts with the screen's twips per
  // pixel.
  insp::Placement p = insp::CenterPosition(sw, sh, WidthTwips(), HeightTwips(), bar, tk::Screen::TwipsPerPixelX(),
                                           tk::Screen::TwipsPerPixelY());
  SetLeftTwips(int(p.x));
  SetTopTwips(int(p.y));
}

void MonitorForm::LCDInit() {
  for (int i = 0; i < 12; ++i) {
    tk::PictureBox& box = *SSPanel37[size_t(i)];
    box.SetHeightTwips(455);
    // Records the box's pixel top and height at 455 twips. FitDisplay returns to this place for
    // full-height glyphs.
    placed_[size_t(i)] = {box.Top(), box.Height()};
    // Starting at the full cell height means a first fit that also comes out full height changes
    // nothing.
    fitted_[size_t(i)] = insp::lcdstrip::kCellHeight;
    lcd[size_t(i)]->AutoSize(2);
    lcd[size_t(i)]->Redisplay();
  }
}

void MonitorForm::FitDisplay(int index, const std::string& text) {
  tk::PictureBox& box = *SSPanel37[size_t(index)];
  insp::clsLCD& l = *lcd[size_t(index)];
  // The glyph height is at least 1 pixel, even when no glyph size fits.
  const int height = std::max(1, insp::GlyphHeightToFit(text, box.ClientWidth()));
  // If the height is unchanged from the last fit, the layout is left alone.
  if (height == fitted_[size_t(index)]) return;
  fitted_[size_t(index)] = height;
  const BoxPlace& placed = placed_[size_t(index)];
  if (height >= insp::lcdstrip::kCellHeight) {
    box.SetBounds(box.Left(), placed.top, box.Width(), placed.height);
    l.AutoSize(2);
    return;
  }
  // Glyphs as high as the box's inside (the display's rule for AutoSize 1).
  const int outer = height + (box.Height() - box.ClientHeight());
  const tk::Control& label = *SSPanel[size_t(kDisplayPlaces[index].label)];
  box.SetBounds(box.Left(), label.Top() + (label.Height() - outer) / 2, box.Width(), outer);
  l.AutoSize(1);
}

void MonitorForm::ShowProcessorFacts() {
  ProcessorFacts f = ReadProcessorFacts();
  std::string arch = ArchitectureText(f.architecture);
  // An empty architecture or type text leaves the panel's caption as it was.
  if (!arch.empty()) SSPanel[21]->SetCaption(arch);
  std::string type = ProcessorTypeText(f.processorType);
  if (!type.empty()) SSPanel[22]->SetCaption(type);
  SSPanel[23]->SetCaption(PageSizeText(f.pageSize));
  SSPanel[24]->SetCaption(std::to_string(f.processors));
  SSPanel[25]->SetCaption(std::to_string(ActiveProcessorCount(f.activeMask)));
}

bool MonitorForm::SetTrayIcon(int image, const std::string& tip) { return tray_.ChangeIcon(image, tip); }

void MonitorForm::EnableAwake() { tray_.mnuShow.SetEnabled(true); }

void MonitorForm::SetMarks(bool highPerformance) {
  mnuHighPerf.SetChecked(highPerformance);
  mnuPerf.SetChecked(!highPerformance);
}

bool MonitorForm::YieldToQueue() {
  tk::Application::ProcessMessages();
  // Returns false once the application is terminated, the window is destroyed or closing has
  // begun, which tells the modes' loop to stop.
  return !tk::Application::Terminated() && !Destroyed() && !ending_;
}

void MonitorForm::PostResume() { PostUserMessage(kResumeMessage); }

void MonitorForm::UserMessage(UINT msg, WPARAM, LPARAM) {
  if (msg == kResumeMessage) modes_.ResumeLoop();
}

LRESULT MonitorForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  // Other messages keep the current state. The gate flips only when the new state differs: it is
  // released when the window becomes seen and held when it stops being seen.
  bool seen = !changed_.Held();
  if (msg == WM_SHOWWINDOW) seen = wp != 0 && !IsIconic(hwnd());
  else if (msg == WM_SIZE) seen = wp != SIZE_MINIMIZED && IsWindowVisible(hwnd());
  if (seen == changed_.Held()) {
    if (seen) changed_.Release();
    else changed_.Hold();
  }
  return tk::Form::HandleMessage(msg, wp, lp);
}

void MonitorForm::SetDisplay(int index, const std::string& text) {
  if (!lcd[size_t(index)]) return;
  if (!text.empty()) FitDisplay(index, text);  // an empty text draws nothing: the box stays as it is
  lcd[size_t(index)]->Caption(text);
}

void MonitorForm::SetRate(int bar, int position, const std::string& panelText) {
  // Both parts change before the one paint; each is painted again only when its look changed.
  tk::ValueBar& b = *ProgressBar1[size_t(bar)];
  // The position is set before the caption.
  b.SetPosition(position);
  b.SetCaption(panelText);
}

void MonitorForm::mnuHelpWinClick(int index) {
  // Index 0 opens the help file in the program's folder at the monitor topic, index 2 opens the
  // about box, and index 1 does nothing.
  if (index == 0) {
    insp::clsHelpAgent help;
    help.HelpFileName(platform::ProgramDirectory() + "\\" + "Sysvane.HLP");
    help.hwnd(hwnd());
    help.ContextID(help_topic::monitor);
    help.Action(1);
  } else if (index == 2) {
    host_.ShowAbout();
  }
}

void MonitorForm::EndProgram() {
  // Once closing has begun or the window is gone, Close is not called again.
  if (ending_ || Destroyed()) return;
  Close();  // FormClose unloads the window, which ends the program
}

void MonitorForm::FormClose(tk::CloseAction& action) {
  // Every way of closing this window ends the program: the loop stops, the tray icon goes.
  ending_ = true;
  modes_.Stop();
  Timer1.SetEnabled(false);
  tray_.Unload();
  platform::CloseHelp();  // and the help viewer it opened
  // Free lets the toolkit destroy the window after it closes.
  action = tk::CloseAction::Free;
  tk::Application::Terminate();
}

// Stops the modes, the timer and the tray again on destruction, whether or not FormClose ran
// first.
void MonitorForm::FormDestroy() {
  modes_.Stop();
  Timer1.SetEnabled(false);
  tray_.Unload();
}

}  // namespace sysv
