/*
 * Runs the close-up of the cassette recorder: swapping cassettes with the briefcase, the lid, the
 * buttons and the turning reels. Which cassette is inside, and whether the lid is open, lives in
 * the saved flags and not in members, so CurrentKind and CoverIsOff read them afresh and ReadState
 * can rebuild the picture from them. Inserting always goes through PickupCasette first, which
 * empties the compartment or leaves its cassette in place. Stop, pause and play pass CanRun before
 * they touch a sound. The member playingChillFromhere marks the chill-out music as this panel's,
 * since the same loop may belong to a room.
 */
#include "game/missions/drug/recorder_modal.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/audio/sounds_manager.h"
#include "game/missions/drug/drug_case.h"
#include "game/missions/drug/drug_names.h"
#include "game/missions/drug/drug_room_tools.h"
#include "game/missions/drug/prefs_keys_drug.h"
#include "game/scene/room_links.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

// Both lookups below walk this list, so a kind left out of it would never be found, neither as an
// item nor as the cassette inside.
constexpr RecorderModal::Kind kKinds[] = {RecorderModal::Kind::Blank, RecorderModal::Kind::Birds,
                                          RecorderModal::Kind::Chill, RecorderModal::Kind::Electronic};

bool Flag(const char* key) { return Tools::GetPrefBool(key); }
void SetFlag(const char* key, bool value) { Tools::SetPrefBool(key, value); }
bool CoverIsOff() { return Flag(PrefsKeysDrug::CoverOff); }

void Sound(SoundFx sound) { DrugRoomTools::Sound(sound); }

// The source of the clip is there and not paused.
bool Sounding(std::string_view clip) {
  // Stricter than DrugRoomTools::Playing, which also counts a paused source. Play and pause need
  // the difference: a paused clip must be resumed, and must not be paused twice.
  SoundsManager* sounds = SoundsManager::Instance();
  eng::AudioSource* s = sounds ? sounds->FindAudioSource(clip) : nullptr;
  return s && s->isPlaying();
}

}  // namespace

// The flag is the only record that this cassette is in the recorder: Insert sets it and
// PickupCasette clears it. The return after the switch serves only a value outside the enum.
const char* RecorderModal::FlagOf(Kind kind) {
  switch (kind) {
    case Kind::Blank: return PrefsKeysDrug::CasetteBlankOn;
    case Kind::Birds: return PrefsKeysDrug::CasetteBirdsOn;
    case Kind::Chill: return PrefsKeysDrug::CasetteMusicChillOn;
    case Kind::Electronic: return PrefsKeysDrug::CasetteMusicElectronicOn;
  }
  return PrefsKeysDrug::CasetteBlankOn;
}

const char* RecorderModal::ItemOf(Kind kind) {
  switch (kind) {
    case Kind::Blank: return Drug::Casette;
    case Kind::Birds: return Drug::CasetteBird;
    case Kind::Chill: return Drug::CasetteMusicRegular;
    case Kind::Electronic: return Drug::CasetteMusicElectronic;
  }
  return Drug::Casette;
}

// On false, kind is left unwritten, so callers must test the result before they use it.
bool RecorderModal::KindOfItem(std::string_view item, Kind& kind) {
  for (Kind k : kKinds) {
    if (item == ItemOf(k)) {
      kind = k;
      return true;
    }
  }
  return false;
}

// The first set flag in list order wins: were Blank and Chill both set, the answer would be Blank.
// On false, kind is not written.
bool RecorderModal::CurrentKind(Kind& kind) {
  for (Kind k : kKinds) {
    if (Flag(FlagOf(k))) {
      kind = k;
      return true;
    }
  }
  return false;
}

// Blank and birdsong share one picture, so a blank that has become a birdsong cassette looks the
// same in the compartment.
eng::GameObject* RecorderModal::ImageOf(Kind kind) const {
  switch (kind) {
    case Kind::Blank:
    case Kind::Birds: return casette1;
    case Kind::Chill: return casette2;
    case Kind::Electronic: return casette3;
  }
  return casette1;
}

// ---- building and showing

