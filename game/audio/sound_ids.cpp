#include "game/audio/sound_ids.h"

#include <algorithm>

namespace game {
namespace {

// Same order as the enumerations: the index is the value.
constexpr std::array<std::string_view, kSoundFxCount> kSoundFxNames = {
    "None", "ButtonClick", "BriefcaseClose", "BriefcaseOpen", "MouseOver", "PickedItem", "Footsteps",
    "FootstepsMetal", "FootstepsSnow", "WoodDoorOpen", "WoodDoorClose", "Textile1", "Textile2", "Textile3",
    "DrawerOpen", "DrawerClose", "Wood", "ButtonSwitch1", "ButtonSwitch2", "MetalMechanism3", "MetalMechanism1",
    "MetalMechanism2", "BoxCheck2", "PlasticOpen", "Splash", "WaterDrip", "WaterEnd", "Whoosh", "Whoosh2",
    "Whoosh3", "KeyDown", "KeyUp", "AccessError", "AccessOk", "DoorMetalClose", "DoorMetalOpen", "ToolClip",
    "FootstepGravel", "Lighter", "Digging1", "GlassTouch", "TapeClick1", "Flame", "PadlockOpen", "WoodGentle",
    "AirIn", "PadlockMove", "DoorCabinetClose", "DoorCabinetOpen", "FoldingOpen", "FoldingClose", "Thunder",
    "RadioStatic", "Donkey", "Bell", "Knock", "Ding2", "SirenAmbulance", "Vomit", "Chew", "SafeWheelSpin",
    "Chalk", "Picking", "Cork", "Deflating", "LampOn", "LampOff", "Roar", "BirdSing", "ACButton", "OpenCasette",
    "InsertCasette", "VacuumCleaner", "PigeonFly", "TomatoSouce", "MachineGunShot", "Mortar", "Bomb", "Plane",
    "Sewing", "MetalWheel", "Electricity", "EvilLaugh", "ManPain", "Machine", "VacuumBroken", "Plunger",
    "WomanScreamSoft", "SmallDogBark", "Cat", "MachineIntro", "InterviewBkg1", "InterviewBkg2", "Raven",
    "WaterStart", "SaloonDoor", "DrawerForced", "ShortCircuit", "ThermalSwitchOff", "ThermalSwitchOn",
};

constexpr std::array<std::string_view, kMusicFxCount> kMusicFxNames = {
    "MainMenu",    "FanLoop",     "ElectronicMusic", "ChillMusic", "Sequence1_1", "Sequence1_2",
    "Sequence1_3", "Sequence1_4", "Progress_2",      "Ending_2",   "Ending_1",    "Ending_Theme",
};

static_assert(static_cast<std::size_t>(SoundFx::ThermalSwitchOn) + 1 == kSoundFxCount);
static_assert(static_cast<std::size_t>(MusicFx::Ending_Theme) + 1 == kMusicFxCount);

template <class Id, std::size_t N>
std::optional<Id> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
  auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) return std::nullopt;
  return static_cast<Id>(it - names.begin());
}

}  // namespace

const std::array<std::string_view, kSoundFxCount>& AllSoundFxNames() { return kSoundFxNames; }
const std::array<std::string_view, kMusicFxCount>& AllMusicFxNames() { return kMusicFxNames; }

std::string_view NameOf(SoundFx id) { return kSoundFxNames.at(static_cast<std::size_t>(id)); }
std::string_view NameOf(MusicFx id) { return kMusicFxNames.at(static_cast<std::size_t>(id)); }

std::optional<SoundFx> SoundFxFromName(std::string_view name) { return FromName<SoundFx>(kSoundFxNames, name); }
std::optional<MusicFx> MusicFxFromName(std::string_view name) { return FromName<MusicFx>(kMusicFxNames, name); }

}  // namespace game
