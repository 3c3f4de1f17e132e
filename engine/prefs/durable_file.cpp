/*
 * Wraps POSIX file calls so that a failure comes back as a result value plus a text naming the
 * path and the system's reason. Changes and flushes that succeed also go to one process-wide
 * observer, in the order they happened. To replace a file durably, a caller chains WriteSynced on
 * a staging name, Rename over the real name, then SyncFolder on the parent, since syncing a file
 * does not cover its directory entry.
 */
#include "engine/prefs/durable_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace eng::durable {
namespace {

// Callers pass errno by value, so building the string cannot change the code being described.
std::string Describe(const char* what, const std::filesystem::path& file, int err) {
  return std::string(what) + " " + file.string() + ": " + std::strerror(err);
}

// Closes on scope exit; close errors are checked where they matter.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  // Leaves -1 behind so the destructor skips the descriptor. A second close could hit a number
  // another thread has since been given.
  int Release() {
    int f = fd;
    fd = -1;
    return f;
  }
};

std::function<void(const Operation&)>& Observer() {
  static std::function<void(const Operation&)> observer;
  return observer;
}

void Report(Operation::Kind kind, const std::filesystem::path& path, const std::filesystem::path& target = {},
            std::string_view text = {}) {
  if (Observer()) Observer()(Operation{kind, path, target, std::string(text)});
}

}  // namespace

void SetOperationObserver(std::function<void(const Operation&)> observer) { Observer() = std::move(observer); }

ReadResult ReadWhole(const std::filesystem::path& file, std::string& out, std::string& error) {
  out.clear();
  Fd f{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) {
    // ENOTDIR means a parent in the path is not a folder, so the file cannot exist either. `error`
    // stays untouched for both.
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
    error = Describe("cannot open", file, errno);
    return ReadResult::Failed;
  }
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(f.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Describe("cannot read", file, errno);
      return ReadResult::Failed;
    }
    // Zero bytes marks the end of the file; a short read does not.
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return ReadResult::Ok;
}

bool WriteSynced(const std::filesystem::path& file, std::string_view text, std::string& error) {
  Fd f{::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
  if (f.fd < 0) {
    error = Describe("cannot create", file, errno);
    return false;
  }
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(f.fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Describe("cannot write", file, errno);
      return false;
    }
    // A write may take fewer bytes than asked: with 10 left and n = 4, p moves on 4 and 6 remain.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // Reported before the fsync, so the observer can tell written data from flushed data.
  Report(Operation::Kind::Write, file, {}, text);
  if (::fsync(f.fd) != 0) {
    error = Describe("cannot flush", file, errno);
    return false;
  }
  Report(Operation::Kind::SyncFile, file);
  if (::close(f.Release()) != 0) {
    error = Describe("cannot close", file, errno);
    return false;
  }
  return true;
}

bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
  Fd f{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (f.fd < 0) {
    error = Describe("cannot open folder", folder, errno);
    return false;
  }
  if (::fsync(f.fd) != 0 && errno != EINVAL) {  // EINVAL: the file system cannot sync folders
    error = Describe("cannot flush folder", folder, errno);
    return false;
  }
  Report(Operation::Kind::SyncFolder, folder);
  return true;
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    error = Describe("cannot rename", from, errno) + " (to " + to.string() + ")";
    return false;
  }
  Report(Operation::Kind::Rename, from, to);
  return true;
}

bool HardLink(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
  // Unlike rename, link fails when `to` already exists, so a caller must clear that name first.
  if (::link(from.c_str(), to.c_str()) != 0) {
    error = Describe("cannot link", from, errno) + " (to " + to.string() + ")";
    return false;
  }
  Report(Operation::Kind::Link, from, to);
  return true;
}

void RemoveIfPresent(const std::filesystem::path& file) {
  // A name that was not there gives no report.
  if (::unlink(file.c_str()) == 0) Report(Operation::Kind::Unlink, file);
}

}  // namespace eng::durable
