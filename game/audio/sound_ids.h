#pragma once
// The game's sound ids. The name of an id is the name of its clip resource: effects under
// "Sfx/", music and narration under "Mfx/".
#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class SoundFx {
  None, ButtonClick, BriefcaseClose, BriefcaseOpen, MouseOver, PickedItem, Footsteps,
  FootstepsMetal, FootstepsSnow, WoodDoorOpen, WoodDoorClose, Textile1, Textile2, Textile3,
  DrawerOpen, DrawerClose, Wood, ButtonSwitch1, ButtonSwitch2, MetalMechanism3, MetalMechanism1,
  MetalMechanism2, BoxCheck2, PlasticOpen, Splash, WaterDrip, WaterEnd, Whoosh, Whoosh2, Whoosh3,
  KeyDown, KeyUp, AccessError, AccessOk, DoorMetalClose, DoorMetalOpen, ToolClip, FootstepGravel,
  Lighter, Digging1, GlassTouch, TapeClick1, Flame, PadlockOpen, WoodGentle, AirIn, PadlockMove,
  DoorCabinetClose, DoorCabinetOpen, FoldingOpen, FoldingClose, Thunder, RadioStatic, Donkey, Bell,
  Knock, Ding2, SirenAmbulance, Vomit, Chew, SafeWheelSpin, Chalk, Picking, Cork, Deflating, LampOn,
  LampOff, Roar, BirdSing, ACButton, OpenCasette, InsertCasette, VacuumCleaner, PigeonFly,
  TomatoSouce, MachineGunShot, Mortar, Bomb, Plane, Sewing, MetalWheel, Electricity, EvilLaugh,
  ManPain, Machine, VacuumBroken, Plunger, WomanScreamSoft, SmallDogBark, Cat, MachineIntro,
  InterviewBkg1, InterviewBkg2, Raven, WaterStart, SaloonDoor, DrawerForced, ShortCircuit,
  ThermalSwitchOff, ThermalSwitchOn,
};

enum class MusicFx {
  MainMenu, FanLoop, ElectronicMusic, ChillMusic,
  Sequence1_1, Sequence1_2, Sequence1_3, Sequence1_4,
  Progress_2, Ending_2, Ending_1, Ending_Theme,
};

inline constexpr std::size_t kSoundFxCount = 100;
inline constexpr std::size_t kMusicFxCount = 12;

// Every name in declaration order (index = enumeration value).
const std::array<std::string_view, kSoundFxCount>& AllSoundFxNames();
const std::array<std::string_view, kMusicFxCount>& AllMusicFxNames();

std::string_view NameOf(SoundFx id);
std::string_view NameOf(MusicFx id);
std::optional<SoundFx> SoundFxFromName(std::string_view name);
std::optional<MusicFx> MusicFxFromName(std::string_view name);

}  // namespace game
