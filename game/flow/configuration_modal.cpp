/*
 * Drives the settings panel and the controls panel that can take its place. Awake finds the rows
 * by object name and fills their captions from stored preferences; Start gives the sliders their
 * stored values before listening to them. After that a click handler stores the new value first
 * and then refreshes what shows it. avoidClose decides how the panel leaves or refreshes: when
 * set, it loads a scene; when clear, it destroys itself or rewrites its texts in place, because a
 * room still stands behind it. closed_ marks a panel already given to Destroy, while the static
 * Showing flags and General::ShowingModal tell other code that a panel is up.
 */
#include "game/flow/configuration_modal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/font_cache.h"
#include "engine/render/renderer.h"
#include "engine/runtime/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/audio/sounds_manager.h"
#include "game/flow/confirm_modal.h"
#include "game/flow/display_settings.h"
#include "game/flow/flow_links.h"
#include "game/flow/pause_modal.h"
#include "game/hud/hud.h"
#include "game/hud/named_objects.h"
#include "game/hud/ui_alpha.h"
#include "game/inventory/grid_item.h"
#include "game/localization/languages.h"
#include "game/localization/localization_manager.h"
#include "game/localization/string_tools.h"
#include "game/localization/text_components.h"
#include "game/state/general.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace game {

CASEWORK_COMPONENT(ConfigurationModal);

void ConfigurationModal::Describe(eng::TypeBuilder<ConfigurationModal>& t) {
  t.Field("avoidClose", &ConfigurationModal::avoidClose)
      .Method("Close", &ConfigurationModal::Close)
      .Method("GoBack", &ConfigurationModal::GoBack)
      .Method("OnClickBack", &ConfigurationModal::OnClickBack)
      .Method("OnClickBackSilence", &ConfigurationModal::OnClickBackSilence)
      .Method("OnClickPanel", &ConfigurationModal::OnClickPanel)
      .Method("BackToMenu", &ConfigurationModal::BackToMenu)
      .Method("OnClickCredits", &ConfigurationModal::OnClickCredits)
      .Method("OnClickControls", &ConfigurationModal::OnClickControls)
      .Method("OnClickLangLeft", &ConfigurationModal::OnClickLangLeft)
      .Method("OnClickLangRight", &ConfigurationModal::OnClickLangRight)
      .Method("UpdateLanguage", &ConfigurationModal::UpdateLanguage)
      .Method("OnDialogsChanged", &ConfigurationModal::OnDialogsChanged)
      .Method("OnTextSizeChanged", &ConfigurationModal::OnTextSizeChanged)
      .Method("OnToggleChanged", &ConfigurationModal::OnToggleChanged)
      .Method("DoubleClickChangeFullscreen", &ConfigurationModal::DoubleClickChangeFullscreen)
      .Method("OnClickResLeft", &ConfigurationModal::OnClickResLeft)
      .Method("OnClickResRight", &ConfigurationModal::OnClickResRight)
      .Method("UpdateResolutions", &ConfigurationModal::UpdateResolutions);
}

// The search starts at 1 because 0 is also the answer for a code that matches nothing: the first
// language and an unknown code both give 0.
int ConfigurationModal::IndexOfLanguage(std::string_view code) {
  for (int i = 1; i < kLanguageCount; ++i) {
    if (kLanguageCodes[static_cast<size_t>(i)] == code) return i;
  }
  return 0;
}

// Wrap keeps the lookup inside the table for whatever index comes in: -1 reads entry 9 and 10
// reads entry 0.
std::string ConfigurationModal::CodeOfIndex(int i) { return std::string(kLanguageCodes[static_cast<size_t>(Wrap(i))]); }

