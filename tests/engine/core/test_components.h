/*
 * Gives the core tests a component that records when the engine calls it and that can be filled
 * and driven by name. Its lifecycle overrides write to one shared journal, so the order of calls
 * can be checked across several objects. The small methods leave their trace in the public fields,
 * and Describe hands both to the type builder under their names.
 */
#pragma once
// Small registered components shared by the core tests.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/registry.h"

namespace coretest {

// Every lifecycle call appends "<object>.<call>" here.
std::vector<std::string>& Journal();

class Recorder : public eng::Component {
 public:
  std::string label;
  int count = 0;
  float speed = 1;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void Bump() { ++count; }
  void BumpBy(int n) { count += n; }
  void Relabel(std::string_view text) { label = text; }
  void SetSpeed(float s) { speed = s; }
  void Toggle(bool on) { count = on ? 1 : 0; }
  // The listed methods cover a call without an argument and calls taking an int, text, a float and
  // a bool.
  static void Describe(eng::TypeBuilder<Recorder>& t) {
    t.Field("label", &Recorder::label).Field("count", &Recorder::count).Field("speed", &Recorder::speed)
        .Method("Bump", &Recorder::Bump)
        .Method("BumpBy", &Recorder::BumpBy)
        .Method("Relabel", &Recorder::Relabel)
        .Method("SetSpeed", &Recorder::SetSpeed)
        .Method("Toggle", &Recorder::Toggle);
  }
};

}  // namespace coretest
