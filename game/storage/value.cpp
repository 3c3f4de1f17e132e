/*
 * Tells whether a value holds one of the four number kinds and widens it to double; bool is
 * excluded.
 */
#include "game/storage/value.h"

namespace game {

bool Value::IsNumber() const { return Is<int32_t>() || Is<int64_t>() || Is<float>() || Is<double>(); }

double Value::AsDouble() const {
  if (auto* i = As<int32_t>()) return *i;
  if (auto* l = As<int64_t>()) return static_cast<double>(*l);
  if (auto* f = As<float>()) return *f;
  if (auto* d = As<double>()) return *d;
  return 0;
}

}  // namespace game
