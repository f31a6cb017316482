#pragma once

// What the log table tests share: records built in one line, the English texts installed,
// and a CSV file read back with python3's csv module.
#include "LogRecords.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace Vantora::Test {

Core::EventLog MakeEventLog(std::int64_t serviceTime, const std::string& deviceID, const std::string& channelID,
                            const std::string& type, Core::EventLog::Parameters parameters = {});

// The English translation and locale, as the program has them after start-up in English.
void UseEnglish();

// The rows of a CSV file as python3's csv module reads them (UTF-8, strict), or one row
// {"<error>", message} when it cannot.
std::vector<std::vector<std::string>> ReadCsv(const QString& file);

} // namespace Vantora::Test
