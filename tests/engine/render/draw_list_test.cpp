// The draw list: world order by sortingOrder then scene order, canvases by sortingOrder,
// hierarchy order inside a canvas, inactive and disabled skipped, CanvasGroup alpha, masks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/render/graphic.h"
#include "engine/render/viewport.h"

namespace {

// A graphic that draws nothing: the list is what is tested.
class Probe : public eng::Graphic {
 public:
  void Draw(eng::Renderer&, const eng::Affine&, float) override {}
  // Registering the field is what lets the scene JSON built by Obj set sortingOrder on each Probe.
  static void Describe(eng::TypeBuilder<Probe>& t) { t.Field<int>("sortingOrder", &Probe::sortingOrder); }
};
CASEWORK_COMPONENT(Probe);

using nlohmann::json;

// Flattens a draw list to object names in drawing order, so one vector comparison checks the order
// and also that nothing is missing or extra.
std::vector<std::string> Names(const std::vector<eng::DrawItem>& items) {
  std::vector<std::string> out;
  for (const auto& i : items) out.push_back(i.graphic->gameObject().name);
  return out;
}

// Builds the JSON of one object carrying a Probe. A single child has to be passed as
// json::array({...}), because a braced list of one json value may be taken as a copy of that value
// instead of an array.
json Obj(const std::string& name, int order = 0, json children = json::array()) {
  return {{"name", name}, {"components", {{{"type", "Probe"}, {"sortingOrder", order}}}}, {"children", children}};
}

TEST(DrawList, WorldSortsBySortingOrderThenSceneOrder) {
  eng::World w;
  // Ties are decided by place in the scene: B comes before C at order 0, and A before B1 at order
  // 2. Parentage does not count here, so B2 at -1 is drawn before its own parent B.
  w.LoadSceneFromData("T", {{"objects", {Obj("A", 2), Obj("B", 0, {Obj("B1", 2), Obj("B2", -1)}), Obj("C", 0)}}});
  EXPECT_EQ(Names(eng::CollectDrawList(w, {})), (std::vector<std::string>{"B2", "B", "C", "A", "B1"}));
}

TEST(DrawList, CanvasesBySortingOrderAfterTheWorldWithHierarchyInside) {
  eng::World w;
  // Inside a canvas the sorting order of a graphic is ignored: TopFront has -5 against its
  // parent's 99, yet it is drawn after the parent.
  json top = {{"name", "Top"}, {"layer", "ui"}, {"components", {{{"type", "Canvas"}, {"sortingOrder", 10}}}},
              {"children", json::array({Obj("TopBack", 99, json::array({Obj("TopFront", -5)}))})}};
  // An order of -1 puts this canvas first among the canvases, but still after the whole world,
  // even after the object "World" at 50.
  json low = {{"name", "Low"}, {"layer", "ui"}, {"components", {{{"type", "Canvas"}, {"sortingOrder", -1}}}},
              {"children", {Obj("Low1"), Obj("Low2")}}};
  json plain = {{"name", "Plain"}, {"layer", "ui"}, {"children", json::array({Obj("PlainChild")})}};  // no Canvas: order 0
  w.LoadSceneFromData("T", {{"objects", {top, Obj("World", 50), low, plain}}});
  EXPECT_EQ(Names(eng::CollectDrawList(w, {})),
            (std::vector<std::string>{"World", "Low1", "Low2", "PlainChild", "TopBack", "TopFront"}));
}

TEST(DrawList, SkipsInactiveObjectsDisabledGraphicsAndDisabledCanvases) {
  eng::World w;
  // UnderOff is active itself; it has to vanish because its parent is not.
  json off = Obj("Off", 0, json::array({Obj("UnderOff")}));
  off["active"] = false;
  json disabled = Obj("Disabled");
  // Here the object stays active and only its graphic, the first component, is switched off.
  disabled["components"][0]["enabled"] = false;
  // InHidden has an enabled Probe, so only the disabled Canvas above it can keep it out of the
  // list.
  json hidden = {{"name", "Hidden"}, {"layer", "ui"}, {"components", {{{"type", "Canvas"}, {"enabled", false}}}},
                 {"children", json::array({Obj("InHidden")})}};
  w.LoadSceneFromData("T", {{"objects", {off, disabled, Obj("On"), hidden}}});
  EXPECT_EQ(Names(eng::CollectDrawList(w, {})), (std::vector<std::string>{"On"}));
  // On was the one item left, so switching it off at run time must empty the next list collected.
  w.Find("On")->SetActive(false);
  EXPECT_TRUE(eng::CollectDrawList(w, {}).empty());
}

TEST(DrawList, CanvasGroupAlphasMultiplyDownTheTree) {
  eng::World w;
  // Deep lies under two groups and gets 0.5 * 0.5 = 0.25; Shallow lies under the outer one alone
  // and gets 0.5.
  json ui = {{"name", "UI"}, {"layer", "ui"}, {"components", {{{"type", "Canvas"}}, {{"type", "CanvasGroup"}, {"alpha", 0.5}}}},
             {"children", {{{"name", "Panel"}, {"components", {{{"type", "CanvasGroup"}, {"alpha", 0.5}}}},
                            {"children", json::array({Obj("Deep")})}},
                           Obj("Shallow")}}};
  w.LoadSceneFromData("T", {{"objects", json::array({ui})}});
  auto items = eng::CollectDrawList(w, {});
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].graphic->gameObject().name, "Deep");
  EXPECT_FLOAT_EQ(items[0].alpha, 0.25f);
  EXPECT_FLOAT_EQ(items[1].alpha, 0.5f);
  // GroupAlpha, asked directly for an object, must agree with the alpha that the list stored for
  // it.
  EXPECT_FLOAT_EQ(eng::GroupAlpha(items[0].graphic->gameObject()), 0.25f);
  EXPECT_TRUE(items[0].ui);
}

