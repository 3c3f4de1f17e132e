// The scene data of the interactables and the visual components (directions, 8-bit colours,
// gradient types, key values, intensities...) is outside input: any field values must be taken
// or refused with a warning, and the components must live through a frame, never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"

namespace {
constexpr const char* kTypes[] = {"Interactable",     "Hotspot",        "BackButton",         "MouseEvents",
                                  "UICursor",         "CloseInventory", "PadButtonClickEffect", "CanvasGroupFader",
                                  "UpdateShadow",     "SkeletonRandomInit", "FlickeringLight", "GradientEffect",
                                  "Pixmap"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::log::SetSink([](eng::log::Level, std::string_view) {});
    return true;
  }();
  (void)quiet;
  auto fields = eng::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), nullptr);
  if (!fields || !fields->is_object()) return 0;
  eng::World world;
  for (const char* type : kTypes) {
    nlohmann::json component = *fields;
    component["type"] = type;
    const nlohmann::json scene = {
        {"objects", {{{"name", "Thing"}, {"components", {{{"type", "SpriteRenderer"}}, component}}}}}};
    world.LoadSceneFromData("Fuzz", scene);
    for (int frame = 0; frame < 3; ++frame) {
      world.time().Advance(1.f / 30.f);
      world.Update();
    }
    world.UnloadScene();
  }
  return 0;
}
