/*
 * Sets a label's text, an animation's starting point and a graphic's alpha. The first two
 * components work once, in Start; FlickeringLight resets itself there and recolours its graphic in
 * each Update. Random values come from RoomRandom, so these effects share its sequence.
 */
#include "game/scene/scene_effects.h"

#include <algorithm>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/graphic.h"
#include "engine/ui/text.h"
#include "game/scene/room_random.h"

namespace game {

CASEWORK_COMPONENT(UpdateShadow);
CASEWORK_COMPONENT(SkeletonRandomInit);
CASEWORK_COMPONENT(FlickeringLight);

void UpdateShadow::Start() {
  eng::Text* own = gameObject().GetComponent<eng::Text>();
  eng::GameObject* base = gameObject().Child(kBaseText);
  eng::Text* source = base ? base->GetComponent<eng::Text>() : nullptr;
  if (!own || !source) {
    eng::log::Warning("UpdateShadow on \"", gameObject().name, "\": needs a Text and a child \"", kBaseText,
                      "\" with a Text");
    return;
  }
  own->text = source->text;
}

void SkeletonRandomInit::Start() {
  if (!skelAnimation) skelAnimation = gameObject().GetComponent<eng::SkeletonAnimation>();
  if (!skelAnimation || animationName.empty()) {
    eng::log::Warning("SkeletonRandomInit on \"", gameObject().name, "\": needs a SkeletonAnimation and an animationName");
    return;
  }
  // SetAnimation comes first because it returns the entry whose time is then moved; without an
  // entry or a length that step is skipped.
  eng::TrackEntryPtr entry = skelAnimation->SetAnimation(0, animationName, true);
  const float length = skelAnimation->AnimationDuration(animationName);
  if (entry && length > 0) entry->SetTrackTime(RoomRandom::Range(0.f, length));
}

void FlickeringLight::Start() {
  if (!image) image = gameObject().GetComponent<eng::Graphic>();
  // Emptied together with the sum: Update relies on lastSum being the total of the queue.
  smoothQueue.clear();
  lastSum = 0;
}

void FlickeringLight::Update() {
  // A window of no draws would never hold a value: one draw is the least it can mean.
  const size_t window = static_cast<size_t>(std::max(1, smoothing));
  // Makes room for one new draw: with smoothing 5 and 5 held, one goes; lowered to 3, three go.
  while (smoothQueue.size() >= window) {
    lastSum -= smoothQueue.front();
    smoothQueue.pop_front();
  }
  const float draw = RoomRandom::Range(minIntensity, maxIntensity);
  smoothQueue.push_back(draw);
  lastSum += draw;
  // Divides by the draws held, so the first frames are true means too: 0.2 and 0.6 give 0.4.
  color.a = lastSum / static_cast<float>(smoothQueue.size());
  if (image) image->color = color;
}

}  // namespace game
