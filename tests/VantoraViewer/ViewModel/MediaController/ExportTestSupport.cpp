/*
 * Supplies the devices, camera players and hooks on which the export tests run. An ExportSeams
 * swaps the control factory and the free-space probe of the whole process for its own and listens
 * to the queue, so only one should exist at a time. Its destructor takes these hooks out again in
 * a set order.
 */
#include "ExportTestSupport.h"

#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "MediaWriter/ExportFileWriterFactory.h"
#include "Export/ExportMediaItem.h"
#include "Export/FileWriteManager.h"

#include <QPointer>

namespace Vantora::Test::Export {

using Media::ExportMediaItem;
using Media::FileWriteManager;

void SendDevices() {
    auto info = std::make_shared<Core::FullInfoEvent>();
    AddDevice(*info, "d1", "127.0.0.1", 1, {{"1", "Gate"}, {"2", "Yard"}, {"3", "Dock/../x"}});
    AddDevice(*info, "d2", "127.0.0.2", 1, {{"1", "Hall"}});
    info->devices["d1"].deviceType = Device::Camera;
    info->devices["d2"].deviceType = Device::Recorder;
    ScriptedBridge::Send(info);
}

std::unique_ptr<Media::VantoraMediaPlayer> CameraPlayer(const char* deviceId, const char* channelId,
                                                       Media::VantoraMediaParam::StreamType type) {
    auto player = std::make_unique<Media::VantoraMediaPlayer>();
    player->setCameraType(type, "service", deviceId, channelId);
    return player;
}

ExportSeams::ExportSeams() {
    ExportMediaItem::setControlFactory([this](QObject* parent) -> Media::ExportMediaControlBase* {
        auto* control = new ScriptedExportControl(parent);
        controls.push_back(control);
        // A control leaves the list as it is destroyed, so `controls` holds living ones only and
        // its indexes shift.
        QObject::connect(control, &QObject::destroyed, [this, control] {
            controls.erase(std::remove(controls.begin(), controls.end(), control), controls.end());
        });
        return control;
    });
    Media::SetAvailableBytesProbe([this](const QString&) { return freeBytes; });
    m_added = QObject::connect(FileWriteManager::getInstance(), &FileWriteManager::exportMediaItemAdded,
                               [this](ExportMediaItem* item) { requests.push_back(item->request()); });
}

ExportSeams::~ExportSeams() {
    // The exports stop while the factory and probe are still set, as an export might start
    // meanwhile. Both capture this object, so they must be cleared before it is gone.
    QObject::disconnect(m_added);
    StopAllExports();
    ExportMediaItem::setControlFactory({});
    Media::SetAvailableBytesProbe({});
}

void StopAllExports() {
    for (ExportMediaItem* item : FileWriteManager::getInstance()->getAllExportMediaList()) {
        FileWriteManager::getInstance()->stopVideoExport(item);
    }
    RunPostedEvents();
}

} // namespace Vantora::Test::Export
