// Lifecycle recorder used by the core tests.
#include "test_components.h"

#include "engine/core/object.h"

namespace coretest {

// The list is built on the first call and then shared by the whole test program. Nothing here
// empties it, so a test that compares its contents has to clear it first.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

void Recorder::Awake() { Journal().push_back(gameObject().name + ".Awake"); }
void Recorder::Start() { Journal().push_back(gameObject().name + ".Start"); }
void Recorder::Update() { Journal().push_back(gameObject().name + ".Update"); }
void Recorder::OnDestroy() { Journal().push_back(gameObject().name + ".OnDestroy"); }
void Recorder::OnEnable() { Journal().push_back(gameObject().name + ".OnEnable"); }
void Recorder::OnDisable() { Journal().push_back(gameObject().name + ".OnDisable"); }

CASEWORK_COMPONENT(Recorder);

}  // namespace coretest
