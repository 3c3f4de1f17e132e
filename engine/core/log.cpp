#include "engine/core/log.h"

#include "engine/core/log_rotation.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

namespace eng::log {
namespace {

struct State {
  RotatingFile file;
  std::vector<Sink> sinks;
  bool quiet = false;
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

}  // namespace

void Write(Level level, std::string_view message) {
  State& s = state();
  if (!s.sinks.empty()) {
    s.sinks.back()(level, message);
  } else if (!s.quiet || level == Level::Error) {
    std::cerr << "[" << LevelName(level) << "] " << message << '\n';
  }
  if (s.file.IsOpen()) s.file.Append(Concat("[", LevelName(level), "] ", message, '\n'));
}

void SetFile(const std::string& path) {
  State& s = state();
  s.file.Close();
  if (path.empty()) return;
  if (!s.file.Open(path)) Write(Level::Warning, "Cannot open log file " + path);
}

void SetSink(Sink sink) {
  State& s = state();
  if (sink) {
    s.sinks.push_back(std::move(sink));
  } else if (!s.sinks.empty()) {
    s.sinks.pop_back();
  }
}

void SetQuiet(bool quiet) { state().quiet = quiet; }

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
