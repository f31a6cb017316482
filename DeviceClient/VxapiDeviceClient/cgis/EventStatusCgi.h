#pragma once

#include "BaseCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantora::Device {

struct EventStatusSchemaViewResult {
    // Names beyond the fixed event set, in reply order, repeats kept.
    std::vector<std::string> dynamicEventNames;
};

// False for the fourteen event names every device knows, true for any other text.
bool isDynamicEventName(const std::string& name);

// eventstatus/eventstatusschema/view.
class EventStatusSchemaView : public BaseCommand, public IniParser {
public:
    EventStatusSchemaView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response,
                          bool parseOnHttpError, bool acceptParseFailure);
    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override;

    EventStatusSchemaViewResult viewResult;
};

} // namespace Vantora::Device
