/*
 * Runs a text script against the running game, line by line. RunFile reads the text, RunText
 * checks it and splits each line, and RunLine hands the words to a verb, which returns nothing on
 * success or a message that fails the script. Verbs that act as a player push SDL events and then
 * step simulated frames, so the game is driven through its normal input. Time is counted on the
 * unscaled clock from the start of RunText, and the time limit applies to that count.
 */
#include "engine/playscript/play_script.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>

#include "engine/core/registry.h"
#include "engine/core/resources.h"
#include "engine/input/event_system.h"
#include "engine/render/graphic.h"
#include "engine/runtime/engine.h"
#include "engine/ui/text.h"

namespace eng {
namespace {

// Seconds `until` waits when the script gives no number.
constexpr float kDefaultUntil = 30.f;

// The whole word must be a number: "3s" fails because stof uses 1 of its 2 characters. Infinity
// and NaN are refused, and a word that is no number or out of range throws and lands in the catch.
bool ParseFloat(const std::string& s, float& out) {
  try {
    size_t used = 0;
    out = std::stof(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

std::string Join(const PlayScript::Args& args, size_t from) {
  std::string out;
  for (size_t i = from; i < args.size(); ++i) {
    if (i > from) out += ' ';
    out += args[i];
  }
  return out;
}

// Counts the object itself as its own ancestor; a null `o` gives false.
bool IsSelfOrAncestor(const GameObject* maybeAncestor, const GameObject* o) {
  for (; o; o = o->parent()) {
    if (o == maybeAncestor) return true;
  }
  return false;
}

}  // namespace

PlayScript::PlayScript(Engine& engine) : engine_(engine) {
  AddEngineVerbs();
  AddBindingField("Button", "onClick");
}

// Resolve looks through these pairs when a script names an object by "@Method".
void PlayScript::AddBindingField(const std::string& componentType, const std::string& field) {
  bindingFields_.emplace_back(componentType, field);
}

// Quotes group words and are dropped: tap "New Game" gives two words. `any` records that a word
// has begun, so "" yields an empty argument while a run of spaces yields none. An unclosed quote
// runs to the end of the line.
PlayScript::Args PlayScript::Split(const std::string& line) {
  Args out;
  std::string cur;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) out.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += c;
      any = true;
    }
  }
  if (any) out.push_back(cur);
  return out;
}

// Stops early once the game is asked to quit, so callers cannot assume that all `count` frames
// ran.
void PlayScript::Frames(int count) {
  for (int i = 0; i < count && !engine_.quitRequested(); ++i) engine_.Frame(kSimulatedFrame);
}

double PlayScript::SecondsUsed() const { return engine_.time().unscaledTime - startUnscaled_; }

bool PlayScript::Stopped() const { return engine_.quitRequested() || SecondsUsed() > timeLimit_; }

// Lets a verb refuse before it starts: with 50 s used of 60, asking for 15 gives 65 and an error,
// asking for 10 just fits. The small tolerance absorbs rounding in the summed frame times.
std::optional<std::string> PlayScript::CheckBudget(double seconds) const {
  const double used = SecondsUsed();
  if (used + seconds <= timeLimit_ + 1e-6) return std::nullopt;
  std::ostringstream out;
  out << seconds << " s would go past the script's time limit (" << timeLimit_ << " s, " << static_cast<long>(used)
      << " s used; `limit SECONDS` sets it)";
  return out.str();
}

// Accepts tabs, line ends, printable ASCII and well-formed UTF-8. At the first bad byte it stops
// and puts the reason and the line, counted from 1, in `why`.
bool PlayScript::IsScriptText(std::string_view text, std::string& why) {
  int line = 1;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') ++line;
    if (c < 0x80) {
      if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) {
        why = "a control character on line " + std::to_string(line);
        return false;
      }
      ++i;
      continue;
    }
    // Lead byte: the sequence length and the smallest code point it may encode (no overlongs).
    int extra = 0;
    char32_t cp = 0, least = 0;
    // The lead byte gives its low bits, and each following byte adds six: C3 A9 starts at 3 and
    // becomes 3 * 64 + 41 = 233, the letter é.
    if ((c & 0xE0) == 0xC0) extra = 1, cp = c & 0x1F, least = 0x80;
    else if ((c & 0xF0) == 0xE0) extra = 2, cp = c & 0x0F, least = 0x800;
    else if ((c & 0xF8) == 0xF0) extra = 3, cp = c & 0x07, least = 0x10000;
    // A stray continuation byte matches no lead pattern, leaves `extra` at 0 and is refused here.
    bool ok = extra > 0;
    for (int k = 1; ok && k <= extra; ++k) {
      if (i + k >= text.size()) {
        ok = false;
        break;
      }
      const auto b = static_cast<unsigned char>(text[i + k]);
      ok = (b & 0xC0) == 0x80;
      cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses overlong forms (C0 80 decodes to 0, below 0x80), values past the end of Unicode and
    // the surrogate range.
    ok = ok && cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    if (!ok) {
      why = "bytes that are not UTF-8 on line " + std::to_string(line);
      return false;
    }
    i += 1 + extra;
  }
  return true;
}

