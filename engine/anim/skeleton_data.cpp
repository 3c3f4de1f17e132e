/*
 * Turns skeleton JSON into one SkeletonData and answers name lookups and key sampling on it.
 * ParseSkeletonText checks nesting and syntax and hands the tree to ParseSkeleton, where a Parser
 * fills the data section by section, in an order that lets later sections refer to earlier ones by
 * name. Errors that break the bone or slot lists reject the file; smaller ones are noted and the
 * value is skipped or defaulted. Both kinds go into the same `problems` list, so a null result,
 * not a non-empty list, means failure.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_limits.h"
#include "engine/core/resources.h"

namespace eng {

namespace {

// Needs keys sorted by time. With keys at 0, 1 and 2, a time of 1 gives index 2: a key exactly at
// `time` counts as passed, so the segment starts at it. A time at or past the last key gives
// keys.size().
template <class V>
size_t SegmentAfter(const std::vector<Key<V>>& keys, float time) {
  // Index of the first key later than `time` (1 .. size-1 once the ends are handled).
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<V>& k) { return t < k.time; });
  return static_cast<size_t>(it - keys.begin());
}

// Blends the two keys around `time` and holds the end values outside them. Keys of 10 at 1 s and
// 20 at 3 s, sampled at 2.5 s, give next = 1 and a factor of 1.5 / 2 = 0.75, so a linear mix
// returns 17.5. `fallback` is used only for an empty list.
template <class V, class Mix>
V SampleKeys(const std::vector<Key<V>>& keys, float time, V fallback, Mix mix) {
  if (keys.empty()) return fallback;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const size_t next = SegmentAfter(keys, time);
  const Key<V>& a = keys[next - 1];
  const Key<V>& b = keys[next];
  // The curve belongs to the key that opens the segment. The time test protects the division below
  // from a zero length.
  if (a.curve == Curve::Stepped || b.time <= a.time) return a.value;
  return mix(a.value, b.value, (time - a.time) / (b.time - a.time));
}

}  // namespace

Vec2 Sample(const std::vector<Key<Vec2>>& keys, float time) {
  return SampleKeys(keys, time, Vec2{}, [](Vec2 a, Vec2 b, float t) { return Lerp(a, b, t); });
}

float Sample(const std::vector<Key<float>>& keys, float time) {
  return SampleKeys(keys, time, 0.f, [](float a, float b, float t) { return Lerp(a, b, t); });
}

Color Sample(const std::vector<Key<Color>>& keys, float time) {
  return SampleKeys(keys, time, Color::White(), [](Color a, Color b, float t) { return Lerp(a, b, t); });
}

// Names cannot be blended, so each key holds until the next, and unlike the other overloads
// nothing applies before the first: keys at 0.5 s and 1 s give "" at 0.2 s and the first name at
// 0.7 s. The reference points into `keys` or to the static string, so it must not outlive a change
// to `keys`.
const std::string& Sample(const std::vector<Key<std::string>>& keys, float time) {
  static const std::string none;
  if (keys.empty() || time < keys.front().time) return none;
  return keys[SegmentAfter(keys, time) - 1].value;
}

// Parents, slots and timelines store the index found here instead of the name, so `bones` must
// keep its order after parsing.
int SkeletonData::FindBone(std::string_view bone) const {
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == bone) return static_cast<int>(i);
  }
  return -1;
}

int SkeletonData::FindSlot(std::string_view slot) const {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].name == slot) return static_cast<int>(i);
  }
  return -1;
}

const AnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
  auto it = animations.find(animation);
  return it == animations.end() ? nullptr : &it->second;
}

// The pair is directed: a mix from "walk" to "idle" does not cover "idle" to "walk", which gets
// defaultMix unless listed too.
float SkeletonData::MixDuration(std::string_view from, std::string_view to) const {
  auto it = mixes.find({std::string(from), std::string(to)});
  return it == mixes.end() ? defaultMix : it->second;
}

// The first match wins: the given skin, then the slot's own attachments, then the shared ones. An
// unknown skin, or one without the name, falls through, so a skin needs to list only what it
// replaces. Skins are keyed by attachment name alone, so an entry applies to every slot using that
// name.
const AttachmentData* SkeletonData::FindAttachment(int slot, std::string_view name, std::string_view skin) const {
  if (name.empty()) return nullptr;
  if (!skin.empty()) {
    if (auto s = skins.find(skin); s != skins.end()) {
      if (auto a = s->second.find(name); a != s->second.end()) return &a->second;
    }
  }
  if (slot >= 0 && slot < static_cast<int>(slots.size())) {
    const auto& own = slots[static_cast<size_t>(slot)].attachments;
    if (auto a = own.find(name); a != own.end()) return &a->second;
  }
  auto a = attachments.find(name);
  return a == attachments.end() ? nullptr : &a->second;
}

namespace {

using nlohmann::json;

// Keeps files that would take unreasonable memory or time out (hand-made data never comes near).
constexpr size_t kMaxItems = 4096;
// Timelines of the whole file share this budget through keyCount_; each event list is checked
// against it separately.
constexpr size_t kMaxKeys = 65536;

// Serves one parse: d_ is a plain pointer to the object Run owns, keyCount_ runs over the whole
// file and lastKey_ over one animation. name_ and problems_ refer to the caller's storage.
class Parser {
 public:
  Parser(std::string_view name, std::vector<std::string>& problems) : name_(name), problems_(problems) {}

  std::shared_ptr<const SkeletonData> Run(const json& root) {
    if (!root.is_object()) return Reject("the file is not a JSON object");
    auto data = std::make_shared<SkeletonData>();
    data->name = std::string(name_);
    d_ = data.get();
    // The order matters: slots resolve bone names and check attachment names, which must be there
    // by then. A false return stops the chain with its reason already in problems_, and the
    // half-filled data is dropped.
    if (!ReadMixSettings(root) || !ReadBones(root) || !ReadAttachments(root) || !ReadSlots(root)) return nullptr;
    ReadSkins(root);
    ReadAnimations(root);
    return data;
  }

  std::nullptr_t Reject(const std::string& why) {
    problems_.push_back(why);
    return nullptr;
  }

 private:
  void Note(const std::string& what) { problems_.push_back(what); }

  // Leaves `out` untouched on failure, so the caller's default survives. The bound is tested on
  // the double, before narrowing: 1e9 passes, 1e10 fails.
  static bool Number(const json& j, float& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > 1e9) return false;
    out = static_cast<float>(v);
    return true;
  }

  // Where allowed, one number serves both axes, so a scale of 2 becomes {2, 2}. In the object form
  // an omitted coordinate takes the default of Vec2, not the value `out` held.
  static bool ReadVec(const json& j, Vec2& out, bool allowScalar) {
    float s;
    if (allowScalar && Number(j, s)) {
      out = {s, s};
      return true;
    }
    if (j.is_array() && j.size() == 2) return Number(j[0], out.x) && Number(j[1], out.y);
    if (j.is_object()) {
      Vec2 v;
      if (auto x = j.find("x"); x != j.end() && !Number(*x, v.x)) return false;
      if (auto y = j.find("y"); y != j.end() && !Number(*y, v.y)) return false;
      out = v;
      return true;
    }
    return false;
  }

  // Without a fourth number the alpha stays at Color's default. Components are not clamped, and an
  // array reaches `out` only once all of its numbers are read.
  static bool ReadColor(const json& j, Color& out) {
    if (j.is_string()) return ParseHexColor(j.get_ref<const std::string&>(), out);
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
    Color c;
    if (!Number(j[0], c.r) || !Number(j[1], c.g) || !Number(j[2], c.b)) return false;
    if (j.size() == 4 && !Number(j[3], c.a)) return false;
    out = c;
    return true;
  }

  // Optional member `key` of `obj`: absent is fine, present but malformed is noted.
  template <class Read>
  void Optional(const json& obj, const char* key, const std::string& where, Read read) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!read(*it)) Note(where + ": bad \"" + key + "\"");
  }

  static const std::string* Text(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
  }

  bool ReadMixSettings(const json& root) {
    Optional(root, "defaultMix", "defaultMix", [&](const json& j) { return Number(j, d_->defaultMix) && d_->defaultMix >= 0; });
    // Number has already stored a negative value when the check fails: -0.5 is noted above and
    // becomes 0 here.
    if (d_->defaultMix < 0) d_->defaultMix = 0;
    Optional(root, "bounds", "bounds", [&](const json& j) {
      Rect r;
      if (!j.is_array() || j.size() != 4) return false;
      if (!Number(j[0], r.x) || !Number(j[1], r.y) || !Number(j[2], r.w) || !Number(j[3], r.h)) return false;
      d_->bounds = r;
      return true;
    });
    if (auto m = root.find("mixes"); m != root.end()) {
      if (!m->is_array()) {
        Note("\"mixes\" is not a list");
        return true;
      }
      for (const json& mix : *m) {
        const std::string* from = mix.is_object() ? Text(mix, "from") : nullptr;
        const std::string* to = mix.is_object() ? Text(mix, "to") : nullptr;
        float duration = 0;
        if (!from || !to || !mix.contains("duration") || !Number(mix["duration"], duration) || duration < 0) {
          Note("a mix needs \"from\", \"to\" and a \"duration\" of at least 0");
          continue;
        }
        d_->mixes[{*from, *to}] = duration;
      }
    }
    return true;
  }

  bool ReadBones(const json& root) {
    auto bones = root.find("bones");
    if (bones == root.end() || !bones->is_array() || bones->empty()) {
      Reject("\"bones\" must be a non-empty list");
      return false;
    }
    if (bones->size() > kMaxItems) {
      Reject("too many bones");
      return false;
    }
    for (const json& b : *bones) {
      const std::string* name = b.is_object() ? Text(b, "name") : nullptr;
      if (!name || name->empty()) {
        Reject("every bone needs a \"name\"");
        return false;
      }
      // Names must be unique because slots, parents and timelines find bones by name. The repeated
      // search is quadratic, which kMaxItems bounds: 4096 bones need at most about 8.4 million
      // comparisons.
      if (d_->FindBone(*name) >= 0) {
        Reject("duplicate bone \"" + *name + "\"");
        return false;
      }
      BoneData bone;
      bone.name = *name;
      if (auto p = b.find("parent"); p != b.end() && !p->is_null()) {
        // This bone is not in the list yet, so a parent is found only when it stands earlier. That
        // rules out cycles and lets UpdateWorldTransforms work in one pass. An absent or null
        // parent leaves BoneData's default.
        bone.parent = p->is_string() ? d_->FindBone(p->get_ref<const std::string&>()) : -1;
        if (bone.parent < 0) {
          Reject("bone \"" + *name + "\": the parent must be a bone listed before it");
          return false;
        }
      }
      const std::string where = "bone \"" + *name + "\"";
      Optional(b, "position", where, [&](const json& j) { return ReadVec(j, bone.position, false); });
      Optional(b, "rotation", where, [&](const json& j) { return Number(j, bone.rotation); });
      Optional(b, "scale", where, [&](const json& j) { return ReadVec(j, bone.scale, true); });
      d_->bones.push_back(std::move(bone));
    }
    return true;
  }

  bool ReadAttachment(const json& j, const std::string& name, AttachmentData& out) {
    const std::string where = "attachment \"" + name + "\"";
    if (!j.is_object()) {
      Note(where + " is not an object");
      return false;
    }
    out.name = name;
    Optional(j, "sprite", where, [&](const json& v) {
      if (!v.is_string()) return false;
      out.sprite = v.get<std::string>();
      return true;
    });
    Optional(j, "fill", where, [&](const json& v) {
      // Read into a local first, so a bad colour leaves `fill` unset and Draw can still tell that
      // there is none.
      Color c;
      if (!ReadColor(v, c)) return false;
      out.fill = c;
      return true;
    });
    Optional(j, "size", where, [&](const json& v) {
      Vec2 s;
      if (!ReadVec(v, s, false) || s.x < 0 || s.y < 0) return false;
      out.size = s;
      return true;
    });
    Optional(j, "offset", where, [&](const json& v) { return ReadVec(v, out.offset, false); });
    Optional(j, "rotation", where, [&](const json& v) { return Number(v, out.rotation); });
    Optional(j, "scale", where, [&](const json& v) { return ReadVec(v, out.scale, true); });
    Optional(j, "color", where, [&](const json& v) { return ReadColor(v, out.color); });
    return true;
  }

  using AttachmentMap = std::map<std::string, AttachmentData, std::less<>>;

  // An oversized map is refused as a whole, while an entry that is unnamed or not an object drops
  // only itself.
  void ReadAttachmentMap(const json& j, const std::string& where, AttachmentMap& out) {
    if (!j.is_object()) {
      Note(where + " is not an object");
      return;
    }
    if (j.size() > kMaxItems) {
      Note(where + " has too many attachments");
      return;
    }
    for (const auto& [name, value] : j.items()) {
      AttachmentData a;
      if (name.empty()) {
        Note(where + ": an attachment has an empty name");
      } else if (ReadAttachment(value, name, a)) {
        out[name] = std::move(a);
      }
    }
  }

  bool ReadAttachments(const json& root) {
    if (auto a = root.find("attachments"); a != root.end()) ReadAttachmentMap(*a, "\"attachments\"", d_->attachments);
    return true;
  }

  bool ReadSlots(const json& root) {
    auto slots = root.find("slots");
    if (slots == root.end()) return true;  // bones alone: nothing to draw but a placeholder
    if (!slots->is_array() || slots->size() > kMaxItems) {
      Reject("\"slots\" must be a list");
      return false;
    }
    for (size_t i = 0; i < slots->size(); ++i) {
      const json& s = (*slots)[i];
      const std::string* name = s.is_object() ? Text(s, "name") : nullptr;
      const std::string* bone = s.is_object() ? Text(s, "bone") : nullptr;
      if (!name || name->empty()) {
        Reject("every slot needs a \"name\"");
        return false;
      }
      if (d_->FindSlot(*name) >= 0) {
        Reject("duplicate slot \"" + *name + "\"");
        return false;
      }
      SlotData slot;
      slot.name = *name;
      // The list position is the default, so a file without "order" members draws in list order.
      slot.order = static_cast<int>(i);
      // Without a "bone" string the slot hangs on bone 0, which exists because ReadBones refuses
      // an empty list. A negative index therefore implies that `bone` is set, so the message below
      // can dereference it.
      slot.bone = bone ? d_->FindBone(*bone) : 0;
      if (slot.bone < 0) {
        Reject("slot \"" + *name + "\": unknown bone \"" + *bone + "\"");
        return false;
      }
      const std::string where = "slot \"" + *name + "\"";
      Optional(s, "attachment", where, [&](const json& v) {
        if (v.is_null()) return true;
        if (!v.is_string()) return false;
        slot.attachment = v.get<std::string>();
        return true;
      });
      Optional(s, "color", where, [&](const json& v) { return ReadColor(v, slot.color); });
      Optional(s, "order", where, [&](const json& v) {
        if (!v.is_number_integer()) return false;
        slot.order = static_cast<int>(std::clamp<int64_t>(v.get<int64_t>(), -1000000, 1000000));
        return true;
      });
      if (auto own = s.find("attachments"); own != s.end()) ReadAttachmentMap(*own, where + " attachments", slot.attachments);
      d_->slots.push_back(std::move(slot));
    }
    // Indices are sorted, not the slots, since poses and timelines refer to slots by index. Equal
    // orders keep list order: orders 0, 1 and 0 give a draw order of 0, 2, 1.
    for (size_t i = 0; i < d_->slots.size(); ++i) d_->drawOrder.push_back(static_cast<int>(i));
    std::stable_sort(d_->drawOrder.begin(), d_->drawOrder.end(),
                     [&](int a, int b) { return d_->slots[static_cast<size_t>(a)].order < d_->slots[static_cast<size_t>(b)].order; });
    // No skin is passed, so only the slot's own and the shared attachments are searched. An
    // unknown name is noted but kept, and a skin may still supply it when drawing.
    for (size_t i = 0; i < d_->slots.size(); ++i) {
      const SlotData& slot = d_->slots[i];
      if (!slot.attachment.empty() && !d_->FindAttachment(static_cast<int>(i), slot.attachment)) {
        Note(std::string("slot \"") + slot.name + "\": unknown attachment \"" + slot.attachment + "\"");
      }
    }
    return true;
  }

  void ReadSkins(const json& root) {
    auto skins = root.find("skins");
    if (skins == root.end()) return;
    if (!skins->is_object() || skins->size() > kMaxItems) {
      Note("\"skins\" is not an object");
      return;
    }
    // skins[name] creates the skin before its map is read, so one with a malformed map still
    // exists under its name and its lookups fall through to the other attachments.
    for (const auto& [name, value] : skins->items()) ReadAttachmentMap(value, "skin \"" + name + "\"", d_->skins[name]);
  }

  // One key: {"time", "value"|"name", "curve"} or [time, value, curve]. `read` takes the value.
  template <class V, class Read>
  void ReadKeys(const json& list, const std::string& where, const char* valueKey, std::vector<Key<V>>& out, Read read) {
    if (!list.is_array()) {
      Note(where + " is not a list of keys");
      return;
    }
    for (const json& k : list) {
      if (keyCount_ >= kMaxKeys) {
        Note(where + ": too many keys, the rest are ignored");
        return;
      }
      const json* time = nullptr;
      const json* value = nullptr;
      const json* curve = nullptr;
      if (k.is_object()) {
        if (auto t = k.find("time"); t != k.end()) time = &*t;
        if (auto v = k.find(valueKey); v != k.end()) value = &*v;
        if (auto c = k.find("curve"); c != k.end()) curve = &*c;
      } else if (k.is_array() && (k.size() == 2 || k.size() == 3)) {
        time = &k[0];
        value = &k[1];
        if (k.size() == 3) curve = &k[2];
      }
      Key<V> key;
      // The short-circuit keeps null pointers from being dereferenced. A JSON null still reaches
      // `read`, which decides: attachment keys accept it, numbers do not.
      if (!time || !Number(*time, key.time) || key.time < 0 || !value || !read(*value, key.value)) {
        Note(where + ": bad key skipped");
        continue;
      }
      if (curve) {
        if (*curve == "stepped") key.curve = Curve::Stepped;
        else if (*curve != "linear") Note(where + ": unknown curve, linear used");
      }
      out.push_back(std::move(key));
      ++keyCount_;
    }
    // The file may list keys in any order, while sampling searches by time. The sort is stable, so
    // of two keys at one time the later listed comes second: values 1 and 5 both at 2 s make a
    // jump to 5 just after it.
    std::stable_sort(out.begin(), out.end(), [](const Key<V>& a, const Key<V>& b) { return a.time < b.time; });
    // After the sort, back() is the latest key. The maximum over the animation's channels becomes
    // its default duration.
    if (!out.empty()) lastKey_ = std::max(lastKey_, out.back().time);
  }

  void ReadBoneTimelines(const json& bones, const std::string& where, AnimationData& anim) {
    if (!bones.is_object()) {
      Note(where + ": \"bones\" is not an object");
      return;
    }
    for (const auto& [boneName, channels] : bones.items()) {
      const std::string here = where + " bone \"" + boneName + "\"";
      const int bone = d_->FindBone(boneName);
      if (bone < 0 || !channels.is_object()) {
        Note(here + ": unknown bone or not an object, skipped");
        continue;
      }
      BoneTimeline t;
      t.bone = bone;
      if (auto p = channels.find("position"); p != channels.end())
        ReadKeys(*p, here + " position", "value", t.position, [](const json& j, Vec2& v) { return ReadVec(j, v, false); });
      if (auto r = channels.find("rotation"); r != channels.end())
        ReadKeys(*r, here + " rotation", "value", t.rotation, [](const json& j, float& v) { return Number(j, v); });
      if (auto s = channels.find("scale"); s != channels.end())
        ReadKeys(*s, here + " scale", "value", t.scale, [](const json& j, Vec2& v) { return ReadVec(j, v, true); });
      // A stored timeline has at least one keyed channel, but the others may be empty.
      if (!t.position.empty() || !t.rotation.empty() || !t.scale.empty()) anim.bones.push_back(std::move(t));
    }
  }

  void ReadSlotTimelines(const json& slots, const std::string& where, AnimationData& anim) {
    if (!slots.is_object()) {
      Note(where + ": \"slots\" is not an object");
      return;
    }
    for (const auto& [slotName, channels] : slots.items()) {
      const std::string here = where + " slot \"" + slotName + "\"";
      const int slot = d_->FindSlot(slotName);
      if (slot < 0 || !channels.is_object()) {
        Note(here + ": unknown slot or not an object, skipped");
        continue;
      }
      SlotTimeline t;
      t.slot = slot;
      if (auto a = channels.find("attachment"); a != channels.end()) {
        // Null leaves the name empty, so the slot shows nothing from that time on; a key without
        // "name" is skipped instead.
        ReadKeys(*a, here + " attachment", "name", t.attachment, [](const json& j, std::string& v) {
          if (j.is_null()) return true;
          if (!j.is_string()) return false;
          v = j.get<std::string>();
          return true;
        });
        for (const auto& k : t.attachment) {
          if (!k.value.empty() && !d_->FindAttachment(slot, k.value)) Note(here + ": unknown attachment \"" + k.value + "\"");
        }
      }
      if (auto c = channels.find("color"); c != channels.end())
        ReadKeys(*c, here + " color", "value", t.color, [](const json& j, Color& v) { return ReadColor(j, v); });
      if (auto al = channels.find("alpha"); al != channels.end())
        ReadKeys(*al, here + " alpha", "value", t.alpha, [](const json& j, float& v) { return Number(j, v); });
      if (!t.attachment.empty() || !t.color.empty() || !t.alpha.empty()) anim.slots.push_back(std::move(t));
    }
  }

  void ReadEvents(const json& events, const std::string& where, AnimationData& anim) {
    if (!events.is_array() || events.size() > kMaxKeys) {
      Note(where + ": \"events\" is not a list");
      return;
    }
    for (const json& e : events) {
      EventData ev;
      const std::string* name = e.is_object() ? Text(e, "name") : nullptr;
      if (!name || name->empty() || !e.contains("time") || !Number(e["time"], ev.time) || ev.time < 0) {
        Note(where + ": an event needs a \"name\" and a \"time\" of at least 0");
        continue;
      }
      ev.name = *name;
      const std::string here = where + " event \"" + ev.name + "\"";
      Optional(e, "int", here, [&](const json& v) {
        if (!v.is_number_integer()) return false;
        // Clamped in 64 bits before the cast: 3000000000 is stored as 2147483647.
        ev.intValue = static_cast<int>(std::clamp<int64_t>(v.get<int64_t>(), INT32_MIN, INT32_MAX));
        return true;
      });
      Optional(e, "float", here, [&](const json& v) { return Number(v, ev.floatValue); });
      Optional(e, "string", here, [&](const json& v) {
        if (!v.is_string()) return false;
        ev.stringValue = v.get<std::string>();
        return true;
      });
      // Events count towards the default duration as keys do, so an animation of events alone
      // lasts until its last one.
      lastKey_ = std::max(lastKey_, ev.time);
      anim.events.push_back(std::move(ev));
    }
    std::stable_sort(anim.events.begin(), anim.events.end(), [](const EventData& a, const EventData& b) { return a.time < b.time; });
  }

  void ReadAnimations(const json& root) {
    auto anims = root.find("animations");
    if (anims == root.end()) return;
    if (!anims->is_object() || anims->size() > kMaxItems) {
      Note("\"animations\" is not an object");
      return;
    }
    for (const auto& [name, a] : anims->items()) {
      const std::string where = "animation \"" + name + "\"";
      if (name.empty() || !a.is_object()) {
        Note(where + ": not an object or no name, skipped");
        continue;
      }
      AnimationData anim;
      anim.name = name;
      // Reset for each animation, or a short one would inherit the length of a longer one read
      // before it.
      lastKey_ = 0;
      if (auto b = a.find("bones"); b != a.end()) ReadBoneTimelines(*b, where, anim);
      if (auto s = a.find("slots"); s != a.end()) ReadSlotTimelines(*s, where, anim);
      if (auto e = a.find("events"); e != a.end()) ReadEvents(*e, where, anim);
      // Needs the three readers above to have run. Keys up to 1.2 s and an event at 1.5 s give a
      // duration of 1.5 unless the file sets its own.
      anim.duration = lastKey_;
      Optional(a, "duration", where, [&](const json& v) { return Number(v, anim.duration) && anim.duration >= 0; });
      // Number stores a negative value even though the read then fails, so the derived length is
      // put back.
      if (anim.duration < 0) anim.duration = lastKey_;
      // An event past the end would never fire on a one-shot that stops there.
      for (EventData& ev : anim.events) {
        if (ev.time > anim.duration) {
          Note(where + " event \"" + ev.name + "\": after the end, moved to the end");
          // Lowering the late events to one common time keeps the list sorted: with a duration of
          // 1, events at 0.5, 1.2 and 1.5 move to 0.5, 1 and 1.
          ev.time = anim.duration;
        }
      }
      d_->animations[name] = std::move(anim);
    }
  }

  std::string_view name_;
  std::vector<std::string>& problems_;
  SkeletonData* d_ = nullptr;
  size_t keyCount_ = 0;
  float lastKey_ = 0;
};

}  // namespace

// Exceptions of the JSON library become a rejection, and notes made before it stay in `problems`;
// other exceptions pass through.
std::shared_ptr<const SkeletonData> ParseSkeleton(const json& root, std::string_view name, std::vector<std::string>& problems) {
  Parser parser(name, problems);
  try {
    return parser.Run(root);
  } catch (const json::exception& e) {
    // Checks above avoid throwing; this is a last guard so bad data never ends the game.
    return parser.Reject(std::string("unreadable data (") + e.what() + ")");
  }
}

std::shared_ptr<const SkeletonData> ParseSkeletonText(std::string_view text, std::string_view name,
                                                      std::vector<std::string>& problems) {
  text = StripBom(text);
  if (!JsonNestingWithinLimit(text)) {
    problems.push_back("nested deeper than " + std::to_string(kMaxJsonNesting) + " levels");
    return nullptr;
  }
  // The last argument turns exceptions off, so malformed text gives a discarded value, tested
  // below, instead of a throw.
  json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    problems.push_back("malformed JSON");
    return nullptr;
  }
  return ParseSkeleton(root, name, problems);
}

}  // namespace eng
