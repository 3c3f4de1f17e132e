/*
 * Keeps one output stream with a running byte count and shifts the numbered files by renames when
 * the count reaches the limit. Open starts the count from what is on disk, Append adds to it, and
 * Rotate closes the stream before the renames and restarts it at zero.
 */
#include "engine/core/log_rotation.h"

#include <string>
#include <system_error>

namespace eng::log {
namespace {

std::filesystem::path Numbered(const std::filesystem::path& path, int n) {
  return std::filesystem::path(path.string() + "." + std::to_string(n));
}

}  // namespace

void RotateLogFiles(const std::filesystem::path& path, int kept) {
  std::error_code ec;
  if (kept <= 0) {
    std::filesystem::remove(path, ec);
    return;
  }
  std::filesystem::remove(Numbered(path, kept), ec);
  // Counts down so that each target name is free: with kept = 3, ".2" moves to ".3" before ".1"
  // moves to ".2".
  for (int n = kept - 1; n >= 1; --n) std::filesystem::rename(Numbered(path, n), Numbered(path, n + 1), ec);
  std::filesystem::rename(path, Numbered(path, 1), ec);
}

bool RotatingFile::Open(const std::filesystem::path& path) {
  Close();
  path_ = path;
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size >= limit_) RotateLogFiles(path);
  file_.open(path, std::ios::app | std::ios::binary);
  if (!file_) return false;
  size_ = std::filesystem::file_size(path, ec);
  if (ec) size_ = 0;
  return true;
}

void RotatingFile::Close() {
  if (file_.is_open()) file_.close();
  file_.clear();
}

void RotatingFile::Append(std::string_view text) {
  if (!IsOpen()) return;
  file_.write(text.data(), static_cast<std::streamsize>(text.size()));
  file_.flush();
  size_ += text.size();
  // Checked after the write, so one text is not split between files, and a file may end past the
  // limit.
  if (size_ >= limit_) Rotate();
}

void RotatingFile::Rotate() {
  file_.close();
  file_.clear();
  RotateLogFiles(path_);
  file_.open(path_, std::ios::trunc | std::ios::binary);
  size_ = 0;
}

}  // namespace eng::log
