#pragma once
// Headless play scripts: one player action a line, '#' starts a comment. Every action goes
// through the real input path (SDL events -> Input -> EventSystem), so a script can do only
// what a player can. Verbs and conditions are open: the game adds its own.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Engine;
class GameObject;

class PlayScript {
 public:
  using Args = std::vector<std::string>;
  // A verb returns an error message, or nullopt when it succeeded.
  using Verb = std::function<std::optional<std::string>(const Args&)>;
  // A condition returns whether it holds; `why` may explain a miss.
  using Condition = std::function<bool(const Args&, std::string& why)>;

  explicit PlayScript(Engine& engine);

  void AddVerb(const std::string& name, Verb verb) { verbs_[name] = std::move(verb); }
  void AddCondition(const std::string& name, Condition condition) { conditions_[name] = std::move(condition); }
  // Component fields holding "Object.Method" tap bindings, for "@Method" names.
  void AddBindingField(const std::string& componentType, const std::string& field);
  // What "restart" does: end the game state and start again over the same store.
  void SetRestart(std::function<void()> restart) { restart_ = std::move(restart); }
  // Relative screenshot paths are written here.
  void SetShotsDir(std::filesystem::path dir) { shotsDir_ = std::move(dir); }

  // What RunFile and RunText return.
  enum Result : int {
    kPassed = 0,
    kFailed = 1,      // a line failed; the message names it
    kUnreadable = 2,  // no such file, a folder, or not UTF-8 text
    kStopped = 3,     // a quit request from outside (SIGTERM, SIGINT) ended the script
  };
  // Runs the file; prints each step on stdout and failures on stderr.
  int RunFile(const std::filesystem::path& file);
  int RunText(const std::string& text, const std::string& sourceName);

  // Every script runs within a time limit (unscaled game seconds from its start): a wait, hold
  // or until that would go past it fails at once. `limit SECONDS` in a script sets its own.
  static constexpr double kDefaultTimeLimit = 900;
  static constexpr double kMaxTimeLimit = 4 * 3600;
  void SetTimeLimit(double seconds) { timeLimit_ = seconds; }
  // Why `seconds` more would go past the limit; nullopt when they fit.
  std::optional<std::string> CheckBudget(double seconds) const;
  double SecondsUsed() const;
  // The text is UTF-8 with no control characters other than tab and line ends; otherwise
  // false and `why` says where, without quoting the bytes.
  static bool IsScriptText(std::string_view text, std::string& why);

  // --- for verbs written elsewhere
  Engine& engine() { return engine_; }
  void Frames(int count);
  // Steps frames for `seconds` of game time (unscaled while the game clock is stopped). Stops
  // early at a quit request or the script's time limit.
  void AdvanceSeconds(float seconds);
  bool Stopped() const;
  // NAME or @Method -> the active object; error text when there is none.
  GameObject* Resolve(const std::string& name, std::string& error);
  // Screen position of the object's centre (its rect or collider).
  Vec2 ScreenCentre(const GameObject& object);
  std::optional<std::string> Tap(const std::string& name);
  std::optional<std::string> PressAt(Vec2 screen, float holdSeconds);
  std::optional<std::string> Drag(const std::string& from, const std::string& to);
  // One stroke without lifting: press at the first point (world units under the camera), move
  // through the others in steps of at most kStrokeStep, a frame each, release at the last.
  static constexpr float kStrokeStep = 0.2f;
  static constexpr int kMaxStrokeSteps = 5000;
  std::optional<std::string> Stroke(const std::vector<Vec2>& worldPoints);
  bool Check(const Args& condition, std::string& why);
  static Args Split(const std::string& line);

 private:
  std::optional<std::string> RunLine(const Args& args);
  void AddEngineVerbs();
  void PushMouse(unsigned type, Vec2 screen);
  std::optional<std::string> CheckOnTop(const GameObject& target, Vec2 screen);

  Engine& engine_;
  std::map<std::string, Verb> verbs_;
  std::map<std::string, Condition> conditions_;
  std::vector<std::pair<std::string, std::string>> bindingFields_;
  std::function<void()> restart_;
  std::filesystem::path shotsDir_;
  double timeLimit_ = kDefaultTimeLimit;
  double startUnscaled_ = 0;
};

}  // namespace eng
