#pragma once
// The built-in demo, played headless when there is no display: a fresh game in a private
// save folder of its own, so no other demo (another user's, or one running at the same time)
// and no saved game of the player's is read or touched.
#include <filesystem>

#include "app/options.h"

namespace app {

class DemoRun {
 public:
  DemoRun(const Options& options, const std::filesystem::path& dataRoot);
  ~DemoRun() { Finish(); }
  DemoRun(const DemoRun&) = delete;
  DemoRun& operator=(const DemoRun&) = delete;

  bool ready() const { return !saveDir_.empty(); }
  const Options& options() const { return options_; }
  const std::filesystem::path& saveDir() const { return saveDir_; }
  // Removes the private save folder (not one the player named).
  void Finish();

 private:
  Options options_;
  std::filesystem::path saveDir_;
  bool removeAtEnd_ = false;
};

}  // namespace app
