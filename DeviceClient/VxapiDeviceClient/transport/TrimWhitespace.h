#pragma once

#include <locale>
#include <string>

namespace Vantora::Device {

// Removes, in place, the leading and trailing characters that `locale` classes as space.
void trimWhitespace(std::string& text, const std::locale& locale);

} // namespace Vantora::Device
