/*
 * Holds the case records in one process-wide container and answers lookups with pointers into it.
 * Records usually arrive through CASEWORK_CASE before main runs, and readers then go through Find
 * or All. Storage keeps registration order; carousel order is worked out on each call to All.
 */
#include "game/state/cases.h"

#include <algorithm>
#include <cassert>
#include <deque>

#include "game/state/prefs_keys.h"

namespace game::Cases {
namespace {

// A deque keeps records in place, so pointers handed out stay valid while others register.
std::deque<CaseRecord>& Records() {
  // Built on first use, so a registration from another file's static initialiser finds it ready
  // whatever the initialisation order.
  static std::deque<CaseRecord> records;
  return records;
}

}  // namespace

void Register(CaseRecord record) {
  assert(!record.name.empty() && "a case needs a name");
  assert(!Find(record.name) && "a case registered twice");
  Records().push_back(std::move(record));
}

bool Unregister(std::string_view name) {
  auto& records = Records();
  const auto it = std::find_if(records.begin(), records.end(), [name](const CaseRecord& r) { return r.name == name; });
  if (it == records.end()) return false;
  // Erasing from a deque can invalidate pointers to the remaining records too, so results of Find
  // and All must be fetched again afterwards.
  records.erase(it);
  return true;
}

const CaseRecord* Find(std::string_view name) {
  for (const CaseRecord& r : Records()) {
    if (r.name == name) return &r;
  }
  return nullptr;
}

std::vector<const CaseRecord*> All() {
  std::vector<const CaseRecord*> out;
  for (const CaseRecord& r : Records()) out.push_back(&r);
  // Cases sharing a slot stay in registration order.
  std::stable_sort(out.begin(), out.end(), [](const CaseRecord* a, const CaseRecord* b) { return a->slot < b->slot; });
  return out;
}

std::string FirstName() {
  const auto all = All();
  return all.empty() ? std::string() : all.front()->name;
}

std::string Pair(std::string_view a, std::string_view b) {
  std::string out(a);
  out += '_';
  out += b;
  return out;
}

}  // namespace game::Cases

namespace game {

std::string PickedItem(std::string_view item) { return PrefsKeys::PickedItemPrefix + std::string(item); }

}  // namespace game
