// Every sprite fade of Tools: its duration, its end alpha, whether the object ends switched
// off and when its end action runs; then the forms over children, and what happens when
// there is nothing to fade.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/scene/tools_visual.h"
#include "tests/game/scene/scene_visual_fixture.h"

namespace scenetest {
namespace {

namespace Tools = game::Tools;
using nlohmann::json;
using Strings = std::vector<std::string>;
using Action = std::function<void()>;

// Runs the sprite fades of Tools against one small scene and checks alpha, active state and end
// actions around the moment each fade should finish. Scene rebuilds the objects, Obj reaches them
// even when they are switched off, and NoteAction supplies an end action that writes to ran_. The
// single-object forms share one table and one loop; the tests after it cover targets that cannot
// be faded and the forms that work on children. As timing is counted in frames, a fade is checked
// one frame before its end and again one frame after it.
class SpriteFadesTest : public SceneVisualFixture {
 public:
  // "Items": "Box" (on), "Key" (off); "SceneElements": "Lamp" (off), "Plain" (on, no sprite);
  // "Shelf" with children "A", "B" (sprites), "Label" (no sprite) and "BSpot" (a sprite).
  void Scene() {
    json plain = {{"name", "Plain"}};
    json shelf = WorldSprite("Shelf", {0, -3});
    shelf["children"] = {WorldSprite("A", {0, 0}), WorldSprite("B", {1, 0}), {{"name", "Label"}}, WorldSprite("BSpot", {2, 0})};
    Build({Group("Items", {WorldSprite("Box", {0, 0}), WorldSprite("Key", {1, 0}, false)}),
           Group("SceneElements", {WorldSprite("Lamp", {2, 0}, false), plain}), shelf});
  }
  // By path from the scene's roots, switched off or not.
  eng::GameObject& Obj(const std::string& path) {
    // The world's own search misses switched-off objects, so this walks the roots. For each root
    // it tries the root itself, then a path that starts with the root's name, then a path below
    // it; the first root with a match wins.
    eng::GameObject* o = nullptr;
    for (const auto& root : world().sceneRoots()) {
      if (root->name == path) o = root.get();
      // Cuts off the root's name and the slash: for "Shelf/A" the first 6 characters go and "A" is
      // looked up below Shelf.
      if (!o && path.starts_with(root->name + "/")) o = root->Find(path.substr(root->name.size() + 1));
      if (!o) o = root->Find(path);
      if (o) break;
    }
    EXPECT_NE(o, nullptr) << path;
    if (!o) std::abort();
    return *o;
  }
  float Alpha(const std::string& path) { return Obj(path).GetComponent<eng::SpriteRenderer>()->color.a; }
  void SetAlpha(const std::string& path, float a) { Obj(path).GetComponent<eng::SpriteRenderer>()->color.a = a; }

