#pragma once

// Byte ring of fixed capacity, allocated once.

#include <memory>

namespace tavoutil {

class CircularBuffer {
public:
    explicit CircularBuffer(int capacity);
    ~CircularBuffer();
    CircularBuffer(const CircularBuffer&) = delete;
    CircularBuffer& operator=(const CircularBuffer&) = delete;

    // Stores as many bytes as fit; returns the count (0 when full).
    int put(const char* src, int len);
    // Copies out up to len bytes; returns the count (0 when empty).
    int get(char* dst, int len);
    // Points p at the oldest byte; returns how many follow it contiguously.
    int front(char*& p);
    // Drops n bytes from the front (at most the size).
    void pop(int n);

    int size() const;
    int capacity() const { return m_capacity; }
    bool empty() const { return m_empty; }
    bool full() const { return !m_empty && m_read == m_write; }

private:
    int m_capacity;
    std::unique_ptr<char[]> m_data;
    bool m_empty = true;
    int m_read = 0;
    int m_write = 0;
};

} // namespace tavoutil
