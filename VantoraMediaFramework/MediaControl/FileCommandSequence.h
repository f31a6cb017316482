#pragma once

#include <cstdint>

namespace Vantora::Media {

// The command sequence number the file controls stamp on reader and source commands: a new
// number makes the reader drop what it read and seek again, and the source drop what is
// queued. One byte, wrapping after 255.
class FileCommandSequence {
public:
    uint8_t current() const { return m_value; }
    uint8_t next() { return ++m_value; }

private:
    uint8_t m_value = 0;
};

} // namespace Vantora::Media
