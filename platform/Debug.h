#pragma once

#include <string>

namespace plat {

// The debugger trace channel: the text as given, on stderr.
void DebugOutput(const std::string& text);

}  // namespace plat
