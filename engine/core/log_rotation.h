#pragma once
// The log file, kept from growing for ever: once it holds `limit` bytes it becomes "<name>.1",
// the previous "<name>.1" becomes "<name>.2", and the oldest is dropped. A full file is also
// rotated when it is opened, so a log left large by an earlier run starts afresh.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace eng::log {

inline constexpr uintmax_t kLogFileLimit = uintmax_t{4} << 20;  // bytes
inline constexpr int kLogFilesKept = 2;                         // old files beside the current one

class RotatingFile {
 public:
  explicit RotatingFile(uintmax_t limit = kLogFileLimit) : limit_(limit) {}
  // Opens `path` for appending, rotating first when it is full. False when it cannot be opened.
  bool Open(const std::filesystem::path& path);
  void Close();
  bool IsOpen() const { return file_.is_open() && file_.good(); }
  // Appends and flushes `text`, rotating afterwards when the file is full.
  void Append(std::string_view text);

 private:
  void Rotate();

  uintmax_t limit_;
  std::filesystem::path path_;
  std::ofstream file_;
  uintmax_t size_ = 0;
};

// Shifts `path` to "<path>.1", "<path>.1" to "<path>.2", ..., dropping "<path>.<kept>".
void RotateLogFiles(const std::filesystem::path& path, int kept = kLogFilesKept);

}  // namespace eng::log
