#pragma once

// A data session: its handle, the reader of its incoming frames and the writer of its
// outgoing ones.

#include "LkSession.h"

#include <memory>

namespace tavosip {

class SSessionReader;
class DataSessionWriter;

class MyDataSession : public LkSession {
public:
    explicit MyDataSession(const LkSession& handle) : LkSession(handle) {}
    ~MyDataSession() override;

    std::shared_ptr<SSessionReader> m_reader;
    std::shared_ptr<DataSessionWriter> m_writer;
};

} // namespace tavosip
