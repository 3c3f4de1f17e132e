#pragma once
// State keys only the menus use (the shared ones are in game/state/prefs_keys.h).
namespace game::FlowKeys {

inline constexpr const char* RateMessageCant = "RateMessageCant";    // mission-scoped: rate checks run
inline constexpr const char* RateMessageClose = "RateMessageClose";  // mission-scoped: prompts declined
inline constexpr const char* RateMessageDone = "RateMessageDone";    // mission-scoped: never ask again

}  // namespace game::FlowKeys
