#include "MyDataSession.h"

#include "DataSessionWriter.h"
#include "SSessionReader.h"

namespace tavosip {

MyDataSession::~MyDataSession() {
    // The writer first (its sender ends after the queued requests), then the reader (its
    // data callback goes), then the handle (which closes the session when it is the last).
    m_writer.reset();
    m_reader.reset();
}

} // namespace tavosip
