#pragma once
// Start-up of the game inside an engine: the store, the language, the first scene; and the
// "restart" a play script asks for (a new process state over the same saved game).
#include <optional>
#include <string>

namespace eng {
class Engine;
class PlayScript;
}  // namespace eng

namespace game {

struct BootOptions {
  std::optional<std::string> lang;        // --lang: overrides the stored and system language
  std::optional<std::string> firstScene;  // --scene
};

// Binds the store and the localization to the engine and loads the first scene.
void Boot(eng::Engine& engine, const BootOptions& options);
// Ends every scene, singleton, cache and transient flag, reopens the store from disk and boots
// again: what quitting and starting the game does.
void Restart(eng::Engine& engine, const BootOptions& options);
// The game's verbs and conditions for play scripts.
void AddPlayScriptVerbs(eng::PlayScript& script);

}  // namespace game
