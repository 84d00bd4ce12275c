#!/usr/bin/env bash
# Takes the README's screenshots (docs/screenshots/*.png) and the gallery, one picture of every
# window of every program (docs/screenshots/gallery/*.png), on a virtual screen. Run after a
# build; CI does not run it. Each program runs under Wine with the X11 driver under Xvfb and is
# brought into each state as a user would: keys, clicks and the mouse through xdotool.
#   bash scripts/screenshots.sh [NAME...]   (only the shots whose names are given)
set -uo pipefail
cd "$(dirname "$0")/.."
top=$PWD
if [ "${SCREENSHOTS_ON_DISPLAY:-0}" != 1 ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" env SCREENSHOTS_ON_DISPLAY=1 "$0" "$@"
fi
w=$top/build/win-x86_64
run=$w/wine-run.sh
out=$top/docs/screenshots
gallery=$out/gallery
mkdir -p "$gallery"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINE_GRAPHICS=x11
failed=0
wanted=("$@")

# ---- helpers --------------------------------------------------------------------------------

pid=""
start() {  # program [args]: runs it in its own folder
  local prog=$1; shift
  "$run" --start >/dev/null
  ( cd "$(dirname "$prog")" && exec "$run" "$(basename "$prog")" "$@" ) </dev/null >/dev/null 2>&1 &
  pid=$!
}
stop() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  "$run" --stop
  [ -n "$pid" ] && wait "$pid" 2>/dev/null
  pid=""
}
await() {  # title-pattern [seconds]: prints the id of the first visible window with that title
  local t=$1 limit=${2:-60} s=$SECONDS id
  while [ $((SECONDS - s)) -lt "$limit" ]; do
    id=$(xdotool search --onlyvisible --name "$t" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.2
  done
  echo "screenshots: no window '$t' within $limit s" >&2
  return 1
}
keys() {  # window-id key...: the window gets the focus and the keys, one after another
  local id=$1; shift
  xdotool windowfocus --sync "$id" 2>/dev/null
  sleep 0.3
  for k in "$@"; do xdotool key "$k"; sleep 0.4; done
}
click_in() {  # window-id x y [button]: a mouse click that far from the window's top-left corner
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click "${4:-1}"
  sleep 1
}
window_shot() {  # file title-pattern [settle]: a picture of that window alone
  local id
  id=$(await "$2") || return 1
  sleep "${3:-1.5}"
  import -window "$id" "$1"
}
screen_shot() {  # file [settle]
  sleep "${2:-1.5}"
  import -window root "$1"
}
shot() {  # name function: runs one shot when wanted, reports a failure and goes on
  local name=$1 fn=$2
  if [ ${#wanted[@]} -gt 0 ] && [[ " ${wanted[*]} " != *" $name "* ]]; then return; fi
  if $fn; then
    echo "screenshots: $name"
  else
    echo "screenshots: $name FAILED" >&2
    import -window root "$work/$name.failed.png" 2>/dev/null && cp "$work/$name.failed.png" "$gallery/$name.failed.png"
    failed=1
  fi
  stop
}

cardwise=$w/trainer/app/cardwise.exe
study=$w/trainer/study/cw_study_gallery.exe
fernwood=$w/savers/scenes/fernwood/Fernwood.scr
wingdale=$w/savers/scenes/wingdale/Wingdale.scr
skyfloats=$w/savers/scenes/skyfloats/Skyfloats.scr
sysvane=$w/inspector/reports/Sysvane.exe
splash=$w/inspector/reports/sysv_splash_gallery.exe
sample=$w/toolkit/sample/toolkit_sample.exe
displays=$w/inspector/display/sysv_gallery.exe
for p in "$cardwise" "$study" "$fernwood" "$wingdale" "$skyfloats" "$sysvane" "$splash" "$sample" "$displays"; do
  [ -f "$p" ] || { echo "screenshots: $p is not built (build first)" >&2; exit 1; }
done

# ---- Cardwise ---------------------------------------------------------------------------------

cw_deck() {  # Cardwise on the sample deck; qid: its question window
  start "$cardwise" "EXAMPLES\\CRDWSE40.CWS"
  qid=$(await '^Question - ') || return 1
  sleep 1
}
cw_file_command() {  # key title file: a command of the main window's File menu on the sample deck
  cw_deck || return 1
  local main
  main=$(await '^Cardwise32') || return 1
  # The question window has the focus: a click on the main window's File menu, then the item's key.
  click_in "$main" 17 34
  xdotool key "$1"
  window_shot "$3" "$2"
}
cardwise_main() {  # the main window and the question window on the sample deck
  start "$cardwise" "EXAMPLES\\CRDWSE40.CWS"
  await '^Question - ' >/dev/null && screen_shot "$out/cardwise.png" 2
}
cardwise_alone() {  # the main window without a deck
  start "$cardwise"
  window_shot "$gallery/cardwise-main.png" '^Cardwise32'
}
cardwise_about() {
  start "$cardwise"
  local id
  id=$(await '^Cardwise32') || return 1
  sleep 1
  keys "$id" alt+h a
  window_shot "$gallery/cardwise-about.png" '^About Cardwise$'
}
study_windows() {  # the question and the answer window side by side
  start "$study" /quit-after 60000
  await '^Answer - ' >/dev/null || return 1
  window_shot "$gallery/cardwise-question.png" '^Question - ' 2 &&
    window_shot "$gallery/cardwise-answer.png" '^Answer - ' 0 &&
    cp "$gallery/cardwise-question.png" "$out/cardwise-question.png" &&
    cp "$gallery/cardwise-answer.png" "$out/cardwise-answer.png"
}
study_viewer() {
  start "$study" /quit-after 60000 /show viewer
  window_shot "$gallery/cardwise-viewer.png" '^\.BMP Viewer$' 2
}
study_fullscreen() {  # a click on the question window's picture
  start "$study" /quit-after 60000 /show fullscreen
  await '^Answer - ' >/dev/null || return 1
  sleep 1
  screen_shot "$gallery/cardwise-fullscreen.png" 2
}

# ---- Cardwise: printing ------------------------------------------------------------------------

cardwise_help() {  # F1 in the question window: the help viewer on that window's topic
  cw_deck || return 1
  keys "$qid" F1
  window_shot "$gallery/cardwise-help.png" '^Cardwise Help' 2
}
cardwise_print_test_card() { cw_file_command p '^Print Test Card$' "$gallery/cardwise-print-test-card.png"; }
cardwise_print_deck() { cw_file_command d '^Print Entire Deck$' "$gallery/cardwise-print-deck.png"; }
cardwise_no_printer() {  # OK in the first note: this machine has no printer
  cw_file_command d '^Print Entire Deck$' "$work/print-deck.png" || return 1
  keys "$(await '^Print Entire Deck$')" Return
  window_shot "$gallery/cardwise-no-printer.png" '^No Printer$'
}
cardwise_printed_cards() {  # printed pages: the recording printer of the printing tests keeps them
  local tests=$w/trainer/app/cw_app_printing.exe
  [ -f "$tests" ] || return 1
  mkdir -p "$work/cards" "$work/run"
  ( cd "$work/run" && CW_PRINTED_CARDS="$work/cards" "$run" "$tests" --gtest_filter='*DeckPrints*' ) \
    </dev/null >/dev/null 2>&1 || return 1
  convert "$work/cards/3 Question 3.bmp" "$gallery/cardwise-printed-question.png" &&
    convert "$work/cards/6 Answer 1.bmp" "$gallery/cardwise-printed-answer.png"
}
# The pair editor on the sample deck: Ctrl+E opens it on pair 1, Ctrl+N moves on; a click on the
# first tab of the strip below the pages and the arrow keys choose a page. Nothing is saved.
editor_page() {  # pair page file: the editor on that pair of the sample deck, showing that page
  local pair=$1 page=$2 file=$3 id
  cw_deck || return 1
  keys "$qid" ctrl+e
  id=$(await '^Cardwise Q&A Editor') || return 1
  sleep 1
  for ((n = 1; n < pair; n++)); do keys "$id" ctrl+n; done
  eval "$(xdotool getwindowgeometry --shell "$id")"
  local edge=$(((WIDTH - 624) / 2))
  xdotool mousemove $((X + edge + 30)) $((Y + HEIGHT - edge - 10)) click 1
  sleep 0.5
  for ((n = 1; n < page; n++)); do xdotool key Right; sleep 0.4; done
  window_shot "$file" '^Cardwise Q&A Editor' 1
}
editor_question() { editor_page 2 1 "$gallery/cardwise-editor-question.png"; }  # a multiple-choice pair
editor_answer() { editor_page 3 2 "$gallery/cardwise-editor-answer.png"; }      # a fill-in pair
editor_files() { editor_page 4 3 "$gallery/cardwise-editor-files.png"; }        # a pair with a picture
editor_hints() { editor_page 3 4 "$gallery/cardwise-editor-hints.png"; }        # hints and a comment
# ---- Cardwise's dialogs: options, mode dialogs, statistics ------------------------------------

# Places in the dialogs, from the window's top-left corner (the frame included).
cw_options_tabs=(59 144 227 299)   # x of the four tabs ("Colors && Fonts" .. "View"), at y 37
cw_options_modes=(86 108 130 152)  # y of the four mode radio buttons, at x 41
cw_options_mode_button="178 274"   # "Mode-Specific Options"
cw_history_ranges_tab="160 37"     # the history dialog's "Ranges" tab

cw_options_open() {  # the options dialog from the question window's context menu; prints its id
  click_in "$qid" 150 150 3
  xdotool key o
  await '^Cardwise Options$'
}
cardwise_options() {  # the four pages of the options dialog
  cw_deck || return 1
  local id i names=(colors directories modes view)
  id=$(cw_options_open) || return 1
  for i in 0 1 2 3; do
    click_in "$id" "${cw_options_tabs[$i]}" 37
    import -window "$id" "$gallery/cardwise-options-${names[$i]}.png" || return 1
  done
}
cardwise_mode_dialogs() {  # the dialog of each mode, opened from the options dialog
  cw_deck || return 1
  local id dlg i names=(nopriority list range history)
  local titles=('Equally Often Mode$' 'From List Mode$' 'From Range Mode$' 'From History Mode$')
  id=$(cw_options_open) || return 1
  for i in 0 1 2 3; do
    click_in "$id" 41 "${cw_options_modes[$i]}"
    click_in "$id" $cw_options_mode_button
    dlg=$(await "^Options For .*${titles[$i]}") || return 1
    sleep 1
    import -window "$dlg" "$gallery/cardwise-mode-${names[$i]}.png" || return 1
    if [ "$i" = 3 ]; then
      click_in "$dlg" $cw_history_ranges_tab
      import -window "$dlg" "$gallery/cardwise-mode-history-ranges.png" || return 1
    fi
    xdotool key Escape
    sleep 1
  done
}
cardwise_statistics() { cw_file_command f '^File Statistics$' "$gallery/cardwise-statistics.png"; }

# ---- Savers -----------------------------------------------------------------------------------

# A copy of a saver in a folder of its own, with its settings file (korvelss.ini).
saver_copy_of() {  # program section ini-lines...
  local prog=$1 section=$2; shift 2
  rm -rf "$work/saver" && mkdir -p "$work/saver"
  cp "$prog" "$work/saver/"
  printf '[%s]\r\n' "$section" >"$work/saver/korvelss.ini"
  for line in "$@"; do printf '%s\r\n' "$line" >>"$work/saver/korvelss.ini"; done
  echo "$work/saver/$(basename "$prog")"
}
saver_copy() { saver_copy_of "$fernwood" Fernwood "$@"; }
wingdale_running() {  # all six planes
  start "$(saver_copy_of "$wingdale" Wingdale FishSpeed=1 NumFish=5)" /S
  sleep 1
  await '^SCRNSAVE' >/dev/null && screen_shot "$out/wingdale.png" 8 && cp "$out/wingdale.png" "$gallery/wingdale.png"
}
wingdale_settings() {
  start "$(saver_copy_of "$wingdale" Wingdale FishSpeed=3 NumFish=5)" /C
  window_shot "$gallery/wingdale-settings.png" ' Settings$' && cp "$gallery/wingdale-settings.png" "$out/wingdale-settings.png"
}
skyfloats_running() {  # long enough for the craft to rise past the cloud
  start "$(saver_copy_of "$skyfloats" Skyfloat)" /S
  sleep 1
  await '^SCRNSAVE' >/dev/null && screen_shot "$out/skyfloats.png" 30 && cp "$out/skyfloats.png" "$gallery/skyfloats.png"
}
skyfloats_settings() {
  start "$(saver_copy_of "$skyfloats" Skyfloat)" /C
  window_shot "$gallery/skyfloats-settings.png" ' Settings$'
}
fernwood_running() {
  start "$(saver_copy)" /S
  sleep 1
  await '^SCRNSAVE' >/dev/null && screen_shot "$out/fernwood.png" 5 && cp "$out/fernwood.png" "$gallery/fernwood.png"
}
saver_settings() {
  start "$(saver_copy PWProtected=True Password=Raptor FishSpeed=6)" /C
  window_shot "$gallery/saver-settings.png" ' Settings$'
}
saver_about() {  # a click on "About" (client 16,270, 100 x 30 of the 400 x 318 dialog)
  start "$(saver_copy)" /C
  local id
  id=$(await ' Settings$') || return 1
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  local edge=$(((WIDTH - 400) / 2))
  xdotool mousemove $((X + edge + 66)) $((Y + HEIGHT - edge - 318 + 285)) click 1
  window_shot "$gallery/saver-about.png" '^About '
}
saver_change_password() {
  start "$(saver_copy PWProtected=True Password=Raptor)" /A
  window_shot "$gallery/saver-change-password.png" '^Change Password$'
}
saver_password() {  # the prompt of a protected saver, then the notice of a wrong password
  start "$(saver_copy PWProtected=True Password=Raptor)" /S
  await '^SCRNSAVE' >/dev/null || return 1
  sleep 2
  xdotool mousemove 500 400 sleep 0.3 mousemove 520 420
  local id
  id=$(await '^Enter Password$') || return 1
  sleep 1
  keys "$id" D i n o
  window_shot "$gallery/saver-password.png" '^Enter Password$' 0.5 || return 1
  keys "$id" Return
  window_shot "$gallery/saver-wrong-password.png" '^Incorrect Password!$'
}

# ---- Sysvane ----------------------------------------------------------------------------------

sysvane_splash() {
  start "$splash" /hold 30000
  sleep 2
  screen_shot "$work/splash.png" 1 || return 1
  # The splash has no frame: the picture is cut to it.
  local id geo
  id=$(xdotool search --onlyvisible --class 'sysv_splash_gallery' 2>/dev/null | head -n 1)
  [ -n "$id" ] || return 1
  geo=$(xdotool getwindowgeometry --shell "$id") || return 1
  eval "$geo"
  convert "$work/splash.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$gallery/sysvane-splash.png"
}
sysvane_monitor() {
  start "$sysvane"
  window_shot "$gallery/sysvane-monitor.png" '^Sysvane$' 4 && import -window root "$out/sysvane.png"
}
sysvane_high_performance() {
  start "$sysvane"
  local id
  id=$(await '^Sysvane$') || return 1
  sleep 2
  keys "$id" alt+t h
  sleep 2
  # The Timing menu open, with its mark at "High Performance".
  keys "$id" alt+t
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$gallery/sysvane-monitor-high-performance.png"
}
sysvane_tray_menu() {  # Sysvane put to sleep, the tray icon's menu opened; X Y HEIGHT: the tray
  start "$sysvane"
  local id tray
  id=$(await '^Sysvane$') || return 1
  sleep 2
  keys "$id" alt+p Return
  tray=$(await '^Wine System Tray$') || return 1
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$tray")"
  xdotool mousemove $((X + 12)) $((Y + HEIGHT - 12)) click 3
  sleep 1.5
}
sysvane_tray() {  # asleep: the monitor hidden, the tray icon's menu open
  sysvane_tray_menu || return 1
  import -window root -crop 200x240+0+0 +repage "$gallery/sysvane-tray.png"
}
sysvane_shut_down() {  # the tray menu's first command, "Shut down the computer", asks first
  sysvane_tray_menu || return 1
  # The menu opens at the mouse; its first item lies just below.
  xdotool mousemove $((X + 52)) $((Y + HEIGHT)) click 1
  window_shot "$gallery/sysvane-shut-down.png" '^Sysvane$' 1.5
}
sysvane_about() {
  start "$sysvane"
  local id
  id=$(await '^Sysvane$') || return 1
  sleep 2
  keys "$id" alt+h a
  window_shot "$gallery/sysvane-about.png" '^About this program$'
}
sysvane_report() {  # key title-pattern file: a report window opened from the monitor's menu bar
  start "$sysvane"
  local id
  id=$(await '^Sysvane$') || return 1
  sleep 2
  keys "$id" "alt+$1"
  window_shot "$3" "$2" 1.5 && cp "$3" "$out/$(basename "$3")"
}
sysvane_disk() { sysvane_report d '^Disk Information' "$gallery/sysvane-disk.png"; }
sysvane_multimedia() { sysvane_report m '^Multimedia capabilities' "$gallery/sysvane-multimedia.png"; }
sysvane_screen_printer() { sysvane_report s '^Screen and Printer' "$gallery/sysvane-screen-printer.png"; }
sysvane_displays() {
  start "$displays" /quit-after 60000
  await '^Sysvane display gallery$' >/dev/null || return 1
  screen_shot "$out/inspector_gallery.png" 3
}

# ---- The toolkit sample -----------------------------------------------------------------------

sample_main() {
  start "$sample" /quit-after 60000
  window_shot "$gallery/toolkit-sample.png" '^Toolkit Sample$' 2 && import -window root "$out/toolkit_sample.png"
}
sample_about() {
  start "$sample" /quit-after 60000
  local id
  id=$(await '^Toolkit Sample$') || return 1
  sleep 1
  keys "$id" F1
  window_shot "$gallery/toolkit-sample-about.png" '^About Toolkit Sample$'
}

shot cardwise cardwise_main
shot cardwise-main cardwise_alone
shot cardwise-about cardwise_about
shot study study_windows
shot viewer study_viewer
shot fullscreen study_fullscreen
shot cardwise-help cardwise_help
shot cardwise-print-test-card cardwise_print_test_card
shot cardwise-print-deck cardwise_print_deck
shot cardwise-no-printer cardwise_no_printer
shot cardwise-printed-cards cardwise_printed_cards
shot editor-question editor_question
shot editor-answer editor_answer
shot editor-files editor_files
shot editor-hints editor_hints
shot cardwise-options cardwise_options
shot cardwise-mode-dialogs cardwise_mode_dialogs
shot cardwise-statistics cardwise_statistics
shot fernwood fernwood_running
shot saver-settings saver_settings
shot saver-about saver_about
shot saver-change-password saver_change_password
shot saver-password saver_password
shot wingdale wingdale_running
shot wingdale-settings wingdale_settings
shot skyfloats skyfloats_running
shot skyfloats-settings skyfloats_settings
shot sysvane-splash sysvane_splash
shot sysvane sysvane_monitor
shot sysvane-high-performance sysvane_high_performance
shot sysvane-tray sysvane_tray
shot sysvane-shut-down sysvane_shut_down
shot sysvane-about sysvane_about
shot sysvane-disk sysvane_disk
shot sysvane-multimedia sysvane_multimedia
shot sysvane-screen-printer sysvane_screen_printer
shot displays sysvane_displays
shot sample sample_main
shot sample-about sample_about
exit $failed
