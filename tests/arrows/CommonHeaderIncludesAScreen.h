#pragma once
// Must not build as a header of the shared widgets: it reaches a screen, which that layer does not see, though the
// screens that would include it see it.
#include "core/table/GamePlay.h"

using SeatedTable = GamePlay;