TEST(DrawList, MapsWorldThroughTheCameraAndUiAsCanvasPixels) {
  eng::World w;
  json world = Obj("W");
  world["position"] = {2, 1};
  world["rotation"] = 90;
  // This root has no Canvas component; the ui layer alone makes its subtree count as canvas
  // content.
  json ui = {{"name", "UI"}, {"layer", "ui"}, {"children", {{{"name", "P"}, {"position", {10, 20}},
             {"children", json::array({Obj("U")})}}}}};
  ui["children"][0]["children"][0]["position"] = {5, 0};
  ui["children"][0]["scale"] = 2;
  w.LoadSceneFromData("T", {{"objects", {world, ui}}});
  // The camera stands off the origin, so a mapping that left out its position would miss the
  // expected point.
  const eng::CameraView cam{{1, 0}, 5.4f};
  auto items = eng::CollectDrawList(w, cam);
  ASSERT_EQ(items.size(), 2u);
  const eng::Viewport v;
  // Local (1, 0) of the rotated world object is world (2, 2).
  const eng::Vec2 p = items[0].toCanvas.Apply({1, 0});
  // The reference projects the world point directly, while the item's matrix has to combine the
  // object's transform and the camera in one step.
  const eng::Vec2 q = v.WorldToCanvas({2, 2}, cam);
  EXPECT_NEAR(p.x, q.x, 1e-3f);
  EXPECT_NEAR(p.y, q.y, 1e-3f);
  const eng::Vec2 u = items[1].toCanvas.Apply({0, 0});
  // For ui items the camera plays no part: toCanvas is expected to equal the object's own
  // LocalToWorld.
  const eng::Affine expected = items[1].graphic->gameObject().LocalToWorld();
  EXPECT_NEAR(u.x, 20, 1e-3f);  // 10 + 2 * 5
  EXPECT_NEAR(u.y, 20, 1e-3f);
  EXPECT_NEAR(expected.a, items[1].toCanvas.a, 1e-5f);
  EXPECT_NEAR(expected.tx, items[1].toCanvas.tx, 1e-5f);
}

TEST(DrawList, RectMaskClipsItsSubtreeNotItself) {
  eng::World w;
  // Nested sits two levels below the mask, which shows that the clip is handed down past the
  // direct children.
  json mask = Obj("Mask", 0, json::array({Obj("Inside", 0, json::array({Obj("Nested")}))}));
  mask["components"].push_back({{"type", "RectMask"}});
  mask["size"] = {200, 100};
  mask["position"] = {50, 0};
  json ui = {{"name", "UI"}, {"layer", "ui"}, {"children", {mask, Obj("Outside")}}};
  w.LoadSceneFromData("T", {{"objects", json::array({ui})}});
  auto items = eng::CollectDrawList(w, {});
  ASSERT_EQ(Names(items), (std::vector<std::string>{"Mask", "Inside", "Nested", "Outside"}));
  EXPECT_FALSE(items[0].clipped);
  EXPECT_TRUE(items[1].clipped);
  EXPECT_TRUE(items[2].clipped);
  EXPECT_FALSE(items[3].clipped);
  // The mask is 200 by 100 around (50, 0), so its left edge is 50 - 100 = -50 and its top edge 0 -
  // 50 = -50.
  EXPECT_NEAR(items[1].clip.x, -50, 1e-3f);
  EXPECT_NEAR(items[1].clip.y, -50, 1e-3f);
  EXPECT_NEAR(items[1].clip.w, 200, 1e-3f);
  EXPECT_TRUE(items[1].ClipContains({0, 0}));
  // The clip ends at x = -50 + 200 = 150, so x = 200 lies outside.
  EXPECT_FALSE(items[1].ClipContains({200, 0}));
}

TEST(Graphic, LocalRectFollowsSizeAndPivotAndHitTestsThroughTheTransform) {
  eng::World w;
  auto& o = w.CreateObject("O");
  auto& g = o.AddComponent<Probe>();
  o.transform.size = {100, 50};
  // The pivot is a fraction of the size and marks the local origin: x starts at -0 * 100 = 0 and y
  // at -1 * 50 = -50, so the rectangle spans y from -50 to 0.
  o.transform.pivot = {0, 1};
  const eng::Rect r = g.LocalRect();
  EXPECT_FLOAT_EQ(r.x, 0);
  EXPECT_FLOAT_EQ(r.y, -50);
  EXPECT_FLOAT_EQ(r.w, 100);
  // Doubled and moved by (10, 10), the rectangle covers x from 10 to 210 and y from -90 to 10. The
  // two hits lie just inside opposite corners; the misses fall short in x (5) and go too far in y
  // (15).
  const eng::Affine m = eng::Affine::From({10, 10}, {2, 2}, 0);
  EXPECT_TRUE(g.HitTest({15, 5}, m));
  EXPECT_TRUE(g.HitTest({209, -89}, m));
  EXPECT_FALSE(g.HitTest({5, 5}, m));
  EXPECT_FALSE(g.HitTest({15, 15}, m));
  // A zero scale has no inverse, so the point cannot be mapped back to local space. It must count
  // as a miss even though it lies exactly where the rectangle collapsed.
  EXPECT_FALSE(g.HitTest({0, 0}, eng::Affine::From({0, 0}, {0, 0}, 0)));  // scaled to nothing
}

}  // namespace