  Strings ran_;
  // An end action that notes whether its object was still on when it ran.
  Action NoteAction(const std::string& path) {
    // The state is read when the action runs, not when it is made. "action(on)" for a form that
    // ends switched off therefore proves that the action comes before the switching off.
    return [this, path] { ran_.push_back(Obj(path).activeSelf() ? "action(on)" : "action(off)"); };
  }
};

TEST_F(SpriteFadesTest, EveryFormTakesItsTimeAndEndsAsItSays) {
  // One row per overload. A row with 0 seconds is a form that acts at once, and an empty
  // alphaAtOnce means that the alpha right after the call is not checked.
  struct Case {
    const char* form;
    const char* target;  // "Box" (on) or "Key" (off), under "Items"
    float startAlpha;
    std::function<void(SpriteFadesTest&, eng::GameObject*, Action)> call;
    std::optional<float> alphaAtOnce;  // the alpha right after the call, when it jumps
    float seconds;
    float endAlpha;
    bool activeAfter;
    Strings actions;
  };
  using F = SpriteFadesTest;
  using O = eng::GameObject*;
  // Similar forms differ in ways that callers depend on. By name alone, FadeOutSprite takes 0.5 s
  // and switches the object off; with just an action it leaves it on; with a flag and an action it
  // takes 0.35 s. FadeInSprite by father starts from 0, but its form with an action starts from
  // the current alpha, here 0.4.
  const Case cases[] = {
      {"FadeOutSprite(name)", "Box", 1, [](F&, O, Action) { Tools::FadeOutSprite("Box"); }, {}, 0.5f, 0, false, {}},
      {"FadeOutSprite(name, false)", "Box", 1, [](F&, O, Action) { Tools::FadeOutSprite("Box", false); }, {}, 0.5f, 0, true, {}},
      {"FadeOutSprite(name, true)", "Box", 1, [](F&, O, Action) { Tools::FadeOutSprite("Box", true); }, {}, 0.5f, 0, false, {}},
      {"FadeOutSprite(name, false, speed)", "Box", 1, [](F&, O, Action) { Tools::FadeOutSprite("Box", false, 0.8f); }, {}, 0.8f, 0, true, {}},
      {"FadeOutSprite(name, speed)", "Box", 1, [](F&, O, Action) { Tools::FadeOutSprite("Box", 0.8f); }, {}, 0.8f, 0, false, {}},
      {"FadeOutSprite(name, speed, action)", "Box", 1, [](F&, O, Action a) { Tools::FadeOutSprite("Box", 0.8f, a); }, {}, 0.8f, 0, false, {"action(on)"}},
      {"FadeOutSprite(name, false, speed, action)", "Box", 1, [](F&, O, Action a) { Tools::FadeOutSprite("Box", false, 0.8f, a); }, {}, 0.8f, 0, true, {"action(on)"}},
      {"FadeOutSprite(name, true, speed, action)", "Box", 1, [](F&, O, Action a) { Tools::FadeOutSprite("Box", true, 0.8f, a); }, {}, 0.8f, 0, false, {"action(on)"}},
      {"FadeOutSprite(name, true, action)", "Box", 1, [](F&, O, Action a) { Tools::FadeOutSprite("Box", true, a); }, {}, 0.35f, 0, false, {"action(on)"}},
      {"FadeOutSprite(name, false, action)", "Box", 1, [](F&, O, Action a) { Tools::FadeOutSprite("Box", false, a); }, {}, 0.35f, 0, true, {"action(on)"}},
      {"FadeOutSprite(name, action)", "Box", 1, [](F&, O, Action a) { Tools::FadeOutSprite("Box", a); }, {}, 0.5f, 0, true, {"action(on)"}},
      {"FadeOutSprite(obj)", "Box", 1, [](F&, O o, Action) { Tools::FadeOutSprite(o); }, {}, 0.5f, 0, true, {}},
      {"FadeOutSprite(obj, speed)", "Box", 1, [](F&, O o, Action) { Tools::FadeOutSprite(o, 0.8f); }, {}, 0.8f, 0, true, {}},
      {"FadeOutSprite(obj, speed, action)", "Box", 1, [](F&, O o, Action a) { Tools::FadeOutSprite(o, 0.8f, a); }, {}, 0.8f, 0, true, {"action(on)"}},
      {"FadeInSprite(name, father)", "Box", 0.6f, [](F&, O, Action) { Tools::FadeInSprite("Box", "Items"); }, 0.f, 0.5f, 1, true, {}},
      {"FadeInSprite(name, father) of an item switched off", "Key", 1, [](F&, O, Action) { Tools::FadeInSprite("Key", "Items"); }, 0.f, 0.5f, 1, true, {}},
      {"FadeInSprite(name, father, speed)", "Key", 1, [](F&, O, Action) { Tools::FadeInSprite("Key", "Items", 0.8f); }, 0.f, 0.8f, 1, true, {}},
      {"FadeInSprite(name, father, action)", "Key", 0.4f, [](F&, O, Action a) { Tools::FadeInSprite("Key", "Items", a); }, 0.4f, 0.5f, 1, true, {"action(on)"}},
      {"FadeInSprite(obj)", "Box", 0.2f, [](F&, O o, Action) { Tools::FadeInSprite(o); }, 0.2f, 0.5f, 1, true, {}},
      {"FadeInSprite(obj, speed)", "Box", 0.2f, [](F&, O o, Action) { Tools::FadeInSprite(o, 0.8f); }, 0.2f, 0.8f, 1, true, {}},
      {"FadeInSprite(obj, speed, action)", "Box", 0.2f, [](F&, O o, Action a) { Tools::FadeInSprite(o, 0.8f, a); }, 0.2f, 0.8f, 1, true, {"action(on)"}},
      {"SimpleFadeInSprite(name)", "Box", 0, [](F&, O, Action) { Tools::SimpleFadeInSprite("Box"); }, 0.f, 0.5f, 1, true, {}},
      {"SimpleFadeInSprite(name, speed)", "Box", 0, [](F&, O, Action) { Tools::SimpleFadeInSprite("Box", 0.8f); }, 0.f, 0.8f, 1, true, {}},
      {"SimpleFadeOutSprite(name)", "Box", 1, [](F&, O, Action) { Tools::SimpleFadeOutSprite("Box"); }, 1.f, 0.5f, 0, true, {}},
      {"SimpleFadeOutSprite(name, speed)", "Box", 1, [](F&, O, Action) { Tools::SimpleFadeOutSprite("Box", 0.8f); }, 1.f, 0.8f, 0, true, {}},
      {"SimpleFadeOutSprite(obj, speed)", "Box", 1, [](F&, O o, Action) { Tools::SimpleFadeOutSprite(o, 0.8f); }, 1.f, 0.8f, 0, true, {}},
      {"InitSpriteFadedOut(name)", "Box", 1, [](F&, O, Action) { Tools::InitSpriteFadedOut("Box"); }, 0.f, 0, 0, false, {}},
      {"InitSpriteFadedOut(name, true)", "Box", 1, [](F&, O, Action) { Tools::InitSpriteFadedOut("Box", true); }, 0.f, 0, 0, true, {}},
      {"InitSpriteFadedOut(obj)", "Box", 1, [](F&, O o, Action) { Tools::InitSpriteFadedOut(o); }, 0.f, 0, 0, false, {}},
      {"InitSpriteFadedOut(obj, true)", "Key", 1, [](F&, O o, Action) { Tools::InitSpriteFadedOut(o, true); }, 0.f, 0, 0, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    // Rebuilt for each row, since the row before may have left the object faded or switched off.
    // Pointers to the old objects are stale from here on, so the target is looked up again below.
    Scene();
    Frames(1);
    ran_.clear();
    // Set after the first frame and before the call, so the fade starts from a known alpha; 0.6
    // for a fade in shows whether the form jumps to 0 first.
    SetAlpha(c.target, c.startAlpha);
    eng::GameObject* target = &Obj(c.target);
    c.call(*this, target, NoteAction(c.target));
    if (c.alphaAtOnce) {
      EXPECT_FLOAT_EQ(Alpha(c.target), *c.alphaAtOnce);
    }
    if (c.seconds > 0) {
      // One frame short of the full time. With the two frames below, the end is checked one frame
      // late, so a fade may be neither early nor more than a frame behind.
      Frames(FramesFor(c.seconds) - 1);
      EXPECT_TRUE(target->activeSelf()) << "on until the fade ends";
      EXPECT_NE(Alpha(c.target), c.endAlpha) << "not there before its time";
      EXPECT_TRUE(ran_.empty()) << "no end action before the end";
    }
    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(c.target), c.endAlpha);
    EXPECT_EQ(target->activeSelf(), c.activeAfter);
    // Comparing the whole list also catches an action that runs twice, or one that runs for a form
    // that was given none.
    EXPECT_EQ(ran_, c.actions);
  }
}

TEST_F(SpriteFadesTest, AnInactiveObjectIsNotFoundAndNothingHappens) {
  Scene();
  Frames(1);
  Tools::FadeOutSprite("Lamp");
  Tools::SimpleFadeInSprite("Lamp");
  Tools::InitSpriteFadedOut("Lamp", true);
  // Longer than the default fade of 0.5 s, so a fade that had started in spite of the lookup would
  // be over and visible in the alpha.
  Seconds(0.6f);
  EXPECT_FALSE(Obj("Lamp").activeSelf());
  // Still at its starting value of 1, although InitSpriteFadedOut would have set it to 0 had it
  // found the object.
  EXPECT_FLOAT_EQ(Alpha("Lamp"), 1);
  EXPECT_EQ(Tools::SetObjectActive("Nothing", "Items"), nullptr);
}

TEST_F(SpriteFadesTest, AnEndActionWithNothingToFadeRunsAtOnce) {
  // A busy flag cleared by the action must never stay set because the sprite is missing.
  Scene();
  Frames(1);
  eng::log::Capture log;
  int ran = 0;
  Tools::FadeOutSprite("Lamp", 0.5f, [&ran] { ++ran; });       // off: not found
  Tools::FadeInSprite("Missing", "Items", [&ran] { ++ran; });  // no such object
  Tools::FadeInSprite("Plain", "SceneElements", [&ran] { ++ran; });  // no sprite
  Tools::FadeOutSprite(static_cast<eng::GameObject*>(nullptr), 0.5f, [&ran] { ++ran; });
  // No frame has run since the calls, so a count of 4 means that each action ran inside its own
  // call and did not wait for a tween.
  EXPECT_EQ(ran, 4);
  EXPECT_TRUE(log.Contains("\"Plain\" has no sprite"));
  EXPECT_TRUE(log.Contains("end action runs now"));
}

TEST_F(SpriteFadesTest, ByNameFormsNameAnObjectWithoutSprite) {
  Scene();
  Frames(1);
  eng::log::Capture log;
  Tools::FadeInSprite("Plain", "SceneElements");
  // The missing sprite stops only the fade; the object itself must still be on after the call.
  EXPECT_TRUE(Obj("Plain").activeSelf());
  Tools::SimpleFadeOutSprite("Plain", 0.3f);
  // One error for each of the two calls. Each message begins with the name of the form that was
  // called, which leads back to the calling code.
  EXPECT_EQ(log.Count(eng::log::Level::Error), 2);
  EXPECT_TRUE(log.Contains("FadeInSprite: \"Plain\" has no sprite"));
  EXPECT_TRUE(log.Contains("SimpleFadeOutSprite: \"Plain\" has no sprite"));
}

TEST_F(SpriteFadesTest, FadeOutWithChildrenFadesEachChildThenSwitchesItOff) {
  Scene();
  Frames(1);
  int ran = 0;
  // In this form the action belongs to each child's fade, not to the whole: A, B and BSpot give
  // three runs, while Label has no sprite and gives none. An action passed here must cope with
  // running several times, or not at all for an object without sprite children.
  Tools::FadeOutSpriteWithChildren("Shelf", [&ran] { ++ran; }, 0.6f);
  EXPECT_FALSE(Obj("Shelf/Label").activeSelf()) << "a child without sprite goes at once";
  Frames(FramesFor(0.6f) - 1);
  EXPECT_EQ(ran, 0);
  // The children stay on up to the last frame of the fade; only Label, with nothing to fade, is
  // already off.
  EXPECT_TRUE(Obj("Shelf/A").activeSelf());
  Frames(2);
  EXPECT_EQ(ran, 3) << "once per child with a sprite";
  for (const char* c : {"Shelf/A", "Shelf/B", "Shelf/BSpot"}) {
    EXPECT_FALSE(Obj(c).activeSelf()) << c;
    EXPECT_FLOAT_EQ(Alpha(c), 0) << c;
  }
  EXPECT_TRUE(Obj("Shelf").activeSelf());
  EXPECT_FLOAT_EQ(Alpha("Shelf"), 1) << "the object itself is not faded";
}

TEST_F(SpriteFadesTest, FadeOutWithChildrenAvoidingANameRunsItsActionOnceAtTheEnd) {
  // The avoided text is matched against part of a child's name: "Spot" keeps BSpot out of the
  // fade. That row leaves out the last child, so the single action cannot depend on the last child
  // having a fade of its own.
  struct Case {
    const char* avoid;
    Strings faded, kept;
  };
  const Case cases[] = {
      {"Spot", {"Shelf", "Shelf/A", "Shelf/B"}, {"Shelf/BSpot"}},  // the last one is avoided
      {"A", {"Shelf", "Shelf/B", "Shelf/BSpot"}, {"Shelf/A"}},
      {"", {"Shelf", "Shelf/A", "Shelf/B", "Shelf/BSpot"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.avoid);
    Scene();
    Frames(1);
    int ran = 0;
    // Unlike the form that takes the action first, this one fades the object along with its
    // children, leaves them all switched on and runs the action once for the whole group.
    Tools::FadeOutSpriteWithChildren("Shelf", c.avoid, 0.4f, [&ran] { ++ran; });
    Frames(FramesFor(0.4f) - 1);
    EXPECT_EQ(ran, 0);
    Frames(2);
    EXPECT_EQ(ran, 1);
    for (const std::string& f : c.faded) {
      EXPECT_FLOAT_EQ(Alpha(f), 0) << f;
      // Reaching alpha 0 does not switch anything off in this form, so a caller that wants the
      // objects off has to do that itself.
      EXPECT_TRUE(Obj(f).activeSelf()) << f;
    }
    for (const std::string& k : c.kept) EXPECT_FLOAT_EQ(Alpha(k), 1) << k;
  }
}

TEST_F(SpriteFadesTest, FadeInWithChildrenSwitchesEachOnAndFadesTheSprites) {
  Scene();
  Frames(1);
  for (const char* c : {"Shelf/A", "Shelf/B", "Shelf/BSpot"}) {
    // Without its second argument this sets alpha 0 and also switches the child off, so the fade
    // in below has to undo both.
    Tools::InitSpriteFadedOut(&Obj(c));
  }
  // Has no sprite, so it is switched off by hand; the fade in must turn it back on even though
  // there is no alpha to change.
  Obj("Shelf/Label").SetActive(false);
  int ran = 0;
  Tools::FadeInSpriteWithChildren("Shelf", [&ran] { ++ran; }, 0.4f);
  EXPECT_TRUE(Obj("Shelf/Label").activeSelf());
  // One frame past the 0.4 s, by which time every sprite must have arrived at full alpha.
  Frames(FramesFor(0.4f) + 1);
  // Again one run for each child with a sprite; Label is switched on without adding a fourth.
  EXPECT_EQ(ran, 3);
  for (const char* c : {"Shelf/A", "Shelf/B", "Shelf/BSpot"}) EXPECT_FLOAT_EQ(Alpha(c), 1) << c;
}

}  // namespace
}  // namespace scenetest