std::pair<int, int> ConfigurationModal::GetResolution(std::string_view text) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return {0, 0};
  int w = 0, h = 0;
  const auto a = std::from_chars(text.data(), text.data() + x, w);
  const auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  // Both numbers must use up their half of the text. In "1280x720" the first parse has to stop on
  // the x at position 4 and the second at the end, so "1280 x720" and "1280x720x2" are refused.
  // from_chars accepts a minus sign, hence the separate test for sizes of zero or less.
  if (a.ec != std::errc() || b.ec != std::errc() || a.ptr != text.data() + x || b.ptr != text.data() + text.size() || w <= 0 || h <= 0) {
    return {0, 0};
  }
  return {w, h};
}

void ConfigurationModal::Awake() {
  General::ShowingModal = true;
  eng::ParseHexColor(ConfirmModal::kHighlight, redcolor);
  gameObject().name = kName;
  eng::GameObject& root = gameObject();
  // Gives nullptr both when the object is missing and when it has no Slider; Start skips such
  // rows, so a copy of the panel may leave a slider out.
  auto slider = [&root](std::string_view name) -> eng::Slider* {
    eng::GameObject* o = root.FindDeep(name);
    return o ? o->GetComponent<eng::Slider>() : nullptr;
  };
  sliderMusic = slider("SliderMusic");
  sliderSfx = slider("SliderSfx");
  sliderVoices = slider("SliderVoices");
  language = FlowLinks::TextOf(&root, "Language");
  dialogs = FlowLinks::TextOf(&root, "Dialogs");
  textSize = FlowLinks::TextOf(&root, "TextSize");
  fullscreen = FlowLinks::TextOf(&root, "Fullscreen");
  resolution = FlowLinks::TextOf(&root, "Resolution");
  volumeVoicesContainer = root.FindDeep("VolumeVoicesContainer");
  languageContainer = root.FindDeep("LanguageContainer");
  dialogsContainer = root.FindDeep("DialogsContainer");
  resolutionContainer = root.FindDeep("ResolutionContainer");
  fullscreenContainer = root.FindDeep("FullscreenContainer");
  controlsButton = root.FindDeep("ControlsButton");
  backButton = root.FindDeep("BackButton");

  ShowDialogsMode();
  ShowTextSize();
  FlowLinks::HideLoading();
  // Used when no index is stored yet: the panel then starts on the language that is loaded now.
  const int fallback = IndexOfLanguage(LocalizationManager::currentLang());
  index = Tools::GetPrefGlobalInt(PrefsKeys::LanguageIndex, fallback);
  // The index goes straight into the languages array below, without Wrap, so it has to be within
  // 0..9 from here on. A stored 12 becomes 0, and ApplyLanguage writes that 0 back, so a rebuilt
  // scene reads a valid index and does not come through here again.
  if (index < 0 || index >= kLanguageCount) {
    eng::log::Warning("Stored language index ", index, " is out of range: back to English");
    index = 0;
    // Reloading the scene here would throw a player out of the room behind the in-game copy:
    // only the "Settings" scene itself is rebuilt.
    ApplyLanguage(avoidClose);
  }
  if (language) language->text = languages[static_cast<size_t>(index)];
  ShowFullScreen();
  // The desktop build offers full screen, the window sizes and the controls; a copy without
  // those rows simply lacks them.
  UpdateResolutions();
  // Only a copy without the voice volume row moves its back button to this fixed place.
  if (!volumeVoicesContainer && backButton) backButton->transform.position = {0, 28};
}

void ConfigurationModal::Start() {
  struct Row {
    eng::Slider* slider;
    const char* key;
    void (ConfigurationModal::*changed)(float);
  };
  // Ties each slider to its preference key and its handler, so a further volume needs one more
  // entry here.
  for (const Row& row : {Row{sliderMusic, PrefsKeys::VolumeMusic, &ConfigurationModal::SliderMusicChanged},
                         Row{sliderSfx, PrefsKeys::VolumeSfx, &ConfigurationModal::SliderSfxChanged},
                         Row{sliderVoices, PrefsKeys::VolumeVoices, &ConfigurationModal::SliderVoicesChanged}}) {
    if (!row.slider) continue;
    // The value is set silently and before the listener is added, so opening the panel neither
    // writes a preference nor touches the sound. A volume never stored starts at 1.
    row.slider->SetValueWithoutNotify(Tools::GetPrefGlobalFloat(row.key, 1));
    // The listener outlives this loop and its temporary rows, so it captures a copy of the member
    // pointer, not a reference to row.
    auto changed = row.changed;
    row.slider->AddListener([this, changed](float v) { (this->*changed)(v); });
  }
}

