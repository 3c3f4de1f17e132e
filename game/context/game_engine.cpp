/*
 * Keeps one non-owning engine pointer for the whole process; binding replaces it, and binding
 * nullptr clears it.
 */
#include "game/context/game_engine.h"

#include <cassert>

namespace game {
namespace {
eng::Engine* bound = nullptr;
}

void BindGameEngine(eng::Engine* engine) { bound = engine; }
bool HasGameEngine() { return bound != nullptr; }

eng::Engine& GameEngine() {
  assert(bound && "no engine bound: call BindGameEngine at start-up");
  return *bound;
}

}  // namespace game