void PlayScript::AdvanceSeconds(float seconds) {
  // Game seconds: frames step the unscaled clock, so count on game time when it runs.
  const double start = engine_.time().time;
  const double startUnscaled = engine_.time().unscaledTime;
  while (!Stopped()) {
    // Looked up again every frame, since the game may pause or resume during the wait. While
    // timeScale is 0 the game clock stands still, and waiting on it would run until the script's
    // limit.
    const bool scaled = engine_.time().timeScale > 0;
    const double passed = scaled ? engine_.time().time - start : engine_.time().unscaledTime - startUnscaled;
    // Without the tolerance, a sum of frames that lands a hair short would cost one frame more.
    if (passed >= seconds - 1e-6) break;
    engine_.Frame(kSimulatedFrame);
  }
}

// A plain name goes to the world's own search. "@Method" looks for the first active object,
// depth-first in scene order, with an enabled component whose registered binding field ends in
// that method. Returns nullptr with `error` set when there is none.
GameObject* PlayScript::Resolve(const std::string& name, std::string& error) {
  World& world = engine_.world();
  if (!name.empty() && name[0] == '@') {
    const std::string method = name.substr(1);
    std::vector<GameObject*> stack;
    auto roots = world.AllRoots();
    // Pushed in reverse, so the stack gives back the first root first; the children below are
    // pushed the same way.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      // Skipping an object skips its children too, so activeSelf is enough: each ancestor was
      // checked on the way down.
      if (!o->activeSelf() || o->IsDestroyed()) continue;
      for (const auto& c : o->components()) {
        if (!c->enabled() || !c->type()) continue;
        for (const auto& [type, field] : bindingFields_) {
          if (c->typeName() != type) continue;
          const FieldInfo* f = c->type()->FindField(field);
          if (!f) continue;
          const nlohmann::json v = f->get(*c);
          if (!v.is_string()) continue;
          // "@Method" and "@Method(3)" name the binding's method part as the data spells it.
          const std::string b = v.get<std::string>();
          const size_t open = b.find('(');
          // The dot is searched backwards from the bracket, so one inside the arguments does not
          // count: in "Menu.Set(1.5)" the match is at 4, leaving "Set(1.5)".
          const size_t dot = b.rfind('.', open == std::string::npos ? std::string::npos : open);
          if (dot != std::string::npos && b.substr(dot + 1) == method) return o;
        }
      }
      for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
    error = "no active object whose tap runs " + method;
    return nullptr;
  }
  GameObject* o = world.Find(name);
  if (!o) error = "no active object \"" + name + "\"";
  return o;
}

// The rectangle is laid out around the pivot: size 100 by 40 with pivot (0, 0) has its centre at
// (50, 20), with pivot (0.5, 0.5) at (0, 0). UI objects map through the canvas, others through the
// camera.
Vec2 PlayScript::ScreenCentre(const GameObject& object) {
  const Viewport v = engine_.viewport();
  const Rect r{-object.transform.size.x * object.transform.pivot.x, -object.transform.size.y * object.transform.pivot.y,
               object.transform.size.x, object.transform.size.y};
  const Vec2 local{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  const Vec2 p = object.LocalToWorld().Apply(local);
  if (object.layer == Layer::UI) return v.CanvasToScreen(p);
  return v.WorldToScreen(p, engine_.camera());
}

void PlayScript::PushMouse(unsigned type, Vec2 screen) {
  // windowID stays 0, which makes Input take the coordinates as screen pixels without scaling them
  // from window points.
  SDL_Event e{};
  e.type = type;
  const int x = static_cast<int>(std::lround(screen.x)), y = static_cast<int>(std::lround(screen.y));
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    // Any id but SDL_TOUCH_MOUSEID will do; Input drops events that carry that one.
    e.motion.which = 0;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    e.button.which = 0;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  }
  SDL_PushEvent(&e);
}

