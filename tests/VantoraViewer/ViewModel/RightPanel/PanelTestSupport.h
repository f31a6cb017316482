#pragma once

// What the panel tests share: the cached devices every case starts from, and a local
// setting of the "Event" group written to the settings file and read back.
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "QLocalSettings.h"

#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <memory>

namespace Vantora::Test {

// "dev-1" with "Lobby" (1) and "Yard" (2); "dev-2" with "Gate" (1).
inline std::shared_ptr<Core::FullInfoEvent> PanelFullInfo() {
    auto info = std::make_shared<Core::FullInfoEvent>();
    AddDevice(*info, "dev-1", "127.0.0.1", 1, {{"1", "Lobby"}, {"2", "Yard"}});
    AddDevice(*info, "dev-2", "127.0.0.2", 1, {{"1", "Gate"}});
    return info;
}

// Writes one "Event" setting (an invalid value removes it) and loads the file again.
inline void SetEventSetting(const QString& key, const QVariant& value) {
    const QString file =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/viewer_settings.ini");
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Event"));
        if (value.isValid()) {
            settings.setValue(key, value);
        } else {
            settings.remove(key);
        }
        settings.endGroup();
        settings.sync();
    }
    ScriptedBridge::Bridge().Settings()->loadSetting();
}

} // namespace Vantora::Test
