#pragma once
// What the front rooms share about items lying in a room: an item with a shadow fades the
// shadow only when the briefcase takes the item, so a refused pick-up leaves the room as it was.
#include <string_view>

namespace game::WarFront {

// The briefcase has no free slot.
bool BriefcaseFull();
// The shadow sprite named item + "Shadow" fades out unless the briefcase is full.
void FadeShadowOfPickedItem(std::string_view item);

}  // namespace game::WarFront