void ConfigurationModal::Update() {
  // A closed panel must not react to the back key a second time while its object is still being
  // updated.
  if (closed_) return;
  // F11 and Alt+Enter switch the display behind the panel's back: its row follows.
  if (fullscreen && shownFullScreen_ != DisplaySettings::FullScreen()) {
    ShowFullScreen();
    UpdateResolutions();
  }
  if (!FlowLinks::BackKeyReleased()) return;
  // The "Settings" copy and a panel without a HUD take the full way back: GoBack loads the menu
  // for the first and simply closes the second.
  if (avoidClose || !HUD::Existing()) {
    OnClickBack();
    return;
  }
  // In game the HUD's own back key reopens the pause panel this very frame: only close here.
  FlowLinks::PlayClick();
  Close();
}

// The "Settings" copy goes away with its scene and never gets through Close, so the flag is
// cleared here for it.
void ConfigurationModal::OnDestroy() { Showing = false; }

// ---------------------------------------------------------------- showing and leaving

void ConfigurationModal::Show(float /*speed*/, std::function<void()> pCloseCallback) {
  closeCallback = std::move(pCloseCallback);
  // Close is the counterpart that turns multi-touch on again.
  engine().input().SetMultiTouchEnabled(false);
  General::ShowingModal = true;
  ui::SetAlpha(gameObject().Child("Panel"), 0.5f);
  Showing = true;
}

// The empty callback leaves Close with nothing to call. Close does not touch the time scale
// either, so a path that returns to running play has to set it back to 1, as OnClickCredits does.
void ConfigurationModal::Show(float speed, bool pAvoidClose) {
  avoidClose = pAvoidClose;
  engine().SetTimeScale(0);
  Show(speed, std::function<void()>());
}

void ConfigurationModal::Close() {
  if (avoidClose || closed_) return;
  // Set before anything else, so that a callback which calls Close or GoBack again finds the panel
  // closed and returns.
  closed_ = true;
  world().Destroy(&gameObject());
  Showing = false;
  engine().input().SetMultiTouchEnabled(true);
  // Recomputed, not just cleared: if the pause panel is still there, a modal is still showing.
  General::ShowingModal = NamedObjects::Exists("PauseModal");
  // Runs last, when the flags are settled, so the callback may open another panel. It is read
  // after Destroy, so this order relies on the object not being freed at once.
  if (closeCallback) closeCallback();
}

void ConfigurationModal::GoBack() {
  if (closed_) return;
  General::ShowingModal = false;
  if (avoidClose) {
    FlowLinks::LoadNow("Menu");
    return;
  }
  // Close comes before ClickPause so that its reset of General::ShowingModal cannot overwrite what
  // the HUD's pause handling sets.
  Close();
  if (HUD* hud = HUD::Existing()) hud->ClickPause();
}

void ConfigurationModal::OnClickBack() {
  FlowLinks::PlayClick();
  GoBack();
}

void ConfigurationModal::OnClickBackSilence() { GoBack(); }

void ConfigurationModal::OnClickPanel() {
  // A click on the panel itself leaves it only in game; in the "Settings" scene it does nothing.
  if (!avoidClose) GoBack();
}

void ConfigurationModal::BackToMenu() {
  General::ShowingModal = false;
  FlowLinks::PlayClick();
  FlowLinks::LoadNow("Menu");
}

