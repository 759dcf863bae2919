#pragma once
// Globally unique identifiers in their standard text form (36 characters, lower case).
#include <string>

namespace Guid {
std::string NewGuid();
}
