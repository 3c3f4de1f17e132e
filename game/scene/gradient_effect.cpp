/*
 * Colours the vertices of a UI element along one axis and converts the gradient's settings to and
 * from JSON. For an image, ModifyQuadColors packs the four corners into 8-bit vertices, sends them
 * through ModifyMesh and unpacks the result. ModifyMesh checks that the component is active and
 * leaves the arithmetic to the static ApplyGradient, which depends on its arguments alone. The
 * JSON readers throw a type_error on values they cannot accept.
 */
#include "game/scene/gradient_effect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

CASEWORK_COMPONENT(GradientEffect);

// The target is assigned only after the whole value has been accepted, so a throw leaves the old
// colour in place.
void from_json(const nlohmann::json& j, Color32& c) {
  if (j.is_string()) {
    eng::Color f;
    if (!eng::ParseHexColor(j.get<std::string>(), f)) {
      throw nlohmann::json::type_error::create(302, "colour must be #rrggbb or #rrggbbaa", &j);
    }
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    c = {byte(f.r), byte(f.g), byte(f.b), byte(f.a)};
    return;
  }
  if (!j.is_array() || j.size() != 4) throw nlohmann::json::type_error::create(302, "colour must be [r, g, b, a]", &j);
  uint8_t v[4];
  // An entry that is not a number becomes -1 and fails the range check below.
  for (size_t i = 0; i < 4; ++i) {
    // Read as a double and range-checked first: a float out of int's range converts undefined.
    const double n = j[i].is_number() ? j[i].get<double>() : -1;
    // Written as a negated test so that NaN is refused too.
    if (!(n >= 0 && n <= 255)) throw nlohmann::json::type_error::create(302, "colour channels must be 0..255", &j);
    v[i] = static_cast<uint8_t>(std::lround(n));
  }
  c = {v[0], v[1], v[2], v[3]};
}

void to_json(nlohmann::json& j, const Color32& c) { j = nlohmann::json::array({c.r, c.g, c.b, c.a}); }

// Only an integer counts as the numeric form: 1 means Horizontal, while 1.0 falls through to the
// string read, which throws.
void from_json(const nlohmann::json& j, GradientEffect::Type& t) {
  if (j.is_number_integer()) {
    const int v = j.get<int>();
    if (v != 0 && v != 1) throw nlohmann::json::type_error::create(302, "GradientType must be 0 or 1", &j);
    t = static_cast<GradientEffect::Type>(v);
    return;
  }
  const std::string name = j.get<std::string>();
  if (name == "Vertical") {
    t = GradientEffect::Type::Vertical;
  } else if (name == "Horizontal") {
    t = GradientEffect::Type::Horizontal;
  } else {
    throw nlohmann::json::type_error::create(302, "GradientType must be Vertical or Horizontal", &j);
  }
}

void to_json(nlohmann::json& j, const GradientEffect::Type& t) {
  j = t == GradientEffect::Type::Horizontal ? "Horizontal" : "Vertical";
}

void GradientEffect::ModifyMesh(std::vector<UIVertex>& vertices) const {
  if (!isActiveAndEnabled()) return;
  ApplyGradient(vertices, GradientType, Offset, StartColor, EndColor);
}

// While the gradient is inactive the colours still pass through 8 bits: 0.5 becomes 128 and
// returns as about 0.502, and values outside 0..1 come back clamped.
void GradientEffect::ModifyQuadColors(const eng::Vec2 corners[4], eng::Color colors[4]) {
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  std::vector<UIVertex> quad(4);
  for (size_t i = 0; i < 4; ++i) {
    quad[i] = {corners[i], {byte(colors[i].r), byte(colors[i].g), byte(colors[i].b), byte(colors[i].a)}};
  }
  ModifyMesh(quad);
  for (size_t i = 0; i < 4; ++i) {
    const Color32 c = quad[i].color;
    colors[i] = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
  }
}

// The first pass finds the extent along the axis, the second replaces each vertex colour, alpha
// included; earlier colours are not blended in.
void GradientEffect::ApplyGradient(std::vector<UIVertex>& vertices, Type type, float offset, Color32 start,
                                   Color32 end) {
  if (vertices.empty()) return;
  const bool horizontal = type == Type::Horizontal;
  auto coord = [horizontal](const UIVertex& v) { return horizontal ? v.position.x : v.position.y; };
  float lo = coord(vertices.front()), hi = lo;
  for (const UIVertex& v : vertices) {
    lo = std::min(lo, coord(v));
    hi = std::max(hi, coord(v));
  }
  // Swapping the ends here lets one formula serve both directions, with t = 0 at the smallest
  // coordinate.
  const Color32 from = horizontal ? start : end;
  const Color32 to = horizontal ? end : start;
  auto channel = [](uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(static_cast<float>(a) + t * (static_cast<float>(b) - static_cast<float>(a)));
  };
  for (UIVertex& v : vertices) {
    // With no extent there is nothing to divide by, so all vertices take the colour at t = 0. For
    // x from 10 to 110 and an offset of 0.1, x = 60 gives 0.5 - 0.1 = 0.4, and x = 110 stops at
    // 0.9, short of the end colour.
    const float t = hi == lo ? 0.f : std::clamp((coord(v) - lo) / (hi - lo) - offset, 0.f, 1.f);
    v.color = {channel(from.r, to.r, t), channel(from.g, to.g, t), channel(from.b, to.b, t), channel(from.a, to.a, t)};
  }
}

}  // namespace game