void ConfigurationModal::OnClickCredits() {
  FlowLinks::PlayClick();
  if (avoidClose) {
    FlowLinks::LoadNow("Credits");
    return;
  }
  // From a room: the room is left as the pause panel leaves it (its HUD would otherwise stay
  // over the credits), and the credits come back to it; every step is saved, so nothing is lost.
  General::CreditsFromRoom = true;
  // Closed by hand, not through Close, which would also run closeCallback. The clock that Show
  // stopped is started again before the room is left.
  closed_ = true;
  Showing = false;
  engine().SetTimeScale(1);
  world().Destroy(&gameObject());
  // The lambda captures nothing, so it can still run after this panel is gone.
  FlowLinks::LoadBehindOverlay("Credits", [] { PauseModal::CleanGameplay(); });
}

void ConfigurationModal::OnClickControls() {
  FlowLinks::PlayClick();
  // Kept in a local because it is needed after the panel has been given to Destroy. The steps
  // below repeat part of Close, which would refuse to act for the "Settings" copy.
  const bool inGame = !avoidClose;
  closed_ = true;
  Showing = false;
  world().Destroy(&gameObject());
  if (eng::GameObject* panel = NamedObjects::Instantiate(kControlsPrefab, ControlsUIModal::kName)) {
    if (auto* controls = panel->GetComponent<ControlsUIModal>()) {
      // Must be set before Show, which reads it to choose the panel's opacity.
      controls->gameplay = inGame;
      controls->Show(0, nullptr);
    }
  }
}

// ---------------------------------------------------------------- language and dialogue mode

void ConfigurationModal::OnClickLangLeft() { StepLanguage(-1); }
void ConfigurationModal::OnClickLangRight() { StepLanguage(+1); }

void ConfigurationModal::StepLanguage(int step) {
  FlowLinks::PlayClick();
  // Steps around the ends of the list: from 0 a step of -1 gives (-1 + 10) % 10 = 9, and from 9 a
  // step of +1 gives 0.
  index = Wrap(index + step);
  ApplyLanguage(true);
}

void ConfigurationModal::UpdateLanguage() { ApplyLanguage(true); }

// Stores the language, reloads the texts, then refreshes what is on screen. reloadScene matters
// only to the "Settings" copy; in a room the texts are always rewritten in place.
void ConfigurationModal::ApplyLanguage(bool reloadScene) {
  const std::string code = CodeOfIndex(index);
  {
    // Index and code describe the same choice and are written as one batch, which ends with this
    // block, before the texts are reloaded.
    Tools::SaveScope batch;
    Tools::SetPrefGlobalInt(PrefsKeys::LanguageIndex, index);
    Tools::SetPrefGlobalString(PrefsKeys::CurrentLanguage, code);
  }
  if (language) language->text = languages[static_cast<size_t>(index)];
  if (avoidClose) {
    LocalizationManager::ReloadLocalizedText();
  } else {
    // The room's conversations keep their script, now in the new language.
    LocalizationManager::ReloadLanguage();
  }
  // Comes after the reload because the fonts are chosen by the language the localization manager
  // then reports. Without a renderer there are no fonts to switch.
  if (eng::Renderer* r = engine().renderer()) r->fonts().SetLanguage(LocalizationManager::currentLang());
  if (avoidClose) {
    if (reloadScene) FlowLinks::LoadNow("Settings");
    return;
  }
  // In a room the player stays where they are: leaving for the "Settings" scene would strand
  // the room's HUD and stopped clock behind it.
  RelocalizeRoom();
}

void ConfigurationModal::RelocalizeRoom() {
  RelocalizeTexts(world());
  for (GridItem* slot : world().FindComponents<GridItem>(true)) slot->Relocalize();
  if (HUD* hud = HUD::Existing()) hud->CleanCornerText();
  // These rows depend on stored settings as well as on the language, so they are built again after
  // the general pass. The language row needs nothing: each name is written in its own language.
  ShowDialogsMode();
  ShowTextSize();
  ShowFullScreen();
}

