/*
 * Shared helpers for the .vzm format that build the timeline ranges, cut a password down to key
 * bytes and overwrite secrets before release.
 */
#include "Base/VzmFormat.h"

#include <openssl/crypto.h>

namespace Vantora::Media::Vzm {

void ExtendTimeline(std::vector<std::pair<qint64, qint64>>& ranges, qint64& lastSecond, qint64 timeMsec) {
    const qint64 second = timeMsec / 1000;
    // Frames at 1000, 4900 and 9000 ms fall in seconds 1, 4 and 9: 4 is below 1 + 4 and extends
    // the range to 4900, 9 is not below 4 + 4 and opens a new one.
    if (lastSecond != 0 && second < lastSecond + 4 && !ranges.empty()) {
        ranges.back().second = timeMsec;
    } else {
        ranges.emplace_back(timeMsec, timeMsec);
    }
    lastSecond = second;
}

QByteArray KeyMaterial(const QString& password) {
    QByteArray utf8 = password.toUtf8();
    int length = 0;
    while (length < utf8.size() && length < kMaxKeyMaterial && utf8.at(length) != '\0') {
        ++length;
    }
    QByteArray material(utf8.constData(), length);
    Wipe(utf8);
    return material;
}

void Wipe(QByteArray& bytes) {
    // Expects an unshared buffer, because data() detaches a shared one first.
    if (!bytes.isEmpty()) {
        OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
    }
    bytes.clear();
}

void Wipe(QString& text) {
    if (!text.isEmpty()) {
        OPENSSL_cleanse(text.data(), static_cast<size_t>(text.size()) * sizeof(QChar));
    }
    text.clear();
}

} // namespace Vantora::Media::Vzm
