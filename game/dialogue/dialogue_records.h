#pragma once
// The dialogue records live with the localization manager that owns the loaded script.
#include "game/localization/dialogue_records.h"
