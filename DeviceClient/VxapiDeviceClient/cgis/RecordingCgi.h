#pragma once

#include "BaseCommand.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace Vantora::Device {

struct RecordingStorageViewResult {
    bool enable = false;
    bool overWrite = false;
    bool autoDeleteEnable = false;
};

struct RecordingGeneralViewResult {
    struct RecordingGeneralInfo {
        std::string normalMode;
        std::string eventMode;
        bool subStreamEnable = false;
    };
    std::unordered_map<std::int32_t, RecordingGeneralInfo> channels;
};

// recording/storage/view.
class RecordingStorageView : public BaseCommand, public IniParser {
public:
    RecordingStorageView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response, bool parseOnHttpError,
                         bool acceptParseFailure);
    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override;

    RecordingStorageViewResult viewResult;
};

// recording/general/view: per channel, or for one channel when the reply names it.
class RecordingGeneralView : public BaseCommand, public IniParser {
public:
    RecordingGeneralView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response, bool parseOnHttpError,
                         bool acceptParseFailure);
    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override;

    RecordingGeneralViewResult viewResult;
};

} // namespace Vantora::Device
