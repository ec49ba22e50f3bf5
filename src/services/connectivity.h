#pragma once

#include <string>

namespace tess {

// Whether `host` resolves through the system's name resolution. Blocks the caller until the
// lookup ends, so it is for a background check or a tool: no screen of the game calls it.
bool CanResolveHost(const std::string& host);

}  // namespace tess