void RecorderModal::Awake() {
  // The parts are looked up before the base Awake runs, so anything it sets off already finds the
  // pointers filled.
  gameObject().name = kName;
  wheel1 = Part(wheel1Object);
  wheel2 = Part(wheel2Object);
  coverOn = Part(coverOnObject);
  coverOff = Part(coverOffObject);
  casette = Part(casetteObject);
  casette1 = Part(casette1Object);
  casette2 = Part(casette2Object);
  casette3 = Part(casette3Object);
  casette4 = Part(casette4Object);
  buttonRecord = Part(buttonRecordObject);
  buttonPlay = Part(buttonPlayObject);
  buttonPause = Part(buttonPauseObject);
  buttonStop = Part(buttonStopObject);
  buttonFF = Part(buttonFFObject);
  buttonRW = Part(buttonRWObject);
  DrugPanel::Awake();
}

void RecorderModal::ReadState() {
  // Only the record button can come back pressed, because its state is kept in a flag; the others
  // are drawn released.
  SetButtonSprite(buttonRecord, Flag(PrefsKeysDrug::RecordButtonOn) ? recordOn : recordOff);
  SetButtonSprite(buttonPlay, playOff);
  SetButtonSprite(buttonPause, pauseOff);
  SetButtonSprite(buttonStop, stopOff);
  SetButtonSprite(buttonFF, ffOff);
  SetButtonSprite(buttonRW, rwOff);
  // Everything is hidden first, then the one cassette inside is shown. Both the holder and the
  // picture must be made visible, as the pictures are children of the holder by their paths.
  for (eng::GameObject* image : {casette1, casette2, casette3, casette4, casette}) SetVisible(image, false);
  Kind kind;
  if (CurrentKind(kind)) {
    SetVisible(casette, true);
    SetVisible(ImageOf(kind), true);
  }
  ShowCover(CoverIsOff());
}

void RecorderModal::Show(std::string_view item) {
  PuzzlePanel::Show();
  Kind kind;
  // An item that is no cassette still opens the panel, with the recorder left as it was.
  if (!KindOfItem(item, kind)) return;
  ShowCover(true);
  Sound(SoundFx::OpenCasette);
  // The lid flag must be set before Insert, which refuses while the lid is closed.
  SetFlag(PrefsKeysDrug::CoverOff, true);
  Insert(kind);
}

void RecorderModal::ShowCover(bool open) {
  SetVisible(coverOff, open);
  SetVisible(coverOn, !open);
}

void RecorderModal::Update() {
  DrugPanel::Update();
  if (!rotateWheels) return;
  // Scaling by the frame time keeps the speed the same at any frame rate: at 100 degrees a second,
  // a frame of 0.02 s turns each reel by 2 degrees.
  const float turn = rotationSpeed * static_cast<float>(time().deltaTime);
  for (eng::GameObject* wheel : {wheel1, wheel2}) {
    if (wheel) wheel->transform.rotation += turn;
  }
}

// ---- cassettes in and out

void RecorderModal::PickupCasette() {
  if (!CoverIsOff()) {
    Refuse("cover.is.on");
    return;
  }
  SetVisible(casette, false);
  Kind kind;
  // An empty compartment ends here without a refusal, which lets Insert call this whether or not a
  // cassette is inside.
  if (!CurrentKind(kind)) return;
  // The cassette stops with its sound as it comes out.
  StopCassetteSound();
  rotateWheels = false;
  // Out only into a briefcase with room: otherwise it stays in, still shown.
  if (!RoomLinks::AddItem(ItemOf(kind), true, true)) {
    SetVisible(casette, true);
    return;
  }
  // Cleared only after the briefcase has taken the item, so a full briefcase cannot lose the
  // cassette. StopCassetteSound also needs this flag still set to know which sound to stop.
  SetFlag(FlagOf(kind), false);
  SetVisible(ImageOf(kind), false);
}

// Swaps through the briefcase. With chill-out inside and birdsong coming in, the birdsong item is
// removed, the chill-out item takes the freed slot, and only then is the birdsong flag set.
void RecorderModal::Insert(Kind kind) {
  if (!CoverIsOff()) {
    Refuse("cover.is.on");
    return;
  }
  if (kind == Kind::Blank) Tools::AddProgressPref(PrefsKeysDrug::CasetteBlankOn);
  // The new cassette leaves the briefcase first, so the one coming out always has its slot.
  RoomLinks::RemoveItem(ItemOf(kind));
  PickupCasette();
  Kind left;
  // PickupCasette returns nothing, so its success is read from the flags: a kind still found means
  // the old cassette stayed in.
  if (CurrentKind(left)) {
    // The one inside could not come out: the new one goes back.
    RoomLinks::AddItem(ItemOf(kind), true, false, false, false);
    return;
  }
  Sound(SoundFx::InsertCasette);
  SetVisible(ImageOf(kind), true);
  SetVisible(casette, true);
  Tools::SaveScope save;
  for (Kind k : kKinds) {
    if (k != kind && kind != Kind::Chill) SetFlag(FlagOf(k), false);
  }
  SetFlag(FlagOf(kind), true);
  // Putting in the chill-out cassette makes its music this panel's to stop, even before play is
  // pressed.
  if (kind == Kind::Chill) playingChillFromhere = true;
}