void ConfigurationModal::ShowDialogsMode() {
  if (!dialogs) return;
  const bool frozen = Tools::GetPrefGlobalBool(PrefsKeys::FrozenDialogs, false);
  dialogs->text = StringTools::GetString(frozen ? "dialogs_manual" : "dialogs_automatic");
}

void ConfigurationModal::ShowTextSize() {
  if (!textSize) return;
  textSize->text = StringTools::GetString(Tools::GetPrefGlobalBool(PrefsKeys::LargeText, false) ? "text_size_large" : "text_size_normal");
}

void ConfigurationModal::ApplyTextSize() {
  // The scale is one static value shared by the texts, so this works with no panel open.
  eng::Text::textScale = Tools::GetPrefGlobalBool(PrefsKeys::LargeText, false) ? kLargeTextScale : 1.f;
}

void ConfigurationModal::OnTextSizeChanged() {
  FlowLinks::PlayClick();
  // Flips the stored value and keeps no copy in the panel. The two calls below read the preference
  // again, so the write has to come first.
  Tools::SetPrefGlobalBool(PrefsKeys::LargeText, !Tools::GetPrefGlobalBool(PrefsKeys::LargeText, false));
  ApplyTextSize();
  ShowTextSize();
}

void ConfigurationModal::OnDialogsChanged() {
  FlowLinks::PlayClick();
  Tools::SetPrefGlobalBool(PrefsKeys::FrozenDialogs, !Tools::GetPrefGlobalBool(PrefsKeys::FrozenDialogs, false));
  ShowDialogsMode();
}

// ---------------------------------------------------------------- volumes

namespace {
// Volumes move in steps of one percent: what a player can tell apart, and a tidy stored value.
float Step(float value) { return std::round(value * 100.f) / 100.f; }
}  // namespace

void ConfigurationModal::SliderMusicChanged(float value) {
  // The same rounded value is stored and played: 0.427 becomes round(42.7) / 100 = 0.43. Without a
  // SoundsManager it is only stored.
  value = Step(value);
  Tools::SetPrefGlobalFloat(PrefsKeys::VolumeMusic, value);
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->SetAllMusicVolume(value);
}

void ConfigurationModal::SliderSfxChanged(float value) {
  value = Step(value);
  Tools::SetPrefGlobalFloat(PrefsKeys::VolumeSfx, value);
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->SetAllFxVolume(value);
}

void ConfigurationModal::SliderVoicesChanged(float value) {
  // Applies to the next voice-over; the one playing keeps its volume.
  value = Step(value);
  Tools::SetPrefGlobalFloat(PrefsKeys::VolumeVoices, value);
}

// ---------------------------------------------------------------- desktop rows

void ConfigurationModal::ShowFullScreen() {
  // Remembered even without a row to show it; Update compares it with the real state to notice a
  // switch made elsewhere.
  shownFullScreen_ = DisplaySettings::FullScreen();
  if (fullscreen) fullscreen->text = StringTools::GetString(shownFullScreen_ ? "yes" : "no");
}

void ConfigurationModal::OnToggleChanged() {
  FlowLinks::PlayClick();
  DisplaySettings::SetFullScreen(!DisplaySettings::FullScreen());
  ShowFullScreen();
  // The size row shows the display's own size in full screen and the window's size otherwise, so
  // it changes with the mode.
  UpdateResolutions();
}

void ConfigurationModal::UpdateResolutions() {
  resolutionsStr = DisplaySettings::Resolutions();
  DEFAULT_RES = DisplaySettings::DesktopResolution();
  // Comes last because it searches the list and may show DEFAULT_RES, both refreshed just above.
  UpdateResIndex(DisplaySettings::CurrentResolution());
}

