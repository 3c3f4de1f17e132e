#pragma once
// Pictures of an atlas by name. An atlas is a folder of sprites named by file:
// "Sprites/Items/HarborItems/Lantern" is the picture "Lantern" of the atlas "Sprites/Items/HarborItems".
// Each answer is the sprite's resource name, or "" when the atlas has no such picture.
#include <string>
#include <string_view>

namespace game {

class SpriteHelper {
 public:
  // In "Sprites/Items/" + current mission + atlasName, e.g. ("Items", "Lantern") in a case
  // "Harbor": "Sprites/Items/HarborItems/Lantern".
  static std::string GetSpriteInAtlas(std::string_view atlasName, std::string_view spriteName);
  // In "Sprites/Common/" + atlasName.
  static std::string GetGenericSpriteInAtlas(std::string_view atlasName, std::string_view spriteName);
  // In the atlas at this resource path.
  static std::string GetSpriteInAtlasFullURL(std::string_view atlas, std::string_view spriteName);
};

}  // namespace game
