// The context numbers by which Cardwise opens the topics of its help file (CRDWSE40.HLP), each
// named by its topic's context name in text/cardwise.txt. This is the one table of them: the
// windows pass these constants, the help file is written with them (kv_helpgen reads the lines
// "inline constexpr int <context name> = <number>;" below), and the help tests check the file
// against them.
#pragma once

namespace cw::help_topic {

inline constexpr int how_to_use_help = 2;    // Help, How To Use Help
inline constexpr int options = 9;            // F1 in the options dialog
inline constexpr int pair_editor = 10;       // the pair editor's Help and F1, F1 in the picture viewer
inline constexpr int mode_nopriority = 11;   // the mode dialogs' Help and F1
inline constexpr int mode_list = 12;
inline constexpr int mode_range = 13;
inline constexpr int mode_history = 14;
inline constexpr int statistics = 15;       // F1 in the statistics window
inline constexpr int question_window = 16;   // F1 in the study windows
inline constexpr int answer_window = 17;
inline constexpr int options_colors = 29;    // the options dialog's Help, by page
inline constexpr int options_view = 39;
inline constexpr int options_modes = 40;
inline constexpr int options_directories = 41;

}  // namespace cw::help_topic
