/*
 * Builds and drives the window frame that the question and answer windows share. The constructor
 * lays out the status bar, the text and picture boxes and the context menus, and hands the menu
 * commands to the host. The derived windows call the frame steps during a show. Box positions live
 * in the layout member: study helpers compute them, and ApplyLayout pushes them to the controls,
 * both at a show and on resize. CarryOut applies the outcome of a step: it records the answer, has
 * the next pair chosen, then shows the next window.
 */
#include "study_frame.h"

#include "deck/file_lookup.h"
#include "deck/markup.h"
#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "engine/recording.h"
#include "engine/selection.h"
#include "help_topics/cardwise.h"
#include "platform/platform.h"
#include "question.h"
#include "answer.h"
#include "study_windows.h"
#include "toolkit/application.h"
#include "viewers.h"

namespace cw {

namespace {
// Every status-bar panel gets top 8 and height 25 inside the 41-high StatusPanel, plus a lowered
// bevel. Only the left edge, width, colours and boldness differ from call to call.
void Place(tk::Panel& p, int left, int width, tk::Color back, tk::Color text, bool bold) {
  p.SetBounds(left, 8, width, 25);
  p.SetBevelOuter(tk::Panel::Bevel::Lowered);
  p.SetColor(back);
  tk::Font f = p.GetFont();
  f.bold = bold;
  f.color = text;
  p.SetFont(f);
}


// The place of a side's file: the first of the name as written, the deck's folder, the program's
// folder and the given folder where a file of that name (wildcards as the file check takes them)
// exists; the given folder when none has it. The file check searches these places too, so a file
// that passes it is found here.
std::string Resolve(const std::string& name, const std::string& thirdDir) {
  const std::string places[] = {name, Deck().DeckDir + name,
                                platform::IncludeTrailingBackslash(platform::ProgramDirectory()) + name,
                                thirdDir + name};
  for (const std::string& pattern : places) {
    if (pattern.empty()) continue;
    const std::vector<std::string> found = platform::FindFiles(pattern);
    if (found.empty()) continue;
    // The found names are joined to the directory of the pattern that matched. A pattern without a
    // directory returns the found name as it is.
    const std::string dir = platform::ExtractFileDir(pattern);
    return dir.empty() ? found.front() : platform::IncludeTrailingBackslash(dir) + found.front();
  }
  return thirdDir + name;
}
}  // namespace

// Turns each monitor's RECT edges into left/top/width/height boxes for study::PlaceOnScreen. For
// example, bounds 1920,0,3840,1080 become {1920, 0, 1920, 1080}.
study::Box StoredPlaceOnScreen(int left, int top, int width, int height) {
  std::vector<study::MonitorArea> monitors;
  for (const tk::MonitorArea& m : tk::Screen::Monitors()) {
    const RECT& b = m.bounds;
    const RECT& w = m.work;
    monitors.push_back({{int(b.left), int(b.top), int(b.right - b.left), int(b.bottom - b.top)},
                        {int(w.left), int(w.top), int(w.right - w.left), int(w.bottom - w.top)}});
  }
  return study::PlaceOnScreen({left, top, width, height}, monitors);
}

// question_ chooses every difference between question and answer: caption, help topic, hints and,
// later, which settings are read. The bounds set here hold until TipsGeometryCaption restores the
// stored place.
TStudyFrame::TStudyFrame(bool question, CardwiseHost& host) : question_(question), host_(host) {
  SetCaption(question ? "Question" : "Answer");
  SetHelpContext(question ? help_topic::question_window : help_topic::answer_window);  // F1
  SetBorderStyle(tk::BorderStyle::Sizeable);
  SetBorderIcons(tk::biSystemMenu | tk::biMaximize);
  SetBounds(0, 0, 610, 376);

  StatusPanel.SetAlign(tk::Align::Top);
  StatusPanel.SetHeight(41);
  StatusPanel.SetPopupMenu(&PopupMenu3);
  Place(PDeckName, 8, 113, tk::clYellow, tk::clBlack, false);
  Place(PCategory, 128, 89, tk::clYellow, tk::clBlack, false);
  Place(PNumber, 224, 41, tk::clYellow, tk::clBlack, false);
  Place(PTotal, 280, 41, tk::clBlue, tk::clWhite, true);
  Place(PCorrect, 328, 41, tk::clGreen, tk::clWhite, true);
  Place(PIncorrect, 376, 41, tk::clRed, tk::clWhite, true);
  Place(PPercent, 424, 41, tk::clGreen, tk::clWhite, true);
  PDeckName.SetHint("The name of this deck.");
  PCategory.SetHint(question ? "The category of this question." : "The category of this answer.");
  PNumber.SetHint(question ? "The number of this question." : "The number of this answer.");
  PTotal.SetHint("Total questions asked in this session - can be reset by right-clicking this bar.");
  PCorrect.SetHint("Total questions answered correctly in this session - can be reset by right-clicking this bar.");
  PIncorrect.SetHint(
      "Total questions answered incorrectly in this session - can be reset by right-clicking this bar.");
  PPercent.SetHint(
      "Percentage of questions answered correctly during this session - can be reset by right-clicking this bar.");
  SBNotes.SetBounds(472, 8, 25, 25);
  SBNotes.SetFlat(true);
  SBNotes.SetHint(question ? "Press to get a hint if the button is enabled."
                           : "Press to get a comment about the answer if the button is enabled.");
  MP.SetBounds(504, 5, 85, 30);
  MP.SetHint(question ? "Play, Pause and Stop controls for multi-media files."
                      : "Play, Pause and Stop controls for multi-media files");
  // Player buttons go through MPClick, so the focus returns to where the user acts after Play,
  // Pause or Stop.
  MP.OnButton = [this] { MPClick(); };

  ScrollBox2.SetBevelOuter(tk::Panel::Bevel::Lowered);
  ScrollBox2.SetPopupMenu(&PopupMenu1);
  Memo1.SetReadOnly(true);
  Memo1.SetPopupMenu(&PopupMenu1);
  ScrollBox1.SetBevelOuter(tk::Panel::Bevel::Lowered);
  Image.SetPopupMenu(&PopupMenu1);
  Image.OnClick = [this] { ImageClick(); };
  // Pushes the default layout boxes to the controls before any show has computed real ones.
  ApplyLayout();

  // Options, pair editing and pair insertion are handled by the host, not by the frame.
  RealOptions.OnClick = [this] { host_.ShowOptions(); };
  EditCurrentPair.OnClick = [this] { host_.EditCurrentPair(); };
  InsertPair.OnClick = [this] { host_.InsertNewPair(); };
  ResetStatusBarStatistics1.OnClick = [this] { ResetStatusBarStatistics1Click(); };
}

// The player is closed before the frame's member controls are destroyed.
TStudyFrame::~TStudyFrame() { MP.Close(); }

void TStudyFrame::ApplyLayout() {
  const study::Box& t = layout.textBox;
  const study::Box& m = layout.memo;
  const study::Box& p = layout.pictureBox;
  const study::Box& d = layout.designed;
  ScrollBox2.SetBounds(t.left, t.top, t.width, t.height);
  Memo1.SetBounds(m.left, m.top, m.width, m.height);
  ScrollBox1.SetBounds(p.left, p.top, p.width, p.height);
  Image.SetDesignedSize(d.top, d.left, d.width, d.height);
}

void TStudyFrame::FormResize() {
  // Guards against re-entry. The SetBounds below can itself raise a resize, which would otherwise
  // run the layout again inside this call.
  if (inResize_) return;
  inResize_ = true;
  // The layout is reworked for the new size, the caption height and the boxes that the current
  // side lacks. changed means the designed picture box moved or resized, so the image is refitted
  // from memory. clamped means the size was corrected, so the window is set to the clamped size.
  const study::ResizeResult r = study::ApplyResize(layout, Width(), Height(),
                                                   platform::SystemMetric(platform::SM_CYCAPTION_),
                                                   sideNoPicture_ != 0, sideNoText_ != 0);
  ApplyLayout();
  if (r.changed) Image.ReDraw();
  if (r.clamped) SetBounds(Left(), Top(), r.width, r.height);
  inResize_ = false;
}

// Whether the window may close depends only on the run's flags.
void TStudyFrame::FormCloseQuery(bool& canClose) { canClose = study::StudyWindowMayClose(Run()); }

void TStudyFrame::FormClose(tk::CloseAction& action) {
  // Closing a study window during an active run closes the deck through the host.
  if (Deck().SessionActive == 1) host_.CloseDeck();
}

study::RunFlags TStudyFrame::Run() { return study::RunFlagsOf(Deck(), Settings()); }

void TStudyFrame::CarryOut(const study::StepEnd& end) {
  // Correct records a right answer, and any other value except Nothing records a wrong one.
  if (end.record != study::Record::Nothing) RecordAnswer(end.record == study::Record::Correct);
  if (end.choosePair) SelectNextPair(host_);  // may end the run and close the deck
  DeckState& d = Deck();
  switch (end.then) {
    case study::Then::Nothing:
      break;
    case study::Then::Question:
      if (d.SessionActive != 1 || !FQuestion) break;  // the choice ended the run
      if (FQuestion->Visible()) FQuestion->Hide();  // shown again with the chosen pair
      FQuestion->Show();
      break;
    case study::Then::Answer:
      if (FAnswer) FAnswer->Show();
      break;
    case study::Then::Editor:
      // The flag is cleared before control passes back to the editor.
      d.RunFromEditor = 0;
      host_.ShowEditor();
      break;
  }
}

// The show is posted rather than done now, so it happens only after the current message handling
// returns.
void TStudyFrame::FakeShow() { PostUserMessage(kFakeShowMessage, 0, 0); }

void TStudyFrame::UserMessage(UINT msg, WPARAM, LPARAM) {
  // The deck may have been closed (or another opened and failed) since the message was posted.
  if (msg == kFakeShowMessage && Deck().SessionActive == 1 && DeckAllocated() && Deck().CurrentPair >= 1 &&
      Deck().CurrentPair <= Deck().PairCount)
    Show();
}

void TStudyFrame::ImageClick() {
  // Without the full-screen window, a click does nothing. Otherwise that window takes a copy of
  // this window's file name and loaded picture and runs modally.
  if (!FullSlide) return;
  FullSlide->image.ReplaceWith(Image);
  FullSlide->ShowModal();
}

void TStudyFrame::ResetStatusBarStatistics1Click() {
  // Only the session counters are zeroed. The panels are blanked here, and StatusBarTexts fills
  // them again at the next show.
  Deck().SessionCorrect = 0;
  Deck().SessionIncorrect = 0;
  PTotal.SetCaption("");
  PCorrect.SetCaption("");
  PIncorrect.SetCaption("");
  PPercent.SetCaption("");
}

void TStudyFrame::MPClick() {
  // Hands button enabling back to the player, after MediaFile turned it off when playback started.
  MP.SetAutoEnable(true);
  FocusWhereUserActs();
}

void TStudyFrame::LoadPicture(const std::string& path) {
  // A file that is not a readable bitmap is reported; the show goes on without it.
  tk::Application::Guard([&] { Image.ChangeFromFile(path); });
}

void TStudyFrame::CycleNotes(int32_t& index) {
  // HintStep gives the text index to show, the box title and the index for the next press, all
  // derived from the caller's current index. Repeated presses therefore step through the side's
  // texts.
  const study::CycleStep s = study::HintStep(index, Side().DisplayRecord.HintOrComment, question_);
  // A side without hints (comments) has nothing to show: Ctrl+H runs this with the button
  // disabled, and an empty box titled as the last hint would only be in the way.
  if (Side().DisplayRecord.HintOrComment[s.textIndex].empty()) return;
  platform::MsgBox(nullptr, Side().DisplayRecord.HintOrComment[s.textIndex], s.title,
                   platform::MB_OK_ | platform::MB_ICONASTERISK_ | platform::MB_SYSTEMMODAL_);
  // The caller's index only advances when a text was actually shown.
  index = s.nextIndex;
  FocusWhereUserActs();
}

// ---- Deck colours and fonts ----

tk::Color DeckColour(int32_t value) { return static_cast<tk::Color>(static_cast<uint32_t>(value)); }

// Stored as the 32-bit value that ToColorRef gives, which DeckColour reads back with a cast.
int32_t DeckColourValue(tk::Color colour) { return int32_t(tk::ToColorRef(colour, 0)); }

// Each style bit maps to one font flag, and DeckFontStyles does the reverse. For example, bold
// plus italic gives fsBold | fsItalic.
tk::Font DeckFont(const std::string& name, int size, TFontStyles style, int32_t colour) {
  tk::Font f;
  f.name = name;
  f.size = size;
  f.bold = (style & fsBold) != 0;
  f.italic = (style & fsItalic) != 0;
  f.underline = (style & fsUnderline) != 0;
  f.strikeOut = (style & fsStrikeOut) != 0;
  f.color = DeckColour(colour);
  return f;
}

TFontStyles DeckFontStyles(const tk::Font& f) {
  return TFontStyles((f.bold ? fsBold : 0) | (f.italic ? fsItalic : 0) | (f.underline ? fsUnderline : 0) |
                     (f.strikeOut ? fsStrikeOut : 0));
}

// ---- Frame steps ----------------------------------------------------------------------------------

void TStudyFrame::TextSettings() {
  const DeckSettings& settings = Settings();
  const int32_t back = question_ ? settings.QCurBkGndColor : settings.ACurBkGndColor;
  const TFontStyles style = question_ ? settings.QFontStyle : settings.AFontStyle;
  Memo1.SetColor(DeckColour(back));
  Memo1.SetFont(DeckFont(question_ ? settings.QFontName : settings.AFontName,
                         question_ ? settings.QFontSize : settings.AFontSize, style,
                         question_ ? settings.QFontColor : settings.AFontColor));
  // Only the value 1 centres the text; any other value aligns it left.
  Memo1.SetAlignment(settings.Center == 1 ? tk::Alignment::Center : tk::Alignment::Left);
}

void TStudyFrame::TipsGeometryCaption() {
  const DeckSettings& settings = Settings();
  SetShowHint(settings.EnableTips == 1);
  // A place saved on a monitor that no longer covers it is moved on screen, so the window still
  // opens visibly.
  const study::Box place = question_
                               ? StoredPlaceOnScreen(settings.QLeft, settings.QTop, settings.QWidth, settings.QHeight)
                               : StoredPlaceOnScreen(settings.ALeft, settings.ATop, settings.AWidth, settings.AHeight);
  SetBounds(place.left, place.top, place.width, place.height);
  ModeCaption();
}

void TStudyFrame::ModeCaption() {
  const DeckSettings& settings = Settings();
  const std::string prefix = study::CaptionPrefix(question_, settings.NoPriority == 1, settings.UseList == 1,
                                                  settings.UseRange == 1, settings.UseHistory == 1);
  // With an empty prefix, the caption stays as it was last set.
  if (!prefix.empty()) SetCaption(prefix + platform::ExtractFileName(Deck().DeckFileName));
}

void TStudyFrame::NumberPanelColours() {
  const DeckState& d = Deck();
  // The pair number indexes both state vectors directly, so it must be below each size; otherwise
  // state 0 is passed. For example, CurrentPair 3 with a ListState of size 3 uses 0.
  const bool inDeck = d.CurrentPair >= 1 && size_t(d.CurrentPair) < d.ListState.size() &&
                      size_t(d.CurrentPair) < d.LearnedState.size();
  const study::PanelColours c =
      study::NumberPanelColours(Settings().UseList == 1, inDeck ? d.ListState[d.CurrentPair] : 0,
                                Settings().UseHistory == 1, inDeck ? d.LearnedState[d.CurrentPair] : 0);
  PNumber.SetColor(c.back);
  PNumber.SetFontColor(c.text);
}

void TStudyFrame::StatusBarTexts() {
  // Placeholder texts appear when the deck has no name or the side no category.
  PDeckName.SetCaption(Settings().DeckName.empty() ? "Deck Name" : Settings().DeckName);
  PCategory.SetCaption(Side().DisplayRecord.Category.empty() ? "Category" : Side().DisplayRecord.Category);
  PNumber.SetCaption(std::to_string(Deck().CurrentPair));
  const study::StatusCounts s =
      study::CountTexts(Deck().SessionCorrect, Deck().SessionIncorrect, Settings().AutoPilot != 0);
  PTotal.SetCaption(s.total);
  PCorrect.SetCaption(s.correct);
  PIncorrect.SetCaption(s.incorrect);
  PPercent.SetCaption(s.percent);
}

void TStudyFrame::LayoutAndPicture() {
  const ParsedSide& side = Side();
  // The side's flags are kept for FormResize, which reruns the layout without the side at hand.
  sideNoPicture_ = side.NoPicture;
  sideNoText_ = side.NoText;
  const int W = question_ ? Settings().QWidth : Settings().AWidth;
  // The layout starts from the stored window width, not the current one.
  study::LayoutForWidth(layout, W, side.NoPicture == 1, side.NoText == 1);
  ApplyLayout();
  // A side without a picture shows only the text box. The picture box stays hidden and nothing is
  // loaded.
  if (side.NoPicture == 1) {
    ScrollBox1.Hide();
    ScrollBox2.Show();
    return;
  }
  if (side.NoText == 1)
    ScrollBox2.Hide();
  else
    ScrollBox2.Show();
  // An empty file name hides the image. A named file is loaded only when ValidateFile accepts the
  // BMP type; otherwise the image is left as it was.
  if (side.DisplayRecord.BitmapFile.empty()) {
    Image.HideNow();
  } else if (ValidateFile("BMP")) {
    LoadPicture(Resolve(side.DisplayRecord.BitmapFile, Settings().GraphicsDIR));
  }
  ScrollBox1.Show();
}

void TStudyFrame::MemoText() {
  if (Side().NoText != 0) return;
  // The expanded text is written back to DisplayRecord, so later reads see the same text as the
  // memo.
  Side().DisplayRecord.Text = ExpandedCarets(Side().DisplayRecord.Text);
  Memo1.SetCaption(Side().DisplayRecord.Text);
}

void TStudyFrame::MediaFile() {
  if (Side().DisplayRecord.MediaFile.empty()) {
    // With no media file, every player button is disabled.
    MP.SetEnabledButtons(0);
    return;
  }
  if (!ValidateFile("MM")) return;
  MP.FileName = Resolve(Side().DisplayRecord.MediaFile, Settings().SoundDIR);
  // On failure the buttons are disabled and a message names the file. On success only Pause and
  // Stop are enabled, and auto-enable stays off until MPClick turns it back on.
  if (!MP.OpenAndPlay(ScrollBox1.hwnd())) {
    MP.SetEnabledButtons(0);
    platform::MsgBox(nullptr, study::CantPlayText(MP.FileName), "Can't Play Multi-Media File",
                     platform::MB_OK_ | platform::MB_ICONHAND_);
    return;
  }
  MP.SetAutoEnable(false);
  MP.SetEnabledButtons(TMediaPlayer::btPause | TMediaPlayer::btStop);
}

}  // namespace cw