// A hit on a child counts as the target, so a label lying over its own button does not cover it.
std::optional<std::string> PlayScript::CheckOnTop(const GameObject& target, Vec2 screen) {
  GameObject* top = engine_.events().ObjectUnder(engine_.world(), screen, engine_.viewport(), engine_.camera());
  if (!top) return "nothing tappable at the centre of \"" + target.name + "\"";
  if (!IsSelfOrAncestor(&target, top)) {
    return "\"" + target.name + "\" is covered by \"" + top->name + "\"";
  }
  return std::nullopt;
}

// Press and release fall in separate frames, even with no hold time. The hold is added after the
// frame that takes the press.
std::optional<std::string> PlayScript::PressAt(Vec2 screen, float holdSeconds) {
  PushMouse(SDL_MOUSEMOTION, screen);
  PushMouse(SDL_MOUSEBUTTONDOWN, screen);
  Frames(1);
  if (holdSeconds > 0) AdvanceSeconds(holdSeconds);
  PushMouse(SDL_MOUSEBUTTONUP, screen);
  Frames(1);
  return std::nullopt;
}

// The point that was checked is the point that is pressed; no frame runs in between that could
// move the object.
std::optional<std::string> PlayScript::Tap(const std::string& name) {
  std::string error;
  GameObject* o = Resolve(name, error);
  if (!o) return error;
  const Vec2 at = ScreenCentre(*o);
  if (auto covered = CheckOnTop(*o, at)) return covered;
  return PressAt(at, 0);
}

// Both ends are resolved and measured before the press, so an unknown name fails with no button
// left down. The end point is fixed then, and a target that moves during the drag is not followed.
// Being covered is checked for the start alone, as the end may well lie under something.
std::optional<std::string> PlayScript::Drag(const std::string& from, const std::string& to) {
  std::string error;
  GameObject* a = Resolve(from, error);
  if (!a) return error;
  GameObject* b = Resolve(to, error);
  if (!b) return error;
  const Vec2 p0 = ScreenCentre(*a);
  const Vec2 p1 = ScreenCentre(*b);
  if (auto covered = CheckOnTop(*a, p0)) return covered;
  PushMouse(SDL_MOUSEMOTION, p0);
  PushMouse(SDL_MOUSEBUTTONDOWN, p0);
  Frames(1);
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) {
    // One twelfth of the way per frame: from x = 0 to x = 120 the pointer moves 10 pixels at a
    // time and ends exactly on p1.
    PushMouse(SDL_MOUSEMOTION, Lerp(p0, p1, static_cast<float>(i) / kSteps));
    Frames(1);
  }
  PushMouse(SDL_MOUSEBUTTONUP, p1);
  Frames(1);
  return std::nullopt;
}

