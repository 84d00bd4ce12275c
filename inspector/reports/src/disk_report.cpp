/*
 * Builds the disk report. The drive list is parsed from the system's NUL-separated root strings,
 * each drive gets its list text, and free-space figures or an error text are made for the drive
 * chosen. DiskReport ties these to the view: GetDrives fills the list and opens on the drive of
 * the Windows directory, and DriveChosen reads a newly chosen drive and puts the list back on the
 * earlier one when that fails. Show is the one place that asks for space and then writes figures
 * and caption together. selected_ is the list index that a failed choice returns to.
 */
#include "reports/disk_report.h"

#include <algorithm>
#include <cctype>

namespace sysv {

const char* const kCannotCheckCdRom = "Cannot check CD-ROM drives";

namespace {
// The cast to unsigned char keeps bytes above 127 from reaching toupper as negative values, which
// it does not accept.
std::string Upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

std::vector<std::string> SplitDriveStrings(const std::string& multi) {
  std::vector<std::string> roots;
  size_t pos = 0;
  // Stops at an empty piece (the double NUL) or at the end. A last piece with no NUL runs to the
  // end of the string. Each root keeps at most three characters, upper-cased, so "a:\\\0c:\\\0\0"
  // gives "A:\\" and "C:\\".
  while (pos < multi.size() && multi[pos] != '\0') {
    size_t end = multi.find('\0', pos);
    if (end == std::string::npos) end = multi.size();
    roots.push_back(Upper(multi.substr(pos, std::min<size_t>(3, end - pos))));
    pos = end + 1;
  }
  return roots;
}

// An empty result keeps the drive out of the list: this happens for a remote drive with no network
// name and for any type not in the switch.
std::string DriveEntryText(const std::string& root, unsigned type, const std::string& networkName) {
  switch (type) {
    case kDriveRemovable: return root + "  [removable]";
    case kDriveFixed: return root + "  [fixed disk]";
    case kDriveRemote: return networkName.empty() ? std::string() : root + "     " + networkName;
    case kDriveCdRom: return root + "  [CD-ROM]";
    case kDriveRamDisk: return root + "  [ramdisk]";
    default: return std::string();
  }
}

std::vector<DriveEntry> ListDrives(DriveApi& api) {
  std::vector<DriveEntry> drives;
  for (const std::string& root : SplitDriveStrings(api.LogicalDriveStrings())) {
    DriveEntry e;
    e.root = root;
    e.type = api.DriveType(root);
    std::string name;
    // The network name is asked for with the letter and colon only ("Z:"); a remote drive whose
    // name cannot be read is skipped entirely.
    if (e.type == kDriveRemote && !api.NetworkName(root.substr(0, 2), name)) continue;
    e.text = DriveEntryText(root, e.type, name);
    if (!e.text.empty()) drives.push_back(e);
  }
  return drives;
}

int WindowsDriveIndex(const std::vector<DriveEntry>& drives, const std::string& windowsDirectory) {
  if (drives.empty()) return -1;
  if (windowsDirectory.size() >= 2 && windowsDirectory[1] == ':') {
    std::string drive = Upper(windowsDirectory.substr(0, 2));
    for (size_t i = 0; i < drives.size(); ++i)
      if (drives[i].root.compare(0, 2, drive) == 0) return int(i);
  }
  return 0;
}

DiskFigures FiguresOf(const DiskSpace& s) {
  DiskFigures f;
  f.sectorsPerCluster = s.sectorsPerCluster;
  f.bytesPerSector = s.bytesPerSector;
  // When byte counts are given, they win and free clusters are derived from them: with 512 bytes
  // per sector and 8 sectors per cluster, 1,048,576 free bytes give 256 clusters. The cluster > 0
  // test keeps a zero sector size from dividing; such a record keeps the reported cluster count.
  uint64_t cluster = uint64_t(s.bytesPerSector) * s.sectorsPerCluster;
  f.freeClusters = s.haveBytes && cluster > 0 ? s.freeBytes / cluster : s.freeClusters;
  f.total = s.haveBytes ? s.totalBytes : uint64_t(s.totalClusters) * cluster;
  f.free = s.haveBytes ? s.freeBytes : uint64_t(s.freeClusters) * cluster;
  // Clamped at zero when free exceeds total, since the fields are unsigned.
  f.used = f.total > f.free ? f.total - f.free : 0;
  return f;
}

// Sectors per cluster, bytes per sector, free clusters, then total, free and used bytes, each as
// plain decimal.
std::array<std::string, 6> FigureTexts(const DiskFigures& f) {
  return {std::to_string(f.sectorsPerCluster), std::to_string(f.bytesPerSector), std::to_string(f.freeClusters),
          std::to_string(f.total), std::to_string(f.free), std::to_string(f.used)};
}

std::string DiskCaption(const std::string& root) { return "Disk Information (" + root + ")"; }

namespace {
// Pairs an error code with the words that replace the system's text for it.
struct ErrorWords { uint32_t error; const char* words; };
// What each error means for a drive whose space is asked for.
const ErrorWords kDriveErrors[] = {
    {kErrorFileNotFound, "the file was not found"},
    {kErrorPathNotFound, "the path was not found"},
    {kErrorAccessDenied, "access is denied"},
    {kErrorInvalidDrive, "the drive does not exist"},
    {kErrorCrc, "the disk has a data error"},
    {kErrorGenFailure, "the device is not working"},
    {kErrorBadNetPath, "the network path was not found"},
    {kErrorUnexpectedNetError, "an unexpected network error occurred"},
    {kErrorNetNameDeleted, "the network name is no longer available"},
    {kErrorBadNetName, "the network name cannot be found"},
    {kErrorInvalidName, "the drive name is not valid"},
    {kErrorUnrecognizedVolume, "the disk has no file system that Windows knows"},
    {kErrorDeviceNotConnected, "the device is not connected"},
    {kErrorNoNetwork, "the network is not present or not started"},
    {kErrorLogonFailure, "the user name or password was not accepted"},
};
}  // namespace

std::string DriveErrorText(const std::string& root, uint32_t error, const std::string& systemText) {
  const std::string number = "(error " + std::to_string(error) + ").";
  if (error == kErrorNotReady) return "Drive " + root + " is not ready " + number;
  const char* words = nullptr;
  for (const ErrorWords& e : kDriveErrors)
    if (e.error == error) words = e.words;
  std::string what = words ? std::string(words) : systemText;
  return "Drive " + root + " cannot be read" + (what.empty() ? std::string() : ": " + what) + " " + number;
}

// The drive list is filled before anything is selected. With no drive, selected_ stays -1, the
// caption reads "Disk Information ()" and no space is asked for.
void DiskReport::GetDrives() {
  drives_ = ListDrives(api_);
  for (const DriveEntry& e : drives_) view_.AddDrive(e.text);
  selected_ = WindowsDriveIndex(drives_, api_.WindowsDirectory());
  if (selected_ < 0) {
    view_.SetCaption(DiskCaption(""));
    return;  // no drive: nothing to read
  }
  view_.SelectDrive(selected_);
  const std::string& root = drives_[size_t(selected_)].root;
  view_.SetCaption(DiskCaption(root));
  CheckDrive(root);
}

// Only fixed and remote drives are read at start. For removable, CD-ROM and RAM drives the caption
// is set but no figures appear and no message is shown.
void DiskReport::CheckDrive(const std::string& root) {
  unsigned type = api_.DriveType(root);
  std::string error;
  if ((type == kDriveFixed || type == kDriveRemote) && !Show(root, error))
    view_.Message(error, DiskView::MessageKind::Error);
}

void DiskReport::DriveChosen(int index) {
  // An index outside the list is ignored, and selected_ keeps its value.
  if (index < 0 || index >= int(drives_.size())) return;
  const std::string& root = drives_[size_t(index)].root;
  // Every type but a CD-ROM drive is read; a drive gone since the list was made (a drive letter
  // whose folder was removed) is asked all the same, so that the report says why it cannot be read.
  const bool cdRom = api_.DriveType(root) == kDriveCdRom;
  std::string error;
  if (!cdRom && Show(root, error)) {
    selected_ = index;
    return;
  }
  // Not shown: the list goes back to the drive that the caption and the figures still name, before
  // the box says why.
  view_.SelectDrive(selected_);
  if (cdRom) view_.Message(kCannotCheckCdRom, DiskView::MessageKind::Notice);
  else view_.Message(error, DiskView::MessageKind::Error);
}

// On failure only error is filled and the view is untouched. On success the figures are written
// before the caption.
bool DiskReport::Show(const std::string& root, std::string& error) {
  DiskSpace space;
  uint32_t code = 0;
  if (!api_.FreeSpace(root, space, code)) {
    error = DriveErrorText(root, code, api_.ErrorText(code));
    return false;
  }
  view_.ShowFigures(FigureTexts(FiguresOf(space)));
  view_.SetCaption(DiskCaption(root));
  return true;
}

}  // namespace sysv
