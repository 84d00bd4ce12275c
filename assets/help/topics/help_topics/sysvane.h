// The context numbers by which Sysvane opens the topics of its help files (Sysvane.HLP and the
// disk report's Menkara95.HLP, written from the same text), each named by its topic's context
// name in text/sysvane.txt. This is the one table of them: the windows pass these constants, the
// help files are written with them (kv_helpgen reads the lines
// "inline constexpr int <context name> = <number>;" below), and the help tests check the files
// against them.
#pragma once

namespace sysv::help_topic {

inline constexpr int monitor = 1036;  // Help, Help on Sysvane
inline constexpr int disk = 1038;     // the disk report's Help

}  // namespace sysv::help_topic
