// A small media player bar (play, pause, stop) over the system's multimedia devices. Files are
// opened with structured open calls (the file name is passed as a parameter, never as part of a
// command string). A video plays inside a given window.
#pragma once

#include <string>

#include "toolkit/controls.h"

namespace cw {

class TMediaPlayer : public tk::Panel {
 public:
  enum Buttons : int { btPlay = 1, btPause = 2, btStop = 4 };
  explicit TMediaPlayer(tk::Control& parent);
  ~TMediaPlayer() override;

  std::string FileName;
  // Opens FileName and starts playing; video goes into displayWindow. Returns false when the
  // multimedia system cannot open or play the file (the player is then closed).
  bool OpenAndPlay(void* displayWindow);
  void Close();
  bool IsOpen() const { return device_ != 0; }
  void SetEnabledButtons(int bits);
  int EnabledButtons() const { return enabled_; }
  void SetAutoEnable(bool on) { autoEnable_ = on; }
  bool AutoEnable() const { return autoEnable_; }
  // Runs on any button of the bar (after its action).
  tk::Event OnButton;

  tk::Button BPlay{*this, ">"};
  tk::Button BPause{*this, "||"};
  tk::Button BStop{*this, "[]"};

 private:
  void Action(int button);
  unsigned device_ = 0;
  int enabled_ = 0;
  bool autoEnable_ = true;
};

}  // namespace cw
