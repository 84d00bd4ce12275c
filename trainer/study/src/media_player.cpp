/*
 * Plays a media file through MCI and drives it from three buttons on a borderless panel.
 * OpenAndPlay closes any open device, opens FileName, optionally sends video to a window and
 * starts playback. device_ is 0 whenever no device is open: each command is sent only when it is
 * nonzero, and Close resets it. Action runs a button's command, calls OnButton, and can then
 * re-enable the buttons to suit the new state.
 */
#include "study/media_player.h"

#include <mmsystem.h>
#include <digitalv.h>

#include "platform/platform.h"

namespace cw {

TMediaPlayer::TMediaPlayer(tk::Control& parent) : tk::Panel(parent) {
  SetBevelOuter(Bevel::None);
  BPlay.SetBounds(1, 2, 27, 26);
  BPause.SetBounds(29, 2, 27, 26);
  BStop.SetBounds(57, 2, 27, 26);
  BPlay.OnClick = [this] { Action(btPlay); };
  BPause.OnClick = [this] { Action(btPause); };
  BStop.OnClick = [this] { Action(btStop); };
  // The panel starts with every button disabled until a caller enables some.
  SetEnabledButtons(0);
}

TMediaPlayer::~TMediaPlayer() { Close(); }

bool TMediaPlayer::OpenAndPlay(void* displayWindow) {
  // A second call must not leave the earlier device open; after Close, device_ is 0 until the open
  // succeeds.
  Close();
  MCI_OPEN_PARMSA open{};
  open.lpstrElementName = FileName.c_str();
  // MCI_WAIT makes the open finish before the call returns; any nonzero result is an MCI error,
  // and device_ then stays 0.
  if (mciSendCommandA(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&open)) != 0)
    return false;
  device_ = open.wDeviceID;
  if (displayWindow) {
    // Video devices draw into the picture box; other devices refuse this, which is fine.
    MCI_DGV_WINDOW_PARMSA win{};
    win.hWnd = static_cast<HWND>(displayWindow);
    mciSendCommandA(device_, MCI_WINDOW, MCI_DGV_WINDOW_HWND | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&win));
  }
  MCI_PLAY_PARMS play{};
  // Without MCI_WAIT the play command returns while playback goes on; if it fails, the device is
  // closed again so device_ is back to 0.
  if (mciSendCommandA(device_, MCI_PLAY, 0, reinterpret_cast<DWORD_PTR>(&play)) != 0) {
    Close();
    return false;
  }
  return true;
}

void TMediaPlayer::Close() {
  if (device_ != 0) {
    MCI_GENERIC_PARMS p{};
    mciSendCommandA(device_, MCI_CLOSE, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&p));
    device_ = 0;
  }
}

void TMediaPlayer::SetEnabledButtons(int bits) {
  enabled_ = bits;
  BPlay.SetEnabled((bits & btPlay) != 0);
  BPause.SetEnabled((bits & btPause) != 0);
  BStop.SetEnabled((bits & btStop) != 0);
}

void TMediaPlayer::Action(int button) {
  // With no device open, no command is sent, but OnButton below still runs.
  if (device_ != 0) {
    MCI_GENERIC_PARMS g{};
    if (button == btPlay) {
      MCI_PLAY_PARMS play{};
      mciSendCommandA(device_, MCI_PLAY, 0, reinterpret_cast<DWORD_PTR>(&play));
    } else if (button == btPause) {
      mciSendCommandA(device_, MCI_PAUSE, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&g));
    } else {
      mciSendCommandA(device_, MCI_STOP, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&g));
      MCI_SEEK_PARMS seek{};
      // Stop is followed by a seek to the start, so the next Play begins at the beginning rather
      // than where it stopped.
      mciSendCommandA(device_, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&seek));
    }
  }
  if (OnButton) OnButton();
  if (autoEnable_ && device_ != 0) {
    // Automatic enabling: what makes sense for the state the button left.
    SetEnabledButtons(button == btPlay ? (btPause | btStop) : (btPlay | (button == btPause ? btStop : 0)));
  }
}

}  // namespace cw