// Draws through world points with the left button held. The full number of steps is counted first,
// so a stroke that is too long is refused before anything is pressed.
std::optional<std::string> PlayScript::Stroke(const std::vector<Vec2>& worldPoints) {
  if (worldPoints.size() < 2) return "a stroke needs two points or more";
  // One frame a step: the whole stroke must fit the script's time (and never overflow a count).
  double total = 0;
  for (size_t i = 1; i < worldPoints.size(); ++i) {
    // A stretch of 2.5 step lengths takes 3 frames, and a repeated point still takes 1.
    total += std::max(1.0, std::ceil(static_cast<double>((worldPoints[i] - worldPoints[i - 1]).Length()) / kStrokeStep));
  }
  // Written as a negation so that a NaN total is refused as well. The bound also keeps the casts
  // to int below in range.
  if (!(total <= kMaxStrokeSteps)) return "a stroke of more than " + std::to_string(kMaxStrokeSteps) + " steps";
  // The two extra frames are the press and the release.
  if (auto over = CheckBudget((total + 2) * kSimulatedFrame)) return "stroke " + *over;
  // Copied once, so all points go through the same view even if the camera moves during the
  // stroke.
  const Viewport v = engine_.viewport();
  const CameraView cam = engine_.camera();
  Vec2 last = worldPoints.front();
  PushMouse(SDL_MOUSEMOTION, v.WorldToScreen(last, cam));
  PushMouse(SDL_MOUSEBUTTONDOWN, v.WorldToScreen(last, cam));
  Frames(1);
  for (size_t i = 1; i < worldPoints.size(); ++i) {
    const Vec2 next = worldPoints[i];
    // At least one step, since the count divides k below.
    const int steps = std::max(1, static_cast<int>(std::ceil((next - last).Length() / kStrokeStep)));
    for (int k = 1; k <= steps; ++k) {
      PushMouse(SDL_MOUSEMOTION, v.WorldToScreen(Lerp(last, next, static_cast<float>(k) / steps), cam));
      Frames(1);
    }
    last = next;
  }
  PushMouse(SDL_MOUSEBUTTONUP, v.WorldToScreen(last, cam));
  Frames(1);
  return std::nullopt;
}

// The first word picks the condition and the rest are its arguments. `until` recognises the
// "unknown condition" wording, so the two must change together.
bool PlayScript::Check(const Args& c, std::string& why) {
  if (c.empty()) {
    why = "no condition";
    return false;
  }
  auto it = conditions_.find(c[0]);
  if (it == conditions_.end()) {
    why = "unknown condition \"" + c[0] + "\"";
    return false;
  }
  return it->second(Args(c.begin() + 1, c.end()), why);
}

