#pragma once

#include <QString>

#include <cstdint>

namespace Vantora::Media {

// The descriptive fields of a .vzm file plus its protection; a value record, copied wherever
// it is passed. Only channelName is shown when a file plays; the other texts and values are
// written empty or 0 and read back unused.
struct VzmInitalizeParameter {
    QString infoText1;
    QString channelName;
    QString infoText3;
    QString infoText4;
    int32_t infoValue1 = 0;
    int32_t infoValue2 = 0;
    int64_t infoValue3 = 0;
    int64_t infoValue4 = 0;
    int32_t infoValue5 = 0;
    int32_t infoValue6 = 0;
    bool usePassword = false;
    QString password;
    bool useSigning = false;  // set only by the reader
    QString reservedText1;
    QString reservedText2;
};

} // namespace Vantora::Media
