#pragma once
// Small value types shared by every engine module.
#include <cmath>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace eng {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Rotates by degrees, counter-clockwise (y up).
Vec2 Rotate(Vec2 v, float degrees);

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};
Color Lerp(Color a, Color b, float t);

// "#rgb", "#rrggbb" or "#rrggbbaa" (leading '#' optional). False when malformed.
bool ParseHexColor(std::string_view text, Color& out);
std::string ToHex(Color c);

// An axis-aligned rectangle: min corner and size.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// Scene data: [x, y] or {"x":..,"y":..}; colours as hex text or [r, g, b, a] in 0..1.
void from_json(const nlohmann::json& j, Vec2& v);
void to_json(nlohmann::json& j, const Vec2& v);
void from_json(const nlohmann::json& j, Color& c);
void to_json(nlohmann::json& j, const Color& c);

}  // namespace eng