// Registers the built-in verbs and conditions. The functions get the words after the name; a verb
// returns a message to fail, a condition returns false and may explain itself in `why`.
void PlayScript::AddEngineVerbs() {
  AddVerb("tap", [this](const Args& a) -> std::optional<std::string> {
    if (a.size() != 1) return "tap takes one NAME";
    return Tap(a[0]);
  });
  AddVerb("hold", [this](const Args& a) -> std::optional<std::string> {
    float s = 0;
    if (a.size() != 2 || !ParseFloat(a[1], s) || s < 0) return "hold takes NAME SECONDS";
    // Checked before the press, so a hold that cannot finish never begins.
    if (auto over = CheckBudget(s)) return "hold " + *over;
    std::string error;
    GameObject* o = Resolve(a[0], error);
    if (!o) return error;
    const Vec2 at = ScreenCentre(*o);
    if (auto covered = CheckOnTop(*o, at)) return covered;
    return PressAt(at, s);
  });
  AddVerb("drag", [this](const Args& a) -> std::optional<std::string> {
    if (a.size() != 2) return "drag takes NAME NAME";
    return Drag(a[0], a[1]);
  });
  AddVerb("stroke", [this](const Args& a) -> std::optional<std::string> {
    constexpr const char* kUsage = "stroke takes X1 Y1 X2 Y2 ... (world units, two points or more)";
    if (a.size() < 4 || a.size() % 2 != 0) return kUsage;
    std::vector<Vec2> points;
    for (size_t i = 0; i < a.size(); i += 2) {
      Vec2 p;
      if (!ParseFloat(a[i], p.x) || !ParseFloat(a[i + 1], p.y)) return kUsage;
      points.push_back(p);
    }
    return Stroke(points);
  });
  AddVerb("key", [this](const Args& a) -> std::optional<std::string> {
    if (a.size() != 1) return "key takes one KEY";
    const SDL_Keycode code = SDL_GetKeyFromName(a[0].c_str());
    if (code == SDLK_UNKNOWN) return "unknown key \"" + a[0] + "\"";
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = code;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    SDL_PushEvent(&e);
    // A frame between the two events lets the game see the key held before it sees it released.
    Frames(1);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    Frames(1);
    return std::nullopt;
  });
  AddVerb("twofinger", [this](const Args& a) -> std::optional<std::string> {
    if (!a.empty()) return "twofinger takes nothing";
    SDL_Event e{};
    // The first pass puts both fingers down within one frame, the second lifts both in the next.
    for (int phase = 0; phase < 2; ++phase) {
      for (int finger = 0; finger < 2; ++finger) {
        e = {};
        e.type = phase == 0 ? SDL_FINGERDOWN : SDL_FINGERUP;
        // Must differ from SDL_MOUSE_TOUCHID, or Input would take the fingers for the mouse and
        // drop them.
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger + 1;
        // Gives 0.45 and 0.55 of the width, either side of the middle.
        e.tfinger.x = 0.45f + 0.1f * finger;
        e.tfinger.y = 0.5f;
        e.tfinger.pressure = 1;
        SDL_PushEvent(&e);
      }
      Frames(1);
    }
    return std::nullopt;
  });
  AddVerb("wait", [this](const Args& a) -> std::optional<std::string> {
    float s = 0;
    if (a.size() != 1 || !ParseFloat(a[0], s) || s < 0) return "wait takes SECONDS";
    if (auto over = CheckBudget(s)) return "wait " + *over;
    AdvanceSeconds(s);
    return std::nullopt;
  });
  AddVerb("limit", [this](const Args& a) -> std::optional<std::string> {
    float s = 0;
    if (a.size() != 1 || !ParseFloat(a[0], s) || s <= 0 || s > kMaxTimeLimit) {
      return "limit takes SECONDS, at most " + std::to_string(static_cast<int>(kMaxTimeLimit));
    }
    // The limit covers the script from its start, not from this line: after 20 s, `limit 30`
    // leaves 10.
    timeLimit_ = s;
    return std::nullopt;
  });
  // Looks once, without running a frame; `until` is the verb that waits.
  AddVerb("expect", [this](const Args& a) -> std::optional<std::string> {
    std::string why;
    if (Check(a, why)) return std::nullopt;
    return "expected " + Join(a, 0) + (why.empty() ? "" : " (" + why + ")");
  });
  AddVerb("until", [this](const Args& a) -> std::optional<std::string> {
    Args cond = a;
    float limit = kDefaultUntil;
    float parsed = 0;
    // A number at the end is the time, not part of the condition: `until text Level 5` waits 5 s
    // for "Level", while "Level 5" in quotes stays one word.
    const bool given = cond.size() >= 2 && ParseFloat(cond.back(), parsed);
    if (given) {
      if (parsed < 0) return "until takes CONDITION [SECONDS]";
      limit = parsed;
      cond.pop_back();
    }
    // Waiting its whole time for nothing is never what a script means.
    if (cond.empty()) return "until needs a condition";
    if (given) {
      if (auto over = CheckBudget(limit)) return "until " + *over;
    } else {
      // A default wait is shortened to the time left instead of refused: with 12 s remaining it
      // waits 12, not 30.
      limit = static_cast<float>(std::min<double>(limit, std::max(0.0, timeLimit_ - SecondsUsed())));
    }
    const double start = engine_.time().unscaledTime;
    std::string why;
    // Checked before the first frame, so a condition that already holds costs no time.
    while (!Check(cond, why)) {
      if (engine_.quitRequested()) return std::nullopt;  // RunText reports the quit
      if (engine_.time().unscaledTime - start > limit) {
        return "timed out after " + std::to_string(static_cast<int>(limit)) + " s waiting for " + Join(cond, 0) +
               (why.empty() ? "" : " (" + why + ")");
      }
      // A name that is not registered will not come true by waiting, so it fails at once.
      if (why.rfind("unknown condition", 0) == 0) return why;
      Frames(1);
    }
    return std::nullopt;
  });
  AddVerb("restart", [this](const Args&) -> std::optional<std::string> {
    if (!restart_) return "restart is not available here";
    restart_();
    Frames(1);
    return std::nullopt;
  });
  AddVerb("screenshot", [this](const Args& a) -> std::optional<std::string> {
    if (a.size() != 1) return "screenshot takes FILE";
    std::filesystem::path p = a[0];
    // Relative paths go under the shots folder when one is set; absolute ones are used as given.
    if (p.is_relative() && !shotsDir_.empty()) p = shotsDir_ / p;
    if (!engine_.Screenshot(p)) return "could not write " + p.string();
    std::cout << "    wrote " << p.string() << "\n";
    return std::nullopt;
  });

  AddCondition("scene", [this](const Args& a, std::string& why) {
    // Filled in before the comparison; callers read it when the condition fails.
    why = "the scene is " + engine_.world().activeSceneName();
    return a.size() == 1 && engine_.world().activeSceneName() == a[0];
  });
  AddCondition("object", [this](const Args& a, std::string& why) {
    std::string error;
    const bool found = a.size() == 1 && Resolve(a[0], error);
    why = error;
    return found;
  });
  AddCondition("no-object", [this](const Args& a, std::string& why) {
    std::string error;
    const bool found = a.size() == 1 && Resolve(a[0], error);
    if (found) why = "\"" + a[0] + "\" is there";
    // The count is tested again so that a wrong number of arguments fails instead of passing as
    // "not found".
    return a.size() == 1 && !found;
  });
  AddCondition("text", [this](const Args& a, std::string& why) {
    // The words are joined by single spaces and matched as a case-sensitive part of the text.
    const std::string needle = Join(a, 0);
    for (Text* t : engine_.world().FindComponents<Text>()) {
      // Text faded out by its own colour or by its group does not count as shown.
      if (!t->isActiveAndEnabled() || t->color.a <= 0 || GroupAlpha(t->gameObject()) <= 0) continue;
      if (t->text.find(needle) != std::string::npos) return true;
    }
    why = "no visible text shows \"" + needle + "\"";
    return false;
  });
}

