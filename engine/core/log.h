#pragma once
// Plain-text log with three levels, to stderr and to an optional file beside the store.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace eng::log {

enum class Level { Info, Warning, Error };

// Writes to stderr and the log file. A warning or error identical to one already written is
// held back and counted; Flush (or the end of the program) writes each count once, as
// "MESSAGE (N times in all)". Sinks see every message.
void Write(Level level, std::string_view message);
void Flush();

// Also append every line to this file (created when missing; rotated when full, see
// log_rotation.h). Empty path closes it.
void SetFile(const std::string& path);
// Replace stderr output, e.g. to capture lines in tests. Pass nullptr to restore.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);
// The least level shown on stderr (the file gets every line). Info by default.
void SetTerminalLevel(Level least);
// Headless runs keep stderr for the play script's own report unless verbose: errors only.
void SetQuiet(bool quiet);

template <class... Args>
std::string Concat(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}

template <class... Args> void Info(const Args&... args) { Write(Level::Info, Concat(args...)); }
template <class... Args> void Warning(const Args&... args) { Write(Level::Warning, Concat(args...)); }
template <class... Args> void Error(const Args&... args) { Write(Level::Error, Concat(args...)); }

// Captures log lines for the lifetime of the object (tests).
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::string& text() const { return text_; }
  bool Contains(std::string_view needle) const { return text_.find(needle) != std::string::npos; }
  int Count(Level level) const;
  void Clear() { text_.clear(); counts_[0] = counts_[1] = counts_[2] = 0; }

 private:
  std::string text_;
  int counts_[3] = {0, 0, 0};
};

}  // namespace eng::log
