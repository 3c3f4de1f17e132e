#pragma once
// The engine the game runs in, for the game's static helpers and singletons (the design's
// Tools, Instance accessors). Components use their own engine() instead.
namespace eng {
class Engine;
}

namespace game {

void BindGameEngine(eng::Engine* engine);
bool HasGameEngine();
// Asserts that an engine is bound: static helpers are only called while the game runs.
eng::Engine& GameEngine();

}  // namespace game
