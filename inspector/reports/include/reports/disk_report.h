// Form1, the disk report, without its window: the drive list, which drive is shown first, the six
// figures of a drive and the texts of its seven-segment displays.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/drive_api.h"

namespace sysv {

extern const char* const kCannotCheckCdRom;  // "Cannot check CD-ROM drives"

struct DriveEntry {
  std::string root;  // "C:\"
  unsigned type = kDriveUnknown;
  std::string text;  // the list entry: "C:\  [fixed disk]"
};

// The roots of a list of drive strings, each its first three characters in upper case.
std::vector<std::string> SplitDriveStrings(const std::string& multi);
// The list entry of a drive; empty for a drive that is not listed (unknown type, no root, a
// network drive without a network name).
std::string DriveEntryText(const std::string& root, unsigned type, const std::string& networkName);
std::vector<DriveEntry> ListDrives(DriveApi& api);
// The entry of the drive that holds the Windows folder, wherever it is in the list and in any
// letter case; the first entry when none does; -1 for an empty list.
int WindowsDriveIndex(const std::vector<DriveEntry>& drives, const std::string& windowsDirectory);

// The six figures: sectors per cluster, bytes per sector, free clusters, total, free and used bytes.
// Where the system gives the 64-bit byte counts, the free clusters are counted from them: the
// 32-bit cluster count of the older query holds only the low 32 bits beyond 2^32 clusters.
struct DiskFigures {
  uint64_t sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, total = 0, free = 0, used = 0;
};
DiskFigures FiguresOf(const DiskSpace& s);
// Plain decimal texts without separators, "0" for zero.
std::array<std::string, 6> FigureTexts(const DiskFigures& f);
// Room for the longest figure a display must show.
constexpr int kFigureDigits = 14;

std::string DiskCaption(const std::string& root);                 // "Disk Information (C:\)"
// What the report says when a drive cannot be read: what the error is, in the report's words for
// the errors a drive query gives ("Drive A:\ is not ready (error 21).", "Drive X:\ cannot be read:
// the path was not found (error 3)."), otherwise in the system's (systemText), and the number.
std::string DriveErrorText(const std::string& root, uint32_t error, const std::string& systemText = "");

// What the report does to its window.
class DiskView {
 public:
  virtual ~DiskView() = default;
  virtual void AddDrive(const std::string& text) = 0;
  virtual void SelectDrive(int index) = 0;  // marks the entry; the report shows it itself
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void ShowFigures(const std::array<std::string, 6>& texts) = 0;
  // A box with an OK button and the program's title; with the error icon when it tells of an error.
  enum class MessageKind { Notice, Error };
  virtual void Message(const std::string& text, MessageKind kind) = 0;
};

class DiskReport {
 public:
  DiskReport(DriveApi& api, DiskView& view) : api_(api), view_(view) {}
  // Fills the list, selects the Windows drive and shows its figures.
  void GetDrives();
  // Shows a fixed or network drive (others are not read here) and names it in the caption.
  void CheckDrive(const std::string& root);
  // The user chose entry `index` of the list: every drive but a CD-ROM drive is read (a drive
  // that is no longer there tells why it cannot be read). A drive that is not shown (a CD-ROM
  // drive, a drive that cannot be read) leaves the figures and the caption as they were, and the
  // list goes back to the drive they name: list, caption and figures always name one drive.
  void DriveChosen(int index);

  const std::vector<DriveEntry>& Drives() const { return drives_; }
  // The entry the list, the caption and the figures name; -1 for none.
  int Selected() const { return selected_; }

 private:
  // Reads the drive and shows it; a drive that cannot be read changes nothing: false, with the
  // text that says why.
  bool Show(const std::string& root, std::string& error);
  DriveApi& api_;
  DiskView& view_;
  std::vector<DriveEntry> drives_;
  int selected_ = -1;
};

}  // namespace sysv
