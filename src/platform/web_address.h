#pragma once

#include <string>
#include <string_view>

namespace tess {

// True for an absolute http or https address with a host and no spaces or control characters:
// the only links a front end hands to the system or the browser, so that a stored or downloaded
// text can never make the game open a file, run a program or run script.
bool IsWebAddress(std::string_view url);

// The start of a refused address, safe for a log line: it may hold anything.
std::string PrintableAddress(std::string_view text);

}  // namespace tess
