/*
 * Stores each named text as a file in the user's data folder. A write goes to a draft that is
 * flushed to disk and then renamed over the target, so a reader finds either the old text or the
 * new one. Reading tells a file that is absent from one that cannot be read, since JsonStore
 * starts afresh on the first and locks itself on the second.
 */
#include "hosts/desktop/file_shelf.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vostrel {
namespace {

using std::filesystem::path;

// An open file or folder.
struct File {
  File(const path& where, int flags) : fd(open(where.c_str(), flags | O_CLOEXEC, 0600)) {}
  // A copy would close the same descriptor a second time.
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (fd >= 0) close(fd);
  }

  const int fd;
};

void report(const char* action, const path& file) {
  std::fprintf(stderr, "vostrelkelmund: cannot %s %s: %s\n", action, file.c_str(),
               std::strerror(errno));
}

// A relative path counts as unset, as does a null or empty one.
bool is_absolute(const char* folder) { return folder != nullptr && folder[0] == '/'; }

// Private to the user, as the XDG rules ask.
bool make_folders(const path& folder) {
  path so_far;
  for (const path& step : folder) {
    // For /home/x this tries /, /home and /home/x in turn, creating those that are absent.
    so_far /= step;
    if (access(so_far.c_str(), F_OK) != 0 && mkdir(so_far.c_str(), 0700) != 0) return false;
  }
  return true;
}

std::optional<std::string> read_all(const File& file) {
  std::string text;
  std::array<char, 4096> block{};
  // A count of 0 is the end of the file and ends the loop. A read interrupted by a signal gives -1
  // with EINTR and is tried again.
  while (const ssize_t count = read(file.fd, block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) text.append(block.data(), count);
  }
  return text;
}

bool write_through_to_disk(const path& where, std::string_view text) {
  const File file(where, O_WRONLY | O_CREAT | O_TRUNC);
  if (file.fd < 0) return false;
  while (!text.empty()) {
    const ssize_t count = write(file.fd, text.data(), text.size());
    if (count < 0 && errno != EINTR) return false;
    // One call may take only part of the text; the rest goes round again.
    if (count > 0) text.remove_prefix(count);
  }
  // The text must be on disk before the caller renames the draft, or a power cut could leave the
  // new name on an incomplete file.
  return fsync(file.fd) == 0;
}

}  // namespace

path data_folder(const char* xdg_data_home, const char* home) {
  if (is_absolute(xdg_data_home)) return path(xdg_data_home) / "vostrelkelmund";
  if (is_absolute(home)) return path(home) / ".local/share/vostrelkelmund";
  return {};
}

Shelf::Entry FileShelf::read(const std::string& name) {
  if (folder_.empty()) {
    std::fputs("vostrelkelmund: neither XDG_DATA_HOME nor HOME names a folder\n", stderr);
    // Claims that something exists, so that the store locks itself and does not go on to attempt
    // writes.
    return {true, std::nullopt};
  }
  const File file(folder_ / name, O_RDONLY);
  if (file.fd < 0 && errno == ENOENT) return {};
  Entry entry{true, file.fd < 0 ? std::nullopt : read_all(file)};
  if (!entry.text) report("read", folder_ / name);
  return entry;
}

bool FileShelf::write(const std::string& name, const std::string& text) {
  const path target = folder_ / name;
  const path draft = folder_ / (name + ".tmp");
  if (folder_.empty() || !make_folders(folder_)) {
    report("make the folder for", target);
    return false;
  }
  const File folder(folder_, O_RDONLY | O_DIRECTORY);
  flock(folder.fd, LOCK_EX);  // a second copy of the game must not write into the same draft
  if (!write_through_to_disk(draft, text) || std::rename(draft.c_str(), target.c_str()) != 0) {
    report("write", target);
    // Comes after the report, which reads errno, as unlink may change it.
    unlink(draft.c_str());
    return false;
  }
  // Flushes the folder too, since the rename is a change to the folder and not to the file. The
  // lock goes when `folder` is closed on return.
  fsync(folder.fd);
  return true;
}

void FileShelf::remove(const std::string& name) {
  if (folder_.empty()) return;
  if (unlink((folder_ / name).c_str()) != 0 && errno != ENOENT) report("remove", folder_ / name);
}

}  // namespace vostrel
