/*
 * Plays narrated pictures one after another, either the intro or the ending, and then moves on to
 * the next scene. Start reads which of the two is due and starts its routine, which fades each
 * picture in, waits for its narration and fades it out. The last fade or a tap on the way leads to
 * StartMission, which stops routines and tweens and loads the carousel or the credits; finished_
 * lets it act only once. BackToScene is a separate way out that leaves the stored keys alone.
 */
#include "game/flow/sequence_manager.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/sounds_manager.h"
#include "game/flow/flow_links.h"
#include "game/hud/hud.h"
#include "game/hud/ui_alpha.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {

CASEWORK_COMPONENT(SequenceManager);

void SequenceManager::Describe(eng::TypeBuilder<SequenceManager>& t) {
  t.Method("Click", &SequenceManager::Click)
      .Method("StartMission", &SequenceManager::StartMission)
      .Method("EndCallback", &SequenceManager::EndCallback);
}

void SequenceManager::Awake() {
  eng::World& w = world();
  for (size_t i = 0; i < intro.size(); ++i) {
    intro[i] = w.Find("intro" + std::to_string(i));
    texts[i] = w.Find("text" + std::to_string(i));
  }
  for (size_t i = 0; i < end.size(); ++i) {
    end[i] = w.Find("end" + std::to_string(i));
    textEnd[i] = w.Find("textEnd" + std::to_string(i));
  }
  next = w.Find("Next");
  imageFader = w.Find("ImageFader");
  // Hidden from the start because Click tells the first tap from the second by whether this button
  // is active.
  if (next) next->SetActive(false);
}

void SequenceManager::Start() {
  HUD::DestroyIfExists();
  SoundsManager* sounds = SoundsManager::Instance();
  if (sounds) sounds->DestroyAudioSource(MusicFx::MainMenu);
  // Kept in the member because the key is cleared below while StartMission still has to know. The
  // key serves one showing; left set, it would turn the next intro into the ending.
  ending = Tools::GetPrefGlobalBool(PrefsKeys::Ending, false);
  // A stored volume of 0.5 gives 0.8 * 0.5 = 0.4; a missing one counts as 1.
  const float music = kMusicVolume * Tools::GetPrefGlobalFloat(PrefsKeys::VolumeMusic, 1);
  if (imageFader) imageFader->SetActive(false);
  if (ending) {
    if (sounds) sounds->PlayMusic(MusicFx::Ending_Theme, music, false);
    Tools::SetPrefGlobalBool(PrefsKeys::Ending, false);
    showImagesEndRoutine = StartRoutine(ShowImagesEnd());
  } else {
    if (sounds) sounds->PlayMusic(MusicFx::Progress_2, music, false);
    showImagesRoutine = StartRoutine(ShowImages());
  }
}

void SequenceManager::Fade(eng::GameObject* picture, eng::GameObject* text, float to, std::function<void()> done) {
  eng::TweenManager& tweens = engine().tweens();
  // A picture with a group (one with moving rain in it) fades with everything on it.
  if (picture) ui::FadeGroup(tweens, picture, to, kFade);
  if (text) {
    eng::TweenHandle h = ui::FadeAlpha(tweens, text, to, kFade);
    if (done) h.OnComplete(std::move(done));
  } else if (done) {
    // With no text there is no fade to wait for. Were done dropped here, the last picture would
    // never lead to StartMission.
    done();
  }
}

float SequenceManager::Narrate(MusicFx clip) {
  SoundsManager* sounds = SoundsManager::Instance();
  if (!sounds) return 0;
  AudioClipPtr played = sounds->PlayVoice(clip);
  // The routines wait for this length. A clip that does not play gives 0, and its picture then
  // stays only for the two fades.
  return played ? static_cast<float>(played->length()) : 0.f;
}

