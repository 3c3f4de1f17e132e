/*
 * Rotates, blends and converts the small value types, including to and from JSON. Colours given as
 * JSON text are read by ParseHexColor and written by ToHex, so both share one format. Malformed
 * text makes the parser return false, which the JSON reader turns into an exception.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <numbers>

namespace eng {

Vec2 Rotate(Vec2 v, float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ParseHexColor(std::string_view text, Color& out) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  int d[8];
  // Stops at eight digits, the size of d; longer text is refused by the length check below.
  for (size_t i = 0; i < text.size() && i < 8; ++i) {
    d[i] = HexDigit(text[i]);
    if (d[i] < 0) return false;
  }
  if (text.size() == 3) {
    // One digit stands for two equal ones, n * 16 + n = n * 17: "8" gives 136 / 255.
    out = {d[0] * 17 / 255.f, d[1] * 17 / 255.f, d[2] * 17 / 255.f, 1.f};
    return true;
  }
  if (text.size() != 6 && text.size() != 8) return false;
  auto byte = [&](int i) { return (d[i] * 16 + d[i + 1]) / 255.f; };
  out = {byte(0), byte(2), byte(4), text.size() == 8 ? byte(6) : 1.f};
  return true;
}

std::string ToHex(Color c) {
  // Clamping first holds each channel to two digits, so the text always fits buf; 0.5 gives 127.5,
  // rounded to 128 and written "80".
  auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", b(c.r), b(c.g), b(c.b), b(c.a));
  return buf;
}

void from_json(const nlohmann::json& j, Vec2& v) {
  if (j.is_array()) {
    // An array with fewer than two items throws here, while an object may leave out either key.
    v.x = j.at(0).get<float>();
    v.y = j.at(1).get<float>();
  } else {
    v.x = j.value("x", 0.f);
    v.y = j.value("y", 0.f);
  }
}

void to_json(nlohmann::json& j, const Vec2& v) { j = nlohmann::json::array({v.x, v.y}); }

void from_json(const nlohmann::json& j, Color& c) {
  if (j.is_string()) {
    if (!ParseHexColor(j.get<std::string>(), c)) {
      throw nlohmann::json::other_error::create(501, "bad colour \"" + j.get<std::string>() + "\"", &j);
    }
    return;
  }
  c.r = j.at(0).get<float>();
  c.g = j.at(1).get<float>();
  c.b = j.at(2).get<float>();
  c.a = j.size() > 3 ? j.at(3).get<float>() : 1.f;
}

void to_json(nlohmann::json& j, const Color& c) { j = ToHex(c); }

}  // namespace eng
