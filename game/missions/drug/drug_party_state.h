#pragma once
// The party flat's state as both of its rooms and the remote read it: which party it is, how
// hot the pill is, and the pill's death test.
namespace game::DrugParty {

enum class PartyState {
  Killed,   // the pill is dead
  Quiet,    // no music yet: the pill sits
  Excited,  // electronic music: the pill dances wildly
  Chill,    // chill-out music: the pill sways
};

// Decided by the flags in this order: killed, quiet, excited, else chill.
PartyState State();

int ACTemp();
// Heating, and above 26 degrees.
bool AcHot();
// The seated pill sweats: no water left in the house, or the air conditioner hot.
bool PillHot();

// The pill dies when it is excited, the briefcase has the bottles, the hose is cut and the air
// conditioner heats above 26: then "ExtasisKilled" is set with its step. True when it is dead.
bool CheckExtasisKilled();

}  // namespace game::DrugParty