eng::Routine SequenceManager::ShowImages() {
  // One clip for each picture, looked up by the picture's index, so the list must be as long as
  // intro.
  constexpr MusicFx narration[] = {MusicFx::Sequence1_1, MusicFx::Sequence1_2, MusicFx::Sequence1_3, MusicFx::Sequence1_4};
  for (size_t i = 0; i < intro.size(); ++i) {
    // All pictures are cleared before the first fade; otherwise the later ones could be seen from
    // the start.
    ui::SetGroupAlpha(intro[i], 0);
    ui::SetAlpha(texts[i], 0);
  }
  for (size_t i = 0; i < intro.size(); ++i) {
    Fade(intro[i], texts[i], 1);
    co_await eng::WaitSeconds(kFade);
    // With a narration of 5 seconds a picture takes 2 seconds in, 5 standing and 2 out, 9 in all.
    co_await eng::WaitSeconds(Narrate(narration[i]));
    if (i + 1 == intro.size()) {
      // This fade is not waited for: the routine ends here and the end of the fade goes on to
      // StartMission.
      Fade(intro[i], texts[i], 0, [this] { StartMission(); });
      co_return;
    }
    Fade(intro[i], texts[i], 0);
    co_await eng::WaitSeconds(kFade);
  }
}

eng::Routine SequenceManager::ShowImagesEnd() {
  // The same course as ShowImages, and this list must likewise be as long as end.
  constexpr MusicFx narration[] = {MusicFx::Ending_1, MusicFx::Ending_2};
  for (size_t i = 0; i < end.size(); ++i) {
    ui::SetGroupAlpha(end[i], 0);
    ui::SetAlpha(textEnd[i], 0);
  }
  for (size_t i = 0; i < end.size(); ++i) {
    Fade(end[i], textEnd[i], 1);
    co_await eng::WaitSeconds(kFade);
    co_await eng::WaitSeconds(Narrate(narration[i]));
    if (i + 1 == end.size()) {
      Fade(end[i], textEnd[i], 0, [this] { StartMission(); });
      co_return;
    }
    Fade(end[i], textEnd[i], 0);
    co_await eng::WaitSeconds(kFade);
  }
}

void SequenceManager::Click() {
  if (finished_) return;
  // If the scene has no skip button, the first tap already skips.
  if (next && !next->activeSelf()) {
    next->SetActive(true);
    return;
  }
  // The narration stops at once; the menu music is left alone.
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSources();
  StartMission();
}

void SequenceManager::StartMission() {
  // A tap during the last fade and the end of that fade can both lead here; without this the next
  // scene would be loaded twice.
  if (finished_) return;
  finished_ = true;
  // A routine left waiting could start the next narration, and a fade left running could still
  // change the pictures on the way out.
  StopAllRoutines();
  engine().tweens().KillAll();
  if (next) next->SetActive(false);
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(MusicFx::Progress_2);
  if (ending) {
    Tools::SetPrefGlobalBool(PrefsKeys::ComeFromStory, true);
    FlowLinks::LoadNow("Credits");
  } else {
    // The menu reads this key and, once it is false, no longer hides Continue and Missions.
    Tools::SetPrefGlobalBool(PrefsKeys::OpenGameFirstTime, false);
    FlowLinks::LoadNow("Carrousel");
  }
}

void SequenceManager::BackToScene(std::string_view scene) {
  StopAllRoutines();
  if (SoundsManager* sounds = SoundsManager::Instance()) {
    // These are the clips the two sequences play. One added to a narration list has to be added
    // here too, or it would not be stopped on this way out.
    for (MusicFx m : {MusicFx::Progress_2, MusicFx::Sequence1_1, MusicFx::Sequence1_2, MusicFx::Sequence1_3,
                      MusicFx::Sequence1_4, MusicFx::Ending_1, MusicFx::Ending_2, MusicFx::Ending_Theme}) {
      sounds->DestroyAudioSource(m);
    }
  }
  FlowLinks::LoadNow(scene);
}

// Fades still running work on pictures of this scene, and the last one calls back into this
// component, so they must not outlive it.
void SequenceManager::OnDestroy() {
  // The sound manager may already be gone when the whole world ends: the music is stopped on
  // the way out (StartMission, BackToScene) instead.
  if (world().engine()) engine().tweens().KillAll();
}

}  // namespace game
