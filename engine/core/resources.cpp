/*
 * Turns resource names into paths inside a data folder and reads JSON from them. Resolve is the
 * gate: it checks the text of the name, tries the overlays, falls back to the root and checks
 * where links lead. FindFile, Exists and LoadJson build on it; LoadJson passes the path to
 * ReadFile and the text to ParseJson, then keeps the result in jsonCache_.
 */
#include "engine/core/resources.h"

#include "engine/core/json_limits.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace eng {

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

bool Resources::IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos || name.find(':') != std::string_view::npos) {
    return false;
  }
  size_t start = 0;
  // With `<=` a trailing slash yields one more, empty segment: for "a/" start reaches 2, the size,
  // and the name is refused. For "a" start also reaches 2, past the size of 1, and the loop ends.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view seg = name.substr(start, end - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    start = end + 1;
  }
  return true;
}

namespace {

// Whether `path`, with every symbolic link followed, is still inside `folder`: a safe name can
// still lead out through a link placed in the data folder.
bool StaysInside(const std::filesystem::path& folder, const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return false;
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
  if (ec) return false;
  // Compared by path component, not by character, so /data2 does not count as inside /data.
  auto b = base.begin(), r = real.begin();
  for (; b != base.end(); ++b, ++r) {
    if (b->empty()) continue;  // a trailing separator of the folder
    if (r == real.end() || *b != *r) return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> Resources::Resolve(std::string_view name, std::string_view extension) const {
  if (!IsSafeName(name)) {
    log::Error("Refused resource name \"", name, "\": it must stay inside the data folder");
    return std::nullopt;
  }
  std::error_code ec;
  auto inside = [&](const std::filesystem::path& folder, const std::filesystem::path& p) {
    if (StaysInside(folder, p)) return true;
    log::Error("Refused resource ", name, ": ", p.string(), " leads out of the data folder");
    return false;
  };
  for (const auto& overlay : overlays_) {
    std::filesystem::path p = overlay / std::string(name);
    // Added to the text, not swapped in: "a.b" with ".json" becomes "a.b.json".
    if (!extension.empty()) p += std::string(extension);
    if (std::filesystem::exists(p, ec)) {
      // An overlay file that leads out ends the search; the root is not tried in its place.
      if (!inside(overlay, p)) return std::nullopt;
      return p;
    }
  }
  std::filesystem::path p = root_ / std::string(name);
  if (!extension.empty()) p += std::string(extension);
  // The root path is returned even when nothing exists there, so callers check for themselves.
  if (!inside(root_, p)) return std::nullopt;
  return p;
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view name,
                                                         std::initializer_list<std::string_view> extensions) const {
  // Refuses an unsafe name with one logged error instead of one per extension.
  auto base = Resolve(name);
  if (!base) return std::nullopt;
  std::error_code ec;
  // Extension order outranks folder order: for .png then .jpg, a PNG in the root wins over a JPG
  // in an overlay.
  for (auto ext : extensions) {
    auto p = Resolve(name, ext);
    if (p && std::filesystem::is_regular_file(*p, ec)) return p;
  }
  return std::nullopt;
}

bool Resources::Exists(std::string_view name, std::string_view extension) const {
  // Checked ahead of Resolve so that probing an unsafe name logs nothing.
  if (!IsSafeName(name)) return false;
  std::error_code ec;
  auto p = Resolve(name, extension);
  return p && std::filesystem::exists(*p, ec);
}

const nlohmann::json* Resources::LoadJson(std::string_view name) {
  // A std::map does not move its elements, so returned pointers survive later loads, until
  // ClearCache. Failures are not cached; the next call reads the file again.
  if (auto it = jsonCache_.find(name); it != jsonCache_.end()) return &it->second;
  auto path = Resolve(name, ".json");
  if (!path) return nullptr;
  auto text = ReadFile(*path);
  if (!text) {
    log::Error("Missing resource ", name, " (", path->string(), ")");
    return nullptr;
  }
  std::string error;
  auto parsed = ParseJson(*text, &error);
  if (!parsed) {
    log::Error("Malformed JSON in ", path->string(), ": ", error);
    return nullptr;
  }
  auto [it, inserted] = jsonCache_.emplace(std::string(name), std::move(*parsed));
  return &it->second;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  // An empty file sets failbit on s, not on in, and so gives an empty string, not nullopt.
  s << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return s.str();
}

std::string_view StripBom(std::string_view text) {
  // Plain char may be signed, and 0xEF would then compare as -17; hence the casts.
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
      static_cast<unsigned char>(text[2]) == 0xBF) {
    text.remove_prefix(3);
  }
  return text;
}

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
  text = StripBom(text);
  if (!JsonNestingWithinLimit(text)) {
    if (error) *error = "nested deeper than " + std::to_string(kMaxJsonNesting) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    // Not only syntax: a number like 1e999 throws out_of_range.
    if (error) *error = e.what();
  }
  return std::nullopt;
}

}  // namespace eng