// ---- buttons

void RecorderModal::ClickCover() {
  const bool open = !CoverIsOff();
  SetFlag(PrefsKeysDrug::CoverOff, open);
  ShowCover(open);
  Sound(SoundFx::OpenCasette);
}

// This button never records; it only picks the refusal that fits. The wrong room is named first,
// then an open lid, then the cassette. The test of "in" comes before kind is read, because kind is
// unset when the recorder is empty.
void RecorderModal::ClickRecord() {
  Kind kind;
  const bool in = CurrentKind(kind);
  if (!InScene(DrugScenes::DrugCocaineOffice)) {
    Refuse("should.not.record.here");
  } else if (CoverIsOff()) {
    Refuse("cover.is.off");
  } else if (in && kind != Kind::Blank) {
    Refuse("casette.has.to.be.blank");
  } else if (in) {
    Refuse("use.recorder.on.birds.directly");
  } else {
    Refuse("no.casette.in.recorder");
  }
}

bool RecorderModal::CanRun() const {
  Kind kind;
  // The lid is checked before the cassette, so an open and empty recorder is refused for its lid.
  // Passing means a cassette is inside, on which ClickPause and ClickPlay rely.
  if (CoverIsOff()) {
    Refuse("cover.is.off");
    return false;
  }
  if (!CurrentKind(kind)) {
    Refuse("no.casette.in.recorder");
    return false;
  }
  return true;
}

void RecorderModal::StopCassetteSound() {
  Kind kind;
  if (!CurrentKind(kind)) return;
  // Chill-out music started by a room is left running. The blank and electronic cassettes have no
  // sound to stop here.
  if (kind == Kind::Chill && playingChillFromhere) DrugRoomTools::StopMusic(MusicFx::ChillMusic);
  if (kind == Kind::Birds) DrugRoomTools::StopSound(SoundFx::BirdSing);
}

void RecorderModal::ClickStop() {
  if (!CanRun()) return;
  StopCassetteSound();
  rotateWheels = false;
  DoClickEffect(buttonStop, stopOn, stopOff);
  // Stop also ends the recording state, so the flag and the button's picture are reset together.
  if (Flag(PrefsKeysDrug::RecordButtonOn)) {
    SetFlag(PrefsKeysDrug::RecordButtonOn, false);
    SetButtonSprite(buttonRecord, recordOff);
  }
}

void RecorderModal::ClickPause() {
  if (!CanRun()) return;
  rotateWheels = false;
  Kind kind;
  // The result needs no test: CanRun has just found a cassette, so kind is filled.
  CurrentKind(kind);
  SoundsManager* sounds = SoundsManager::Instance();
  if (sounds && kind == Kind::Chill && playingChillFromhere && Sounding(NameOf(MusicFx::ChillMusic))) {
    sounds->PauseMusic(MusicFx::ChillMusic);
  }
  if (sounds && kind == Kind::Birds && Sounding(NameOf(SoundFx::BirdSing))) sounds->PauseAudio(NameOf(SoundFx::BirdSing));
  DoClickEffect(buttonPause, pauseOn, pauseOff);
}

void RecorderModal::ClickPlay() {
  if (!CanRun()) return;
  // The reels turn for every cassette, though only chill-out and birdsong make a sound here.
  rotateWheels = true;
  Kind kind;
  CurrentKind(kind);
  SoundsManager* sounds = SoundsManager::Instance();
  // Nothing is started when the music is already heard, for instance from the party; it then stays
  // the room's unless this panel had claimed it.
  if (sounds && kind == Kind::Chill && !Sounding(NameOf(MusicFx::ChillMusic))) {
    sounds->PlayOrResumeMusic(MusicFx::ChillMusic);
    // Started here, it is stopped here too, or it would play on in every room.
    playingChillFromhere = true;
  }
  if (sounds && kind == Kind::Birds && !Sounding(NameOf(SoundFx::BirdSing))) {
    // Not sounding can mean paused or absent: a source that exists is resumed, otherwise a new one
    // is played.
    if (sounds->FindAudioSource(NameOf(SoundFx::BirdSing))) {
      sounds->ResumeAudio(NameOf(SoundFx::BirdSing));
    } else {
      sounds->PlaySound(SoundFx::BirdSing);
    }
  }
  DoClickEffect(buttonPlay, playOn, playOff);
}

