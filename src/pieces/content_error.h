#pragma once

// Content errors are shared by every content loader, the engine's sprite and sound loaders
// included, so they live in the engine; the piece loaders reach them by this name too.
#include "engine/content_error.h"
