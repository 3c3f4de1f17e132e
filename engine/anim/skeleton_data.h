#pragma once
// Skeleton files: the bones, slots, attachments and animations of one animated figure.
//
// A skeleton is data/Skeletons/<Name>.json, loaded by the resource name "Skeletons/<Name>".
// Lengths are in art pixels, y up, angles in degrees counter-clockwise. A skeleton on a world
// object maps 100 pixels to one world unit; on a UI object one pixel is one canvas pixel.
//
//   {
//     "defaultMix": 0.2,                       // seconds of blending when a track changes animation
//     "mixes": [{"from": "idle", "to": "talk", "duration": 0.1}],
//     "bounds": [-100, 0, 200, 300],           // x, y, w, h: placeholder box (else from the art)
//     "bones": [                               // parents before children; the first is the root
//       {"name": "root"},
//       {"name": "body", "parent": "root", "position": [0, 40], "rotation": 0, "scale": [1, 1]}
//     ],
//     "slots": [                               // drawn in this order (later on top) unless "order"
//       {"name": "body", "bone": "body", "attachment": "body", "color": "#ffffff", "order": 0,
//        "attachments": {"body-dark": {...}}}  // optional attachments only this slot knows
//     ],
//     "attachments": {                         // shared by every slot, by name
//       "body": {"sprite": "Sprites/Monster/monster_body", "size": [120, 160],
//                "offset": [0, 20], "rotation": 0, "scale": [1, 1], "color": "#ffffff"},
//       "eye":  {"fill": "#202020", "size": [10, 10]}     // a plain box, no sprite
//     },
//     "skins": {"angry": {"body": {"sprite": "Sprites/Monster/monster_body_angry"}}},
//     "animations": {
//       "idle": {
//         "duration": 1.0,                     // default: the last key or event
//         "bones": {"body": {
//           "position": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, 8]}],
//           "rotation": [[0, 0], [0.5, 10, "stepped"], [1, 0]],
//           "scale":    [[0, [1, 1]], [0.5, 1.1]]
//         }},
//         "slots": {"mouth": {
//           "attachment": [{"time": 0, "name": "mouth-open"}, {"time": 0.3, "name": null}],
//           "color": [{"time": 0, "value": "#ffffffff"}, {"time": 1, "value": [1, 1, 1, 0.5]}],
//           "alpha": [[0, 1], [1, 0]]            // the colour's alpha alone
//         }},
//         "events": [{"name": "scare", "time": 0.4, "int": 1, "float": 0.5, "string": "roar"}]
//       }
//     }
//   }
//
// Keys are objects {"time", "value" (or "name"), "curve"} or arrays [time, value, curve];
// "curve" is "linear" (default) or "stepped" (hold until the next key). Bone keys are offsets
// from the setup pose: position adds, rotation adds, scale multiplies. A scale value may be one
// number for both axes. Attachment keys name an attachment, or null / "" for none. An attachment
// has a sprite resource, or a "fill" colour (drawn as a box), or neither (drawn as an outline);
// its size defaults to the sprite's own size. Skins replace attachments by name.
//
// Structural faults (not an object, unknown parent or bone, duplicate names) reject the file.
// Lesser faults (a timeline for an unknown bone, a bad key) are reported and skipped.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

namespace eng {

class Resources;

struct BoneData {
  std::string name;
  int parent = -1;  // index of an earlier bone, -1 for a root
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
};

struct AttachmentData {
  std::string name;
  std::string sprite;   // resource name; empty: a box (fill) or an outline
  std::optional<Color> fill;
  std::optional<Vec2> size;  // pixels; unset: the sprite's natural size
  Vec2 offset;          // from the bone, in the bone's space
  float rotation = 0;
  Vec2 scale{1, 1};
  Color color = Color::White();
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // setup attachment, empty for none
  Color color = Color::White();
  int order = 0;
  std::map<std::string, AttachmentData, std::less<>> attachments;  // this slot's own
};

enum class Curve { Linear, Stepped };

template <class V>
struct Key {
  float time = 0;
  V value{};
  Curve curve = Curve::Linear;
};

struct BoneTimeline {
  int bone = 0;
  std::vector<Key<Vec2>> position;
  std::vector<Key<float>> rotation;
  std::vector<Key<Vec2>> scale;
};

struct SlotTimeline {
  int slot = 0;
  std::vector<Key<std::string>> attachment;  // empty value: no attachment
  std::vector<Key<Color>> color;
  std::vector<Key<float>> alpha;  // replaces the colour's alpha
};

struct EventData {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct AnimationData {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<EventData> events;  // sorted by time
};

// Value of keyed `keys` at `time`: held before the first and after the last key.
Vec2 Sample(const std::vector<Key<Vec2>>& keys, float time);
float Sample(const std::vector<Key<float>>& keys, float time);
Color Sample(const std::vector<Key<Color>>& keys, float time);
const std::string& Sample(const std::vector<Key<std::string>>& keys, float time);

struct SkeletonData {
  std::string name;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<int> drawOrder;  // slot indices, bottom first
  std::map<std::string, AttachmentData, std::less<>> attachments;
  std::map<std::string, std::map<std::string, AttachmentData, std::less<>>, std::less<>> skins;
  std::map<std::string, AnimationData, std::less<>> animations;
  float defaultMix = 0.2f;
  std::map<std::pair<std::string, std::string>, float> mixes;
  std::optional<Rect> bounds;

  int FindBone(std::string_view bone) const;
  int FindSlot(std::string_view slot) const;
  const AnimationData* FindAnimation(std::string_view animation) const;
  // Blend time from one animation to the next: a listed pair, else defaultMix.
  float MixDuration(std::string_view from, std::string_view to) const;
  // The attachment `name` as slot `slot` shows it under `skin` (skin, then slot, then shared).
  const AttachmentData* FindAttachment(int slot, std::string_view name, std::string_view skin = {}) const;
};

// Builds skeleton data from parsed JSON. nullptr when the data is unusable; every problem found
// goes to `problems` (one line each), the usable file's lesser faults included.
std::shared_ptr<const SkeletonData> ParseSkeleton(const nlohmann::json& json, std::string_view name,
                                                  std::vector<std::string>& problems);
// The same from text (a file's contents).
std::shared_ptr<const SkeletonData> ParseSkeletonText(std::string_view text, std::string_view name,
                                                      std::vector<std::string>& problems);

// "Skeletons/<name>" from the data root, parsed once and shared. nullptr, with a logged warning
// naming it, when the file is missing or unusable; lesser faults are logged as warnings once.
std::shared_ptr<const SkeletonData> LoadSkeleton(Resources& resources, std::string_view name);
// Forgets every loaded skeleton (tests, data reloads).
void ClearSkeletonCache();

}  // namespace eng
