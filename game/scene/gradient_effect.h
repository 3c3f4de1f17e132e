#pragma once
// A colour gradient over the vertices of a UI element: Horizontal runs from StartColor at the
// smallest x to EndColor at the largest; Vertical from EndColor at the smallest y to StartColor
// at the largest. Offset shifts where the gradient starts (t - Offset, clamped to 0..1).
//
// ModifyMesh is the mesh modifier: the element hands its vertices (a triangle list) over when
// it rebuilds them; nothing changes while the component is not active and enabled.
//
//   {"type": "GradientEffect", "GradientType": "Horizontal", "Offset": 0.1,
//    "StartColor": "#ffffffff", "EndColor": [0, 0, 0, 255]}
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/render/graphic.h"

namespace game {

// An 8-bit colour.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color32&) const = default;
};
// Scene data: "#rrggbb" / "#rrggbbaa", or [r, g, b, a] in 0..255.
void from_json(const nlohmann::json& j, Color32& c);
void to_json(nlohmann::json& j, const Color32& c);

struct UIVertex {
  eng::Vec2 position;
  Color32 color;
};

class GradientEffect : public eng::Component, public eng::IQuadColorModifier {
 public:
  enum class Type { Vertical = 0, Horizontal = 1 };

  Type GradientType = Type::Vertical;
  float Offset = 0;
  Color32 StartColor{255, 255, 255, 255};
  Color32 EndColor{0, 0, 0, 255};

  // The element's vertices, rebuilt with the gradient (only while active and enabled).
  void ModifyMesh(std::vector<UIVertex>& vertices) const;
  // What the image draws: its quad's corners through ModifyMesh.
  void ModifyQuadColors(const eng::Vec2 corners[4], eng::Color colors[4]) override;
  // The gradient over a vertex list; an empty list stays empty.
  static void ApplyGradient(std::vector<UIVertex>& vertices, Type type, float offset, Color32 start, Color32 end);

  static void Describe(eng::TypeBuilder<GradientEffect>& t) {
    t.Field("GradientType", &GradientEffect::GradientType)
        .Field("Offset", &GradientEffect::Offset)
        .Field("StartColor", &GradientEffect::StartColor)
        .Field("EndColor", &GradientEffect::EndColor);
  }
};

// Scene data: 0 / 1 or "Vertical" / "Horizontal".
void from_json(const nlohmann::json& j, GradientEffect::Type& t);
void to_json(nlohmann::json& j, const GradientEffect::Type& t);

}  // namespace game
