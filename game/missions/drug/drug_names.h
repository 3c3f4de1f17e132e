/*
 * Gives the case's code one shared spelling for the strings it compares and looks up. Combination
 * rules match pairs of these ids, and room code also passes some of them as names of sprites,
 * spots and objects. Changing a value therefore affects both uses and has to agree with the scene
 * and item data.
 */
#pragma once
// The Drug case's item ids and the names of the scene objects items are used on. Each constant's
// value is its name.
namespace game {

struct Drug {
  static constexpr const char* AC = "AC";
  static constexpr const char* AluminumFoil = "AluminumFoil";
  static constexpr const char* Batteries = "Batteries";
  static constexpr const char* Bird = "Bird";
  static constexpr const char* Brush = "Brush";
  // The blank cassette: the recorder check maps it to InsertCasetteEmpty.
  static constexpr const char* Casette = "Casette";
  static constexpr const char* CasetteBird = "CasetteBird";
  static constexpr const char* CasetteMusicElectronic = "CasetteMusicElectronic";
  static constexpr const char* CasetteMusicRegular = "CasetteMusicRegular";
  // The two cover ids name parts of the recorder that a cassette can be used on, and either one is
  // accepted. They are spelt Cassete, unlike the Casette ids above.
  static constexpr const char* CasseteCoverOff = "CasseteCoverOff";
  static constexpr const char* CasseteCoverOn = "CasseteCoverOn";
  static constexpr const char* Cocaine = "Cocaine";
  static constexpr const char* Cutter = "Cutter";
  static constexpr const char* ExtasisChill = "ExtasisChill";
  static constexpr const char* ExtasisDancer = "ExtasisDancer";
  static constexpr const char* Faucet = "Faucet";
  static constexpr const char* Floor = "Floor";
  static constexpr const char* Fridge = "Fridge";
  static constexpr const char* Janitor = "Janitor";
  static constexpr const char* Joint = "Joint";
  static constexpr const char* MosquitoNet = "MosquitoNet";
  static constexpr const char* Nylon = "Nylon";
  static constexpr const char* NylonTape = "NylonTape";
  static constexpr const char* Recorder = "Recorder";
  static constexpr const char* RemoteControl = "RemoteControl";
  static constexpr const char* RoomDoor = "RoomDoor";
  static constexpr const char* Screw = "Screw";
  static constexpr const char* Speakers = "Speakers";
  static constexpr const char* Student = "Student";
  static constexpr const char* Tape = "Tape";
  static constexpr const char* Towell = "Towell";
  // Both the carried item and the towel lying at the door use this id.
  static constexpr const char* TowellWet = "TowellWet";
  static constexpr const char* VacuumCleaner = "VacuumCleaner";
  static constexpr const char* Ventilation = "Ventilation";
  static constexpr const char* WaterHose = "WaterHose";
  static constexpr const char* Waters = "Waters";
  static constexpr const char* Window = "Window";
};

}  // namespace game
