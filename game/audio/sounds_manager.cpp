#include "game/audio/sounds_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/context/game_engine.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace game {

CASEWORK_COMPONENT(SoundsManager);

namespace {

SoundsManager* instance = nullptr;
bool quitting = false;

constexpr std::string_view kPrefab = "Prefabs/SoundsManager";
constexpr std::string_view kObjectName = "SoundsManager";
constexpr float kFadeOutSeconds = 3;

// A stored volume is outside input: keep it a number from 0 to 1.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 1.f; }

float StoredVolume(std::string_view key) {
  if (!Prefs::store()) return 1;  // no saved game bound (bare tools): full volume
  return Clamp01(Tools::GetPrefGlobalFloat(key, 1));
}

bool IsMainMenu(const eng::AudioSource& s) {
  return SoundsManager::ClipName(s.clip) == NameOf(MusicFx::MainMenu);
}

}  // namespace

// ---- The instance

SoundsManager* SoundsManager::Instance() {
  if (quitting) return nullptr;
  if (instance) return instance;
  if (!HasGameEngine()) return nullptr;
  eng::World& world = GameEngine().world();
  eng::GameObject* object = nullptr;
  if (world.resources() && world.resources()->Exists(kPrefab, ".json")) object = world.InstantiatePrefab(kPrefab);
  if (!object) object = &world.CreateObject(std::string(kObjectName));
  object->name = kObjectName;
  // A prefab without the component still gets one: Awake makes it the instance.
  if (!instance) object->AddComponent<SoundsManager>();
  assert(instance && "a new SoundsManager takes the instance in Awake");
  return instance;
}

void SoundsManager::Run() { Instance(); }

bool SoundsManager::applicationIsQuitting() { return quitting; }
void SoundsManager::SetApplicationQuitting(bool q) { quitting = q; }

void SoundsManager::Awake() {
  if (instance && instance != this) {
    // The first manager persists; a later one (say, one placed in a scene) goes at once.
    duplicate_ = true;
    world().Destroy(&gameObject());
    return;
  }
  instance = this;
  world().DontDestroyOnLoad(&gameObject());
  Preload();
}

// A manager made while the world is being torn down may be dropped without OnDestroy: the
// instance must never outlive it.
SoundsManager::~SoundsManager() {
  if (instance == this) instance = nullptr;
}

void SoundsManager::OnDestroy() {
  if (duplicate_ || instance != this) return;
  instance = nullptr;
  playing_.clear();
  // Objects destroyed while the game shuts down must not bring a new manager back.
  if (world().engine() && world().engine()->quitRequested()) quitting = true;
}

void SoundsManager::Preload() {
  eng::Audio* audio = eng::Audio::Current();
  const eng::Resources* resources = world().resources();
  std::string missing;
  auto load = [&](std::string_view folder, std::string_view name) {
    if (std::any_of(playlist_.begin(), playlist_.end(), [&](const auto& e) { return e.first == name; })) return;
    const std::string path = std::string(folder) + std::string(name);
    AudioClipPtr clip;
    // Checked first so that a clip not made yet is one line below, not an error per clip.
    if (audio && resources && resources->FindFile(path, {".ogg", ".wav"})) clip = audio->Load(path);
    if (!clip && audio) missing += (missing.empty() ? "" : ", ") + path;
    playlist_.emplace_back(std::string(name), std::move(clip));
  };
  for (std::string_view name : AllSoundFxNames()) {
    if (name != NameOf(SoundFx::None)) load(pathSounds, name);  // None is no sound at all
  }
  for (std::string_view name : AllMusicFxNames()) load(pathMusic, name);
  if (!audio) eng::log::Warning("SoundsManager: no audio system, every sound is silent");
  else if (!missing.empty()) eng::log::Info("SoundsManager: no clip yet for ", missing);
}

// ---- Sources

bool SoundsManager::Playing::Alive() const {
  auto o = object.lock();
  return o && !o->IsDestroyed();
}

