/*
 * Finds both cut points before changing the text; a text of spaces alone becomes empty.
 */
#include "TrimWhitespace.h"

namespace Vantora::Device {

void trimWhitespace(std::string& text, const std::locale& locale) {
    std::size_t end = text.size();
    while (end > 0 && std::isspace(text[end - 1], locale)) {
        --end;
    }
    std::size_t begin = 0;
    while (begin < end && std::isspace(text[begin], locale)) {
        ++begin;
    }
    // The tail goes first, because erasing the front would shift `end`.
    text.erase(end);
    text.erase(0, begin);
}

} // namespace Vantora::Device
