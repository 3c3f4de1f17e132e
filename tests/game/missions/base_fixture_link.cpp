// The scene script base's test fixture, shared with the mission tests.
#include "tests/game/scene/base_fixture.cpp"  // NOLINT(bugprone-suspicious-include)