void SoundsManager::Update() {
  if (duplicate_) return;
  const double dt = time().unscaledDeltaTime;
  for (Playing& p : playing_) {
    if (!p.Alive()) continue;
    eng::AudioSource& s = *p.source;
    if (s.isPaused()) continue;  // a paused sound keeps its source and its time
    p.lived += dt;
    if (!s.loop && !s.isPlaying() && p.lived >= p.minLife) DestroyRecord(p);
  }
  std::erase_if(playing_, [](const Playing& p) { return !p.Alive(); });
}

eng::AudioSource* SoundsManager::Play(const AudioClipPtr& clip, float volume, bool loop, std::string_view volumeKey,
                                      double startAt, double extraLife) {
  if (!clip || duplicate_) return nullptr;
  eng::GameObject& object = world().CreateObject(std::string(ClipName(clip->name())), &gameObject());
  auto& source = object.AddComponent<eng::AudioSource>();
  source.clip = clip->name();
  source.volume = Clamp01(StoredVolume(volumeKey) * volume);
  source.loop = loop;
  if (startAt > 0) source.SetTime(startAt);
  source.Play();
  playing_.push_back({object.Handle(), &source, std::max(kMinSourceSeconds, extraLife), 0});
  return &source;
}

std::vector<eng::AudioSource*> SoundsManager::Sources() const {
  std::vector<eng::AudioSource*> out;
  for (const Playing& p : playing_) {
    if (p.Alive()) out.push_back(p.source);
  }
  return out;
}

std::vector<eng::AudioSource*> SoundsManager::SourcesOf(std::string_view name) const {
  const std::string_view wanted = ClipName(name);
  std::vector<eng::AudioSource*> out;
  for (eng::AudioSource* s : Sources()) {
    if (ClipName(s->clip) == wanted) out.push_back(s);
  }
  return out;
}

void SoundsManager::DestroyRecord(Playing& record) {
  auto o = record.object.lock();
  if (!o || o->IsDestroyed()) return;
  record.source->Stop();  // silent now, not at the end of the frame
  world().Destroy(o.get());
}

void SoundsManager::DestroyWhere(const std::function<bool(const eng::AudioSource&)>& which) {
  for (Playing& p : playing_) {
    if (p.Alive() && which(*p.source)) DestroyRecord(p);
  }
  std::erase_if(playing_, [](const Playing& p) { return !p.Alive(); });
}

std::string_view SoundsManager::ClipName(std::string_view nameOrResource) {
  const size_t slash = nameOrResource.rfind('/');
  return slash == std::string_view::npos ? nameOrResource : nameOrResource.substr(slash + 1);
}

AudioClipPtr SoundsManager::GetClip(std::string_view name) const {
  for (const auto& [n, clip] : playlist_) {
    if (n == name) return clip;
  }
  return nullptr;
}

bool SoundsManager::IsAudioMusic(std::string_view name) {
  return MusicFxFromName(ClipName(name)).has_value();
}

bool SoundsManager::IsPlaying(std::string_view name) const { return !SourcesOf(name).empty(); }
bool SoundsManager::IsPlaying(SoundFx sound) const { return IsPlaying(NameOf(sound)); }
bool SoundsManager::IsPlaying(MusicFx music) const { return IsPlaying(NameOf(music)); }
bool SoundsManager::IsPlaying(const AudioClipPtr& clip) const {
  if (!clip) return false;
  const auto sources = Sources();
  return std::any_of(sources.begin(), sources.end(), [&](const eng::AudioSource* s) { return s->clip == clip->name(); });
}

bool SoundsManager::IsAudioPlaying(std::span<const std::string> names) const {
  for (eng::AudioSource* s : Sources()) {
    const std::string_view name = ClipName(s->clip);
    if (std::any_of(names.begin(), names.end(), [&](const std::string& n) { return ClipName(n) == name; })) {
      return s->isPlaying();
    }
  }
  return false;
}

