#include "game/scene/sprite_helper.h"

#include "engine/core/resources.h"
#include "engine/runtime/engine.h"
#include "game/context/game_engine.h"
#include "game/state/tools_state.h"

namespace game {

std::string SpriteHelper::GetSpriteInAtlas(std::string_view atlasName, std::string_view spriteName) {
  return GetSpriteInAtlasFullURL("Sprites/Items/" + Tools::GetCurrentMission() + std::string(atlasName), spriteName);
}

std::string SpriteHelper::GetGenericSpriteInAtlas(std::string_view atlasName, std::string_view spriteName) {
  return GetSpriteInAtlasFullURL("Sprites/Common/" + std::string(atlasName), spriteName);
}

std::string SpriteHelper::GetSpriteInAtlasFullURL(std::string_view atlas, std::string_view spriteName) {
  // A picture is one file of the folder: a name with a path in it is no picture of the atlas.
  if (atlas.empty() || spriteName.empty() || spriteName.find('/') != std::string_view::npos) return {};
  std::string name = std::string(atlas) + "/" + std::string(spriteName);
  if (!eng::Resources::IsSafeName(name)) return {};
  if (!GameEngine().resources().FindFile(name, {".svg", ".png"})) return {};
  return name;
}

}  // namespace game