void RecorderModal::ClickFF() {
  Refuse("button.broken");
  DoClickEffect(buttonFF, ffOn, ffOff);
}

void RecorderModal::ClickRW() {
  Refuse("button.broken");
  DoClickEffect(buttonRW, rwOn, rwOff);
}

void RecorderModal::SetButtonSprite(eng::GameObject* button, const std::string& sprite) {
  // A button without a sprite name in the scene data keeps its present picture.
  if (!button || sprite.empty()) return;
  if (auto* image = button->GetComponent<eng::Image>()) image->sprite = sprite;
}

void RecorderModal::DoClickEffect(eng::GameObject* button, const std::string& pressed, const std::string& released) {
  Sound(SoundFx::TapeClick1);
  SetButtonSprite(button, pressed);
  // The released sprite's name is captured by copy, because the callback runs 0.2 s later, after
  // this call has returned.
  After(kPressTime, [this, button, released] { SetButtonSprite(button, released); });
}

void RecorderModal::OnStopped() {
  // However the panel goes (its close, Escape, a hint request), what it played stops.
  if (playingChillFromhere) DrugRoomTools::StopMusic(MusicFx::ChillMusic);
  // Birdsong has no owner mark like the chill-out music, so it is stopped whoever started it.
  DrugRoomTools::StopSound(SoundFx::BirdSing);
  rotateWheels = false;
}

void RecorderModal::Describe(eng::TypeBuilder<RecorderModal>& t) {
  using M = RecorderModal;
  // The cast picks the Show without arguments, as this class also has one that takes an item.
  t.Method("Show", static_cast<void (PuzzlePanel::*)()>(&PuzzlePanel::Show));
  t.Method("Close", &M::ClosePanel);
  t.Field("recordOn", &M::recordOn)
      .Field("recordOff", &M::recordOff)
      .Field("playOn", &M::playOn)
      .Field("playOff", &M::playOff)
      .Field("pauseOn", &M::pauseOn)
      .Field("pauseOff", &M::pauseOff)
      .Field("stopOn", &M::stopOn)
      .Field("stopOff", &M::stopOff)
      .Field("ffOn", &M::ffOn)
      .Field("ffOff", &M::ffOff)
      .Field("rwOn", &M::rwOn)
      .Field("rwOff", &M::rwOff)
      .Field("rotationSpeed", &M::rotationSpeed)
      .Field("wheel1Object", &M::wheel1Object)
      .Field("wheel2Object", &M::wheel2Object)
      .Field("coverOnObject", &M::coverOnObject)
      .Field("coverOffObject", &M::coverOffObject)
      .Field("casetteObject", &M::casetteObject)
      .Field("casette1Object", &M::casette1Object)
      .Field("casette2Object", &M::casette2Object)
      .Field("casette3Object", &M::casette3Object)
      .Field("casette4Object", &M::casette4Object)
      .Field("buttonRecordObject", &M::buttonRecordObject)
      .Field("buttonPlayObject", &M::buttonPlayObject)
      .Field("buttonPauseObject", &M::buttonPauseObject)
      .Field("buttonStopObject", &M::buttonStopObject)
      .Field("buttonFFObject", &M::buttonFFObject)
      .Field("buttonRWObject", &M::buttonRWObject)
      .Method("PickupCasette", &M::PickupCasette)
      .Method("InsertCasetteEmpty", &M::InsertCasetteEmpty)
      .Method("InsertCasetteBirds", &M::InsertCasetteBirds)
      .Method("InsertCasetteChill", &M::InsertCasetteChill)
      .Method("InsertCasetteElectronic", &M::InsertCasetteElectronic)
      .Method("ClickCover", &M::ClickCover)
      .Method("ClickRecord", &M::ClickRecord)
      .Method("ClickStop", &M::ClickStop)
      .Method("ClickPause", &M::ClickPause)
      .Method("ClickPlay", &M::ClickPlay)
      .Method("ClickFF", &M::ClickFF)
      .Method("ClickRW", &M::ClickRW);
}

CASEWORK_COMPONENT(RecorderModal);

}  // namespace game