eng::AudioSource* SoundsManager::FindAudioSource(std::string_view name) const {
  const auto sources = SourcesOf(name);
  return sources.empty() ? nullptr : sources.front();
}

void SoundsManager::DestroyAudioSource(std::string_view name) {
  const std::string wanted(ClipName(name));
  DestroyWhere([&](const eng::AudioSource& s) { return ClipName(s.clip) == wanted; });
}
void SoundsManager::DestroyAudioSource(SoundFx sound) { DestroyAudioSource(NameOf(sound)); }
void SoundsManager::DestroyAudioSource(MusicFx music) { DestroyAudioSource(NameOf(music)); }

void SoundsManager::DestroyAudioSources() {
  // The menu music runs on through the menu scenes; they pause and resume it themselves.
  DestroyWhere([](const eng::AudioSource& s) { return !IsMainMenu(s); });
}

void SoundsManager::DestroyAllVoiceOvers() {
  DestroyWhere([](const eng::AudioSource& s) { return ClipName(s.clip).find(PreVoiceName) != std::string_view::npos; });
}

void SoundsManager::PauseAllAudios() {
  for (eng::AudioSource* s : Sources()) s->Pause();
}

void SoundsManager::ResumeAllAudios() {
  for (eng::AudioSource* s : Sources()) {
    if (!IsMainMenu(*s)) s->UnPause();
  }
}

void SoundsManager::PauseAudio(std::string_view name) {
  for (eng::AudioSource* s : SourcesOf(name)) s->Pause();
}

void SoundsManager::SetAudioVolume(std::string_view name, float volume) {
  for (eng::AudioSource* s : SourcesOf(name)) s->volume = Clamp01(volume);
}

void SoundsManager::ResumeAudio(std::string_view name) {
  eng::AudioSource* s = FindAudioSource(name);
  if (s && !s->isPlaying()) s->UnPause();
}

namespace {

// Fades one source's volume; the tween dies with the source's object.
eng::TweenHandle FadeVolume(eng::TweenManager& tweens, eng::AudioSource& s, float to, float seconds) {
  eng::GameObject* object = &s.gameObject();
  tweens.KillTarget(object);  // a newer fade replaces an older one
  eng::AudioSource* source = &s;
  return tweens.Float(object, [source] { return source->volume; }, to, seconds,
                      [source](float v) { source->volume = Clamp01(v); });
}

}  // namespace

void SoundsManager::VolumeDownAndDestroyAudio(std::string_view name) {
  eng::AudioSource* s = FindAudioSource(name);
  if (!s) return;
  const std::string clipName(ClipName(name));
  FadeVolume(engine().tweens(), *s, 0, kFadeOutSeconds).OnComplete([this, clipName] { DestroyAudioSource(clipName); });
}

void SoundsManager::ChangeSmoothVolume(std::string_view name, float volume, float seconds) {
  eng::AudioSource* s = FindAudioSource(name);
  if (!s) return;
  FadeVolume(engine().tweens(), *s, Clamp01(StoredVolume(PrefsKeys::VolumeMusic) * volume), seconds);
}

void SoundsManager::SetAllMusicVolume(float volume) {
  for (eng::AudioSource* s : Sources()) {
    if (IsAudioMusic(s->clip)) s->volume = Clamp01(volume);
  }
}

void SoundsManager::SetAllFxVolume(float volume) {
  for (eng::AudioSource* s : Sources()) {
    if (!IsAudioMusic(s->clip)) s->volume = Clamp01(volume);
  }
}

void SoundsManager::Describe(eng::TypeBuilder<SoundsManager>& t) {
  t.Method("DestroyAudioSources", &SoundsManager::DestroyAudioSources)
      .Method("DestroyAllVoiceOvers", &SoundsManager::DestroyAllVoiceOvers)
      .Method("PauseAllAudios", &SoundsManager::PauseAllAudios)
      .Method("ResumeAllAudios", &SoundsManager::ResumeAllAudios);
}

}  // namespace game
