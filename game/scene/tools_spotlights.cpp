// Tools: the hotspot markers (tag "Spotlight"), revealed for a moment on request.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/graphic.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/context/game_engine.h"
#include "game/scene/scene_hooks.h"
#include "game/scene/tools_visual.h"
#include "game/state/general.h"

namespace game::Tools {
namespace {

std::vector<eng::GameObject*> Markers() { return GameEngine().world().FindWithTag(kSpotlightTag); }

void SetAlpha(eng::GameObject* marker, float alpha) {
  if (eng::Graphic* g = marker->GetComponent<eng::Graphic>()) g->color.a = alpha;
}

// A marker's alpha to `to`; a marker without a graphic still takes its time in a sequence.
eng::TweenHandle MarkerFade(eng::GameObject* marker, float to, float seconds) {
  eng::Graphic* g = marker->GetComponent<eng::Graphic>();
  return GameEngine().tweens().Float(
      marker, [g] { return g ? g->color.a : 0.f; }, to, seconds,
      [g](float a) {
        if (g) g->color.a = a;
      });
}

}  // namespace

void InitSpotlights() {
  for (eng::GameObject* m : Markers()) SetAlpha(m, 0);
}

void ShowSpotlights() {
  if (SceneHooks::ShowingLost() || General::ActionsInactive) return;
  seqHotspots.Kill();
  const std::vector<eng::GameObject*> markers = Markers();
  if (markers.empty()) {
    // Nothing to show: do not claim that markers are up.
    showingSpotlights = false;
    return;
  }
  showingSpotlights = true;
  seqHotspots = GameEngine().tweens().NewSequence();
  for (size_t i = 0; i < markers.size(); ++i) {
    eng::TweenHandle in = MarkerFade(markers[i], 1, kSpotlightFade);
    if (i == 0) {
      seqHotspots.Append(in);
    } else {
      seqHotspots.Join(in);
    }
  }
  seqHotspots.AppendInterval(kSpotlightHold);
  TurnOffHotspots(markers, kSpotlightFade);
}

void HideSpotlights() {
  seqHotspots.Kill();
  seqHotspots = GameEngine().tweens().NewSequence();
  TurnOffHotspots(Markers(), kSpotlightHide);
  showingSpotlights = false;
}

void ForceHideSpotlights() {
  seqHotspots.Kill();
  for (eng::GameObject* m : Markers()) SetAlpha(m, 0);
  showingSpotlights = false;
}

void TurnOffHotspots(const std::vector<eng::GameObject*>& objects, float speed) {
  // The first marker's fade is the step the others join; each one ends with SpotlightEnd.
  for (size_t i = 0; i < objects.size(); ++i) {
    eng::TweenHandle out = MarkerFade(objects[i], 0, speed).OnComplete(SpotlightEnd);
    if (i == 0) {
      seqHotspots.Append(out);
    } else {
      seqHotspots.Join(out);
    }
  }
}

void SpotlightEnd() { showingSpotlights = false; }

}  // namespace game::Tools
