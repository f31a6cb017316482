#pragma once

#include <QObject>

namespace Vantora::Media {

// Base of the non-video decoders; the kind numbers follow the media frame kinds
// (1 video, 2 audio, 3 metadata).
class BaseDecoder : public QObject {
    Q_OBJECT
public:
    explicit BaseDecoder(QObject* parent = nullptr) : QObject(parent) {}
    ~BaseDecoder() override = default;

    virtual int mediaKind() const = 0;
    virtual void flushBuffers() {}
};

} // namespace Vantora::Media
