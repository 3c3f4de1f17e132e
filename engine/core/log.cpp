#include "engine/core/log.h"

#include "engine/core/log_rotation.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace eng::log {
namespace {

// Distinct warnings and errors remembered for counting repeats; past this many the oldest
// counts are reported and forgotten, so a flood of different messages cannot grow memory.
constexpr size_t kRememberedMessages = 512;

struct State {
  // The log is written from the store's writer thread too. Recursive: SetFile logs its failure.
  std::recursive_mutex mutex;
  RotatingFile file;
  std::vector<Sink> sinks;
  Level terminalLevel = Level::Info;
  // Repeats of a warning or error already written: (level, message) -> times held back.
  std::map<std::pair<Level, std::string>, long, std::less<>> repeats;
  ~State() { FlushRepeats(); }
  void FlushRepeats();
  void Emit(Level level, std::string_view message);
};

State& state() {
  static State s;
  return s;
}

const char* LevelName(Level level) {
  switch (level) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}

void State::Emit(Level level, std::string_view message) {
  if (sinks.empty() && level >= terminalLevel) {
    std::cerr << "[" << LevelName(level) << "] " << message << '\n';
  }
  if (file.IsOpen()) file.Append(Concat("[", LevelName(level), "] ", message, '\n'));
}

void State::FlushRepeats() {
  auto held = std::move(repeats);
  repeats.clear();
  for (const auto& [key, count] : held) {
    if (count == 0) continue;
    Emit(key.first, key.second + " (" + std::to_string(count + 1) + " times in all)");
  }
}

}  // namespace

void Write(Level level, std::string_view message) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (!s.sinks.empty()) s.sinks.back()(level, message);
  if (level != Level::Info) {
    // A failure that repeats every frame or every save is one line, and its count at the end.
    auto key = std::make_pair(level, std::string(message));
    auto it = s.repeats.find(key);
    if (it != s.repeats.end()) {
      ++it->second;
      return;
    }
    if (s.repeats.size() >= kRememberedMessages) s.FlushRepeats();
    s.repeats.emplace(std::move(key), 0);
  }
  s.Emit(level, message);
}

void Flush() {
  std::lock_guard lock(state().mutex);
  state().FlushRepeats();
}

void SetFile(const std::string& path) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.FlushRepeats();
  s.file.Close();
  if (path.empty()) return;
  if (!s.file.Open(path)) Write(Level::Warning, "Cannot open log file " + path);
}

void SetSink(Sink sink) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (sink) {
    s.sinks.push_back(std::move(sink));
  } else if (!s.sinks.empty()) {
    s.sinks.pop_back();
  }
}

void SetTerminalLevel(Level least) {
  std::lock_guard lock(state().mutex);
  state().terminalLevel = least;
}

void SetQuiet(bool quiet) { SetTerminalLevel(quiet ? Level::Error : Level::Info); }

Capture::Capture() {
  SetSink([this](Level level, std::string_view message) {
    counts_[static_cast<int>(level)]++;
    text_ += LevelName(level);
    text_ += ": ";
    text_ += message;
    text_ += '\n';
  });
}

Capture::~Capture() { SetSink(nullptr); }

int Capture::Count(Level level) const { return counts_[static_cast<int>(level)]; }

}  // namespace eng::log
