// The frame that the question and the answer window share: a status bar across the top, a text
// box and a picture box side by side, one bottom panel of buttons (in the derived window), the
// resize rule, the deferred show, the picture click, the context menus, closing and the cycling
// of hints and comments.
#pragma once

#include <string>

#include "deck/cardwise_host.h"
#include "deck/settings.h"
#include "media_player.h"
#include "simage.h"
#include "study/study_logic.h"
#include "study/study_run.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"
#include "toolkit/timer.h"

namespace cw {

// A deck's colour and font settings as the windows take them, and back.
tk::Color DeckColour(int32_t value);
int32_t DeckColourValue(tk::Color colour);
tk::Font DeckFont(const std::string& name, int size, TFontStyles style, int32_t colour);
TFontStyles DeckFontStyles(const tk::Font& font);

// A stored window place as it is restored on this desktop: moved onto the screen when it would
// put the window entirely off it, otherwise exactly as stored.
study::Box StoredPlaceOnScreen(int left, int top, int width, int height);

class TStudyFrame : public tk::Form {
 public:
  // The private messages of the study windows, all numbered here: the frame's deferred show and
  // the question window's skip of a pair it cannot show.
  enum : UINT { kFakeShowMessage = tk::kFormMessage, kSkipPairMessage };

  ~TStudyFrame() override;

  // Posts the deferred-show message to this window; the window is shown when it arrives, if a
  // deck is still open and its run active.
  void FakeShow();
  void FormResize() override;
  void FormCloseQuery(bool& canClose) override;
  void FormClose(tk::CloseAction& action) override;
  void UserMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void ImageClick();
  void ResetStatusBarStatistics1Click();
  void MPClick();
  void LoadPicture(const std::string& path);
  // Hint or comment cycling over DisplayRecord's texts of the side shown last.
  void CycleNotes(int32_t& index);
  // Frame step 1: the text box's colour, font and alignment from the settings (also when the
  // options dialog changes them).
  void TextSettings();
  // The caption names the selection mode of the settings and the deck.
  void ModeCaption();
  // Puts the focus where the user acts on the side shown (study::StudyFocus): at every show and
  // after a button that keeps the window on screen, so that Enter and typing act there whatever
  // was clicked before.
  virtual void FocusWhereUserActs() {}

  // Status bar.
  tk::Panel StatusPanel{*this};
  tk::Panel PDeckName{StatusPanel, ""};
  tk::Panel PCategory{StatusPanel, ""};
  tk::Panel PNumber{StatusPanel, ""};
  tk::Panel PTotal{StatusPanel, ""};
  tk::Panel PCorrect{StatusPanel, ""};
  tk::Panel PIncorrect{StatusPanel, ""};
  tk::Panel PPercent{StatusPanel, ""};
  tk::Button SBNotes{StatusPanel, "?"};
  TMediaPlayer MP{StatusPanel};
  // Text box and picture box.
  tk::Panel ScrollBox2{*this};
  tk::Memo Memo1{ScrollBox2, tk::Edit::Options{true, true, false, true, true}};
  tk::Panel ScrollBox1{*this};
  TSimage Image{ScrollBox1, 7, 8, 274, 209};
  tk::Timer Timer1{1000, true};
  // Context menus.
  tk::PopupMenu PopupMenu1{*this};
  tk::MenuItem RealOptions{PopupMenu1, "&Options"};
  tk::MenuItem N1{PopupMenu1, "-"};
  tk::MenuItem EditCurrentPair{PopupMenu1, "&Edit Current Q&&A Pair"};
  tk::MenuItem N2{PopupMenu1, "-"};
  tk::MenuItem InsertPair{PopupMenu1, "&Insert New Q&&A Pair"};
  tk::PopupMenu PopupMenu3{*this};
  tk::MenuItem ResetStatusBarStatistics1{PopupMenu3, "Reset Status Bar Statistics"};

  study::FrameLayout layout;

 protected:
  TStudyFrame(bool question, CardwiseHost& host);
  // The run's flags now, as the study run's rules read them.
  static study::RunFlags Run();
  // Carries out what the study run says follows a step, in its order: the grade recorded, the next
  // pair chosen, then the window shown.
  void CarryOut(const study::StepEnd& end);
  // Frame steps of a show, run by the derived windows in their order: text settings (public),
  // tips, geometry and caption, number-panel colours, status-bar texts, layout and picture, memo
  // text, media file.
  void TipsGeometryCaption();
  void NumberPanelColours();
  void StatusBarTexts();
  void LayoutAndPicture();
  void MemoText();
  void MediaFile();
  void ApplyLayout();
  // The bottom panels of the derived window go below the boxes.
  bool question_;
  CardwiseHost& host_;

 protected:
  uint8_t sideNoPicture_ = 1, sideNoText_ = 0;  // flags of the side this window shows

 private:
  bool inResize_ = false;
};

}  // namespace cw
