/*
 * Builds event records, installs English texts and reads CSV files back through a python3 process.
 * The three helpers are independent of each other; only the language set-up leaves state behind,
 * which lasts for the rest of the process.
 */
#include "LogTestSupport.h"

#include "LanguageManager.h"
#include "QLocaleManager.h"
#include "VantoraLanguageResources.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace Vantora::Test {

Core::EventLog MakeEventLog(std::int64_t serviceTime, const std::string& deviceID, const std::string& channelID,
                            const std::string& type, Core::EventLog::Parameters parameters) {
    Core::EventLog record;
    // Two records with the same device and service time get the same ID.
    record.eventLogID = deviceID + "-" + std::to_string(serviceTime);
    record.serviceUtcTimeMsec = serviceTime;
    // Device time differs from service time by 7 ms, so a test can tell when the two are mixed up.
    record.deviceUtcTimeMsec = serviceTime - 7;
    record.type = type;
    record.isDevice = true;
    record.deviceID = deviceID;
    record.isChannel = true;
    record.channelID = channelID;
    record.parameters = std::move(parameters);
    return record;
}

void UseEnglish() {
    // The static initialiser runs once, so repeated calls cost nothing, and the manager is never
    // deleted.
    static LanguageManager* const manager = [] {
        initVantoraLanguageResources();
        auto* languages = new LanguageManager;
        languages->setLanguage(1);
        QLocaleManager::Instance()->setLocale("English");
        return languages;
    }();
    (void)manager;
}

std::vector<std::vector<std::string>> ReadCsv(const QString& file) {
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c",
                  "import csv, json, sys\n"
                  "with open(sys.argv[1], newline='', encoding='utf-8', errors='strict') as f:\n"
                  "    data = f.read()\n"
                  "if data.startswith('\\ufeff'): sys.exit('byte-order mark')\n"
                  "import io\n"
                  "print(json.dumps(list(csv.reader(io.StringIO(data, newline=''), strict=True))))\n",
                  file});
    // A byte-order mark also ends up here: sys.exit with a text prints it to stderr and exits with
    // 1.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        return {{"<error>", python.readAllStandardError().toStdString()}};
    }
    std::vector<std::vector<std::string>> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        std::vector<std::string> fields;
        for (const QJsonValue& field : row.toArray()) {
            fields.push_back(field.toString().toStdString());
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

} // namespace Vantora::Test
