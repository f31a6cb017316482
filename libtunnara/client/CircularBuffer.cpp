#include "CircularBuffer.h"

#include <algorithm>
#include <cstring>

namespace tavoutil {

CircularBuffer::CircularBuffer(int capacity)
    : m_capacity(std::max(capacity, 1)), m_data(new char[static_cast<size_t>(m_capacity)]) {}

CircularBuffer::~CircularBuffer() = default;

int CircularBuffer::size() const {
    if (m_empty) {
        return 0;
    }
    return m_read < m_write ? m_write - m_read : m_write + m_capacity - m_read;
}

int CircularBuffer::put(const char* src, int len) {
    const int n = std::min(len, m_capacity - size());
    if (n <= 0 || !src) {
        return 0;
    }
    const int first = std::min(n, m_capacity - m_write);
    std::memcpy(m_data.get() + m_write, src, static_cast<size_t>(first));
    if (n > first) {
        std::memcpy(m_data.get(), src + first, static_cast<size_t>(n - first));
    }
    m_write = (m_write + n) % m_capacity;
    m_empty = false;
    return n;
}

int CircularBuffer::get(char* dst, int len) {
    const int n = std::min(len, size());
    if (n <= 0 || !dst) {
        return 0;
    }
    const int first = std::min(n, m_capacity - m_read);
    std::memcpy(dst, m_data.get() + m_read, static_cast<size_t>(first));
    if (n > first) {
        std::memcpy(dst + first, m_data.get(), static_cast<size_t>(n - first));
    }
    pop(n);
    return n;
}

int CircularBuffer::front(char*& p) {
    p = m_data.get() + m_read;
    return std::min(size(), m_capacity - m_read);
}

void CircularBuffer::pop(int n) {
    n = std::min(n, size());
    if (n <= 0) {
        return;
    }
    m_read = (m_read + n) % m_capacity;
    if (m_read == m_write) {
        m_empty = true;
    }
}

} // namespace tavoutil
