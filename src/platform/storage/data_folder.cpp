/*
 * Reads, replaces and renames files by name inside the one folder that the runtime's options give.
 * Replace writes a draft beside the target and renames it into place, so a reader never meets a
 * half-written file. Each operation that changes the folder first asks MayChange, which draws on
 * the shared ChangeLimit service. Descriptor owns the system handles and releases them on each way
 * out.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/runtime.h"

namespace Marbeck::Platform::DataFolder {
namespace {

namespace fs = std::filesystem;

/// An open file or folder, closed at the end of the scope.
class Descriptor {
 public:
  // The permission bits count only when the open creates a file, which then is the owner's alone.
  // O_CLOEXEC keeps the handle from passing to programs that this process starts.
  Descriptor(const fs::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  bool Lock() const { return TEMP_FAILURE_RETRY(flock(number_, LOCK_EX)) == 0; }
  // With flushing switched off in the options this reports success, so callers needn't tell the
  // two cases apart.
  bool Flush() const { return !Runtime::Current().Options().flushToDisk || fsync(number_) == 0; }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = TEMP_FAILURE_RETRY(write(number_, bytes.data(), bytes.size()));
      if (count <= 0) return false;
      // The system may take fewer bytes than offered, so the loop goes on with the rest.
      bytes.remove_prefix(count);
    }
    return true;
  }

  std::optional<std::string> ReadAll() const {
    std::string bytes;
    char buffer[16384];
    // Zero means the end of the file and ends the loop; a negative count enters it and is reported
    // as a failure.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(number_, buffer, sizeof buffer))) {
      if (count < 0) return std::nullopt;
      bytes.append(buffer, count);
    }
    return bytes;
  }

 private:
  int number_;
};

bool WriteWhole(const fs::path& path, std::string_view bytes) {
  // O_TRUNC clears a draft left by an interrupted run, and O_NOFOLLOW refuses to write through a
  // symbolic link.
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  return file.IsOpen() && file.WriteAll(bytes) && file.Flush();
}

/// Counts the change against the limit. A refused one leaves no trace, as none would be left by a killed app.
bool MayChange() {
  // With changesLeft at 2, two changes pass and count it down to 0; the third is refused and sets
  // `reached`.
  ChangeLimit& limit = Service<ChangeLimit>();
  if (!limit.changesLeft) return true;
  limit.reached = *limit.changesLeft == 0;
  if (limit.reached) return false;
  --*limit.changesLeft;
  return true;
}

}  // namespace

fs::path DefaultPath(std::string_view appName) {
  // A relative XDG_DATA_HOME is ignored, and the usual place under HOME is taken instead.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / appName;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share" / appName;
}

const fs::path& Path() {
  return Runtime::Current().Options().dataDirectory;
}

bool Exists(std::string_view name) {
  // With an error code the check doesn't throw; a failed one counts as "not there".
  std::error_code ignored;
  return fs::exists(Path() / name, ignored);
}

std::optional<std::string> Read(std::string_view name) {
  const Descriptor file(Path() / name, O_RDONLY);
  auto bytes = file.IsOpen() ? file.ReadAll() : std::nullopt;
  if (!bytes) Log::Info("Could not read {}: {}", name, std::strerror(errno));
  return bytes;
}

bool Replace(std::string_view name, std::string_view bytes) {
  if (!MayChange()) return false;
  std::error_code ignored;
  // A failure here shows up below, when the folder can't be opened.
  fs::create_directories(Path(), ignored);
  const fs::path target = Path() / name;
  // The draft lies in the target's own folder, because a rename is a single step only within one
  // file system.
  const fs::path draft = fs::path(target) += ".tmp";

  // The lock keeps two running copies of the game from writing into one draft; not every file system has locks.
  const Descriptor folder(Path(), O_RDONLY | O_DIRECTORY);
  folder.Lock();
  // The draft is written and flushed before the rename; the other way round, a power cut could
  // leave the final name on incomplete data.
  if (!folder.IsOpen() || !WriteWhole(draft, bytes) || std::rename(draft.c_str(), target.c_str()) != 0) {
    Log::Error("Could not write {}: {}", name, std::strerror(errno));
    unlink(draft.c_str());
    return false;
  }
  // This makes the rename itself durable. The new file is already in place, so the result doesn't
  // change the answer.
  folder.Flush();
  return true;
}

void Remove(std::string_view name) {
  if (!MayChange()) return;
  unlink((Path() / name).c_str());
}

bool Rename(std::string_view from, std::string_view to) {
  if (!MayChange()) return false;
  if (std::rename((Path() / from).c_str(), (Path() / to).c_str()) != 0) {
    Log::Error("Could not rename {} to {}: {}", from, to, std::strerror(errno));
    return false;
  }
  const Descriptor folder(Path(), O_RDONLY | O_DIRECTORY);
  folder.Flush();
  return true;
}

bool SetAside(std::string_view name) {
  if (!MayChange()) return false;
  std::string aside = fmt::format("{}.unreadable", name);
  // The first copy has no number, the next ones end in 2, 3 and so on, so earlier copies are not
  // overwritten.
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.unreadable{}", name, number);
  if (std::rename((Path() / name).c_str(), (Path() / aside).c_str()) != 0) {
    Log::Error("Could not set {} aside: {}", name, std::strerror(errno));
    return false;
  }
  Log::Warning("{} could not be read and is kept as {}.", name, aside);
  return true;
}

}  // namespace Marbeck::Platform::DataFolder
