#include "splash.h"

#include <cmath>
#include <vector>

#include "genutils_forms.h"
#include "utils/genutils.h"

namespace sysv {

namespace {
constexpr UINT kClickMessage = tk::kFormMessage;

// Lettering wider than its label, with the extra pixels of its three-dimensional passes, would
// run past the window's edge: it gets the largest font size at which it fits.
void FitLettering(tk::Label& l, int passes) {
  tk::Font f = l.GetFont();
  while (f.size > 1 && l.TextExtent(l.Caption()).cx + passes > l.Width()) {
    --f.size;
    l.SetFont(f);
  }
}
}  // namespace

Welcome::Welcome(std::function<void()> openMonitor) : openMonitor_(std::move(openMonitor)) {
  SetBorderStyle(tk::BorderStyle::None);
  SetShowInTaskbar(false);
  SetBoundsTwips(2325, 2295, 5730, 2955);
  Label1.SetBoundsTwips(120, 120, 5525, 1095);
  Label1.SetFont(tk::Font{"Arial", 48});
  Label1.SetAlignment(tk::Alignment::Center);
  Label2.SetBoundsTwips(120, 1320, 5525, 975);
  tk::Font f2{"Arial", 43};
  f2.bold = true;
  Label2.SetFont(f2);
  Label3_0.SetBoundsTwips(240, 2400, 5305, 240);  // ends where the second notice begins
  Label3_0.SetFont(tk::Font{"Arial", 9});
  Label3_1.SetBoundsTwips(360, 2640, 5175, 225);
  Label3_1.SetFont(tk::Font{"Arial", 9});
  HCURSOR wait = LoadCursor(nullptr, IDC_WAIT);
  SetCursorShape(wait);
  for (tk::Label* l : {&Label1, &Label2, &Label3_0, &Label3_1}) {
    l->OnClick = [this] { Form_Click(); };
    l->SetCursorShape(wait);
  }
}

void Welcome::Form_Load() {
  // Scaled to the screen and centred.
  float fx = 1, fy = 1;
  if (insp::ScaleFactors(tk::Screen::WidthTwips(), tk::Screen::HeightTwips(), fx, fy)) {
    insp::ScaledForm f{double(LeftTwips()), double(TopTwips()), double(WidthTwips()), double(HeightTwips())};
    std::vector<tk::Label*> labels{&Label1, &Label2, &Label3_0, &Label3_1};
    std::vector<insp::ScaledControl> places;
    for (tk::Label* l : labels) {
      insp::ScaledControl s;
      s.kind = insp::ScaledControl::TextControl;
      s.left = l->LeftTwips(), s.top = l->TopTwips(), s.width = l->WidthTwips(), s.height = l->HeightTwips();
      s.fontSize = l->GetFont().size;
      places.push_back(s);
    }
    insp::ScalePlaces(fx, fy, f, places);
    SetBoundsTwips(int(std::lround(f.left)), int(std::lround(f.top)), int(std::lround(f.width)), int(std::lround(f.height)));
    for (size_t i = 0; i < labels.size(); ++i) {
      labels[i]->SetBoundsTwips(int(std::lround(places[i].left)), int(std::lround(places[i].top)),
                                int(std::lround(places[i].width)), int(std::lround(places[i].height)));
      tk::Font font = labels[i]->GetFont();
      font.size = int(std::lround(places[i].fontSize));
      labels[i]->SetFont(font);
    }
  }
  // The name and edition lines take a drop shadow 3 pixels away, the notices 2 pixels of relief.
  FitLettering(Label1, 3);
  FitLettering(Label2, 3);
  FitLettering(Label3_0, 2);
  FitLettering(Label3_1, 2);
  insp::CenterForm(*this);  // centred above the task bar
}

void Welcome::Draw(bool first) {
  if (!surface_) surface_ = std::make_unique<insp::FormSurface>(*this);
  insp::ControlPart l1(Label1, *surface_), l2(Label2, *surface_), n0(Label3_0, *surface_), n1(Label3_1, *surface_);
  if (first) label1_.Caption(l1, 1); else label1_.Caption(l1);
  label1_.Style(5);
  label1_.Caption(l1);
  if (first) label2_.Caption(l2, 1); else label2_.Caption(l2);
  label2_.Style(5);
  label2_.Caption(l2);
  border_.Depth(2);
  border_.Width(2);
  border_.Style(1);
  surface_->Prepare();
  border_.FormBorder(*surface_);
  notice_.Caption(n0, 1);
  notice_.Caption(n1, 1);
  // Raised: the lines' own dark colour with a light and a dark edge. Engraved lettering (the face
  // in the window's own light grey, only the white edge standing out) could not be read.
  notice_.Style(1);
  notice_.Caption(n0);
  notice_.Caption(n1);
}

void Welcome::Start() {
  Create();
  Show();
  Draw(true);
  Refresh();
  // The click runs from the message loop: the splash must not go while it is still being shown.
  PostUserMessage(kClickMessage);
}

void Welcome::UserMessage(UINT msg, WPARAM, LPARAM) {
  if (msg == kClickMessage) Form_Click();
}

void Welcome::Form_Click() {
  if (clicked_ || Destroyed()) return;
  clicked_ = true;
  Draw(false);
  if (openMonitor_) openMonitor_();
  Destroy();
}

}  // namespace sysv