// `args` must hold at least the verb; RunText skips lines without words.
std::optional<std::string> PlayScript::RunLine(const Args& args) {
  auto it = verbs_.find(args[0]);
  if (it == verbs_.end()) return "unknown verb \"" + args[0] + "\"";
  return it->second(Args(args.begin() + 1, args.end()));
}

int PlayScript::RunText(const std::string& text, const std::string& sourceName) {
  std::string why;
  if (!IsScriptText(text, why)) {
    std::cerr << "FAILED " << sourceName << " is not a play script: it holds " << why << std::endl;
    return kUnreadable;
  }
  // Time the game spent before the script does not count against its limit.
  startUnscaled_ = engine_.time().unscaledTime;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Files with Windows line ends leave a '\r' that would stick to the last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Cut before quotes are read, so a # ends the line even between quotes.
    const size_t hash = line.find('#');
    std::string body = hash == std::string::npos ? line : line.substr(0, hash);
    Args args = Split(body);
    if (args.empty()) continue;
    std::cout << sourceName << ":" << number << ": " << Join(args, 0) << std::endl;
    auto error = RunLine(args);
    // Comes before the error check: a verb cut short by an outside quit may also report an error,
    // and that should not count as a failure of the script.
    if (engine_.quitFromOutside()) {
      std::cout.flush();
      std::cerr << "STOPPED " << sourceName << ":" << number << ": a quit request ended the script" << std::endl;
      return kStopped;
    }
    if (error) {
      std::cout.flush();
      std::cerr << "FAILED " << sourceName << ":" << number << ": " << Join(args, 0) << "\n  " << *error << std::endl;
      return kFailed;
    }
    // The game quitting by itself passes, and the remaining lines are not run. An error on the
    // same line has already failed above.
    if (engine_.quitRequested()) {
      std::cout << "The game quit at " << sourceName << ":" << number << std::endl;
      return kPassed;
    }
  }
  std::cout << "PASSED " << sourceName << " (" << number << " lines, " << static_cast<long>(SecondsUsed())
            << " s of game time)" << std::endl;
  return kPassed;
}

int PlayScript::RunFile(const std::filesystem::path& file) {
  std::error_code ec;
  // A folder gets its own message. The error_code form does not throw, so a missing path simply
  // falls through to the read below.
  if (std::filesystem::is_directory(file, ec)) {
    std::cerr << "FAILED the play script " << file.string() << " is a folder, not a file" << std::endl;
    return kUnreadable;
  }
  auto text = ReadFile(file);
  if (!text) {
    std::cerr << "FAILED cannot read the play script " << file.string() << std::endl;
    return kUnreadable;
  }
  // A byte order mark would otherwise become part of the first word.
  return RunText(std::string(StripBom(*text)), file.filename().string());
}

}  // namespace eng
