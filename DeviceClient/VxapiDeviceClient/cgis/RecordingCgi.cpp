#include "RecordingCgi.h"

#include "CgiKeys.h"

#include <sstream>

namespace Vantora::Device {

RecordingStorageView::RecordingStorageView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response,
                                           bool parseOnHttpError, bool acceptParseFailure)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::move(response), parseOnHttpError,
                  acceptParseFailure) {}

std::string RecordingStorageView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "recording", "storage", "view");
    return out.str();
}

bool RecordingStorageView::parseIni(const NameValueText& text) {
    viewResult.enable = text.getBool("Enable", false);
    viewResult.overWrite = text.getBool("OverWrite", false);
    viewResult.autoDeleteEnable = text.getBool("AutoDeleteEnable", false);
    return true;
}

RecordingGeneralView::RecordingGeneralView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response,
                                           bool parseOnHttpError, bool acceptParseFailure)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::move(response), parseOnHttpError,
                  acceptParseFailure) {}

std::string RecordingGeneralView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "recording", "general", "view");
    return out.str();
}

bool RecordingGeneralView::parseIni(const NameValueText& text) {
    if (text.getStringValue("Channel")) {
        auto& info = viewResult.channels[text.getInt("Channel")];
        info.normalMode = text.getString("NormalMode");
        info.eventMode = text.getString("EventMode");
        info.subStreamEnable = false;
        return true;
    }
    CgiKeys::forEachIndexedField(text, "Channel", [this](int ch, std::string_view field, const std::string& value) {
        if (field == "NormalMode") {
            viewResult.channels[ch].normalMode = value;
        } else if (field == "EventMode") {
            viewResult.channels[ch].eventMode = value;
        } else if (field == "SubStreamEnable") {
            viewResult.channels[ch].subStreamEnable = CgiKeys::flag(value);
        }
    });
    return true;
}

} // namespace Vantora::Device