void ConfigurationModal::UpdateResIndex(std::string_view text) {
  // A size that is not in the list leaves the index at 0, so the next step starts from the first
  // entry, while the row still shows the real size.
  indexRes = 0;
  for (size_t i = 0; i < resolutionsStr.size(); ++i) {
    if (resolutionsStr[i] == text) indexRes = static_cast<int>(i);
  }
  if (resolution) resolution->text = DisplaySettings::FullScreen() ? DEFAULT_RES : std::string(text);
}

void ConfigurationModal::OnClickResLeft() { StepResolution(-1); }
void ConfigurationModal::OnClickResRight() { StepResolution(+1); }

void ConfigurationModal::StepResolution(int step) {
  FlowLinks::PlayClick();
  // Full screen always uses the display's own size.
  if (DisplaySettings::FullScreen() || resolutionsStr.empty()) return;
  const int n = static_cast<int>(resolutionsStr.size());
  // Walks around the list past the display's own size. With three sizes, the last being
  // DEFAULT_RES, a step of +1 from index 1 reaches 2, skips it and stops at 0. The limit of n
  // tries ends the loop even if no entry qualifies, and a single entry is taken as it is.
  for (int tries = 0; tries < n; ++tries) {
    indexRes = ((indexRes + step) % n + n) % n;
    if (resolutionsStr[static_cast<size_t>(indexRes)] != DEFAULT_RES || n == 1) break;
  }
  DisplaySettings::SetResolution(resolutionsStr[static_cast<size_t>(indexRes)]);
  // In a room the panel is brought up to date where it stands, as for a language change.
  if (avoidClose) {
    FlowLinks::LoadNow("Settings");
  } else {
    UpdateResolutions();
  }
}

// ---------------------------------------------------------------- ControlsUIModal

CASEWORK_COMPONENT(ControlsUIModal);

void ControlsUIModal::Describe(eng::TypeBuilder<ControlsUIModal>& t) {
  t.Field("gameplay", &ControlsUIModal::gameplay)
      .Method("ClickBack", &ControlsUIModal::ClickBack)
      .Method("Close", &ControlsUIModal::Close);
}

void ControlsUIModal::Awake() {
  eng::ParseHexColor(ConfirmModal::kHighlight, redcolor);
  gameObject().name = kName;
  panel = gameObject().Child("Panel");
}

void ControlsUIModal::Show(float /*speed*/, std::function<void()> pCloseCallback) {
  closeCallback = std::move(pCloseCallback);
  // Outside a room the panel's backing is made fully transparent; in a room it keeps the opacity
  // of its resource.
  if (!gameplay) ui::SetAlpha(panel, 0);
  General::ShowingModal = true;
  Showing = true;
}

void ControlsUIModal::ClickBack() {
  if (closed_) return;
  FlowLinks::PlayClick();
  // Opened from the "Settings" scene, the way back is to load that scene again, which replaces
  // this panel.
  if (!gameplay) {
    FlowLinks::LoadNow("Settings");
    return;
  }
  closed_ = true;
  Showing = false;
  world().Destroy(&gameObject());
  engine().SetTimeScale(0);
  if (HUD* hud = HUD::Existing()) hud->HideBackButton();
  // OnClickControls destroyed the settings panel, so a new one is built. Passing false makes it
  // the in-game copy, and its Show stops the clock.
  if (eng::GameObject* settings = NamedObjects::Instantiate("Prefabs/Common/SimpleConfigurationModal", ConfigurationModal::kName)) {
    if (auto* modal = settings->GetComponent<ConfigurationModal>()) modal->Show(0.f, false);
  }
}

void ControlsUIModal::Close() {
  if (closed_) return;
  closed_ = true;
  General::ShowingModal = false;
  Showing = false;
  world().Destroy(&gameObject());
}

void ControlsUIModal::Update() {
  if (!closed_ && FlowLinks::BackKeyReleased()) ClickBack();
}

}  // namespace game
