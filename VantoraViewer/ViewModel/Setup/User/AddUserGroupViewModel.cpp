#include "AddUserGroupViewModel.h"

#include "ViewerLogging.h"

#include "NewRecordId.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QCoreServiceReply.h"

#include "ErrorCode.h"
#include "ICoreService.h"
#include "Logging.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QDebug>

namespace {
constexpr const char* kTag = "[AddUserGroupViewModel] ";

template <class T>
bool Changed(T& member, const T& value) {
    if (member == value) {
        return false;
    }
    member = value;
    return true;
}

const char* Flag(bool value) {
    return value ? "true" : "false";
}

} // namespace

AddUserGroupViewModel::AddUserGroupViewModel(QObject* parent) : QObject(parent) {
    qRegisterMetaType<QCoreServiceEventPtr>("QCoreServiceEventPtr");
    connect(QCoreServiceManager::Instance(), &QCoreServiceManager::coreServiceEventTriggered, this,
            &AddUserGroupViewModel::coreServiceEventTriggered, Qt::QueuedConnection);
}

AddUserGroupViewModel::~AddUserGroupViewModel() {
    qCDebug(lcViewModel) << "~AddUserGroupViewModel()";
}

void AddUserGroupViewModel::setGroupId(const QString& value) {
    VLOG_DEBUG(kTag, "AddUserGroupViewModel::ID:{}", value.toStdString());
    if (Changed(m_groupId, value)) {
        emit groupIdChanged();
    }
}

void AddUserGroupViewModel::setGroupName(const QString& value) {
    VLOG_DEBUG(kTag, "AddUserGroupViewModel::Name:{}", value.toStdString());
    if (Changed(m_groupName, value)) {
        emit groupNameChanged();
    }
}

void AddUserGroupViewModel::setPlayback(bool value) {
    VLOG_DEBUG(kTag, "AddUserGroupViewModel::playback:{}", Flag(value));
    if (Changed(m_playback, value)) {
        emit playbackChanged();
    }
}

void AddUserGroupViewModel::setExportVideo(bool value) {
    VLOG_DEBUG(kTag, "AddUserGroupViewModel::exportVideo:{}", Flag(value));
    if (Changed(m_exportVideo, value)) {
        emit exportVideoChanged();
    }
}

void AddUserGroupViewModel::setLocalRecording(bool value) {
    VLOG_DEBUG(kTag, "AddUserGroupViewModel::localRecording:{}", Flag(value));
    if (Changed(m_localRecording, value)) {
        emit localRecordingChanged();
    }
}

void AddUserGroupViewModel::setPtzControl(bool value) {
    VLOG_DEBUG(kTag, "AddUserGroupViewModel::ptzControl:{}", Flag(value));
    if (Changed(m_ptzControl, value)) {
        emit ptzControlChanged();
    }
}

void AddUserGroupViewModel::setAudio(bool value) {
    VLOG_DEBUG(kTag, "AddUserGroupViewModel::audio:{}", Flag(value));
    if (Changed(m_audio, value)) {
        emit audioChanged();
    }
}

void AddUserGroupViewModel::setIsAdminGroup(bool value) {
    VLOG_DEBUG(kTag, "AddUserGroupViewModel::isAdminGroup:{}", Flag(value));
    if (Changed(m_isAdminGroup, value)) {
        emit isAdminGroupChanged();
    }
}

void AddUserGroupViewModel::setIsAllResource(bool value) {
    VLOG_DEBUG(kTag, "AddUserGroupViewModel::setIsAllResource:{}", Flag(value));
    if (Changed(m_isAllResource, value)) {
        emit isAllResourceChanged();
    }
}

void AddUserGroupViewModel::setChannelGuidList(const QStringList& value) {
    if (Changed(m_channelGuidList, value)) {
        emit channelGuidListChanged();
    }
}

void AddUserGroupViewModel::setLayoutGuidList(const QStringList& value) {
    if (Changed(m_layoutGuidList, value)) {
        emit layoutGuidListChanged();
    }
}

QStringList AddUserGroupViewModel::groupNameList() const {
    VLOG_DEBUG(kTag, "AddUserGroupViewModel::groupNameList: size:{}", m_groupNameList.size());
    return m_groupNameList;
}

void AddUserGroupViewModel::setGroupNameList(const QStringList& value) {
    if (m_groupNameList == value) {
        return;
    }
    VLOG_DEBUG(kTag, "AddUserGroupViewModel::setGroupNameList: size:{}", value.size());
    m_groupNameList = value;
    emit groupNameListChanged();
}

void AddUserGroupViewModel::readUserGroup(const QString& userGroupId, bool groupView) {
    VLOG_DEBUG(kTag, "c:{}", userGroupId.toStdString());
    const auto groups = QCoreServiceManager::Instance()->DB()->GetUserGroups();
    QStringList names;
    for (const auto& entry : groups) {
        VLOG_DEBUG(kTag, "AddUserGroupViewModel::readUser combo name:{}", entry.second.name);
        names << QString::fromStdString(entry.second.name);
    }
    names << QStringLiteral("New user group");
    if (!groupView) {
        setGroupNameList(names);
    }

    const auto group = groups.find(userGroupId.toStdString());
    if (!userGroupId.isEmpty() && group != groups.end()) {
        const Vantora::Core::UserGroup& record = group->second;
        VLOG_DEBUG(kTag, "AddUserGroupViewModel::readGroup Name:{}", record.name);
        setGroupId(QString::fromStdString(group->first));
        setGroupName(QString::fromStdString(record.name));
        setPlayback(record.permission.playback);
        setExportVideo(record.permission.exportVideo);
        setLocalRecording(record.permission.localRecording);
        setPtzControl(record.permission.ptzControl);
        setAudio(record.permission.audio);
        setIsAdminGroup(record.permission.isAdminGroup);
        setIsAllResource(record.accessAllResources);
        QStringList channels;
        QStringList layouts;
        if (record.resources) {
            for (const auto& [deviceID, device] : record.resources->devices) {
                for (const std::string& channelID : device.channels) {
                    VLOG_DEBUG(kTag, "AddUserGroupViewModel::readGroup device:{} channel:{}", deviceID, channelID);
                    channels << QString::fromStdString(deviceID + "_" + channelID);
                }
            }
            for (const std::string& layoutID : record.resources->layouts) {
                VLOG_DEBUG(kTag, "AddUserGroupViewModel::readGroup layout:{}", layoutID);
                layouts << QString::fromStdString(layoutID);
            }
        }
        setChannelGuidList(channels);
        setLayoutGuidList(layouts);
        return;
    }
    setGroupId(NewRecordId());
    setGroupName(QString());
    setPlayback(false);
    setExportVideo(false);
    setLocalRecording(false);
    setPtzControl(false);
    setAudio(false);
    setIsAdminGroup(false);
    setIsAllResource(true);
    setChannelGuidList({});
    setLayoutGuidList({});
}

QString AddUserGroupViewModel::findUserGroupId(const QString& name) const {
    VLOG_DEBUG(kTag, "AddUserGroupViewModel::findUserGroupId:{}", name.toStdString());
    const std::string wanted = name.toStdString();
    for (const auto& [id, group] : QCoreServiceManager::Instance()->DB()->GetUserGroups()) {
        if (group.name == wanted) {
            VLOG_DEBUG(kTag, "AddUserGroupViewModel::findUserGroupId:{} found", id);
            return QString::fromStdString(id);
        }
    }
    VLOG_DEBUG(kTag, "AddUserGroupViewModel::findUserGroupId:{} couldn't find", wanted);
    return {};
}

void AddUserGroupViewModel::saveUserGroup(int deviceSelectionType, const QStringList& channelList,
                                          const QStringList& layoutList) {
    VLOG_DEBUG(kTag, "AddUserGroupViewModel::saveUserGroup Name:{} {}", m_groupName.toStdString(), deviceSelectionType);
    const auto groups = QCoreServiceManager::Instance()->DB()->GetUserGroups();
    const std::string id = m_groupId.toStdString();
    const std::string name = m_groupName.toStdString();
    for (const auto& entry : groups) {
        if (entry.first != id && entry.second.name == name) {
            emit resultMessage(QStringLiteral("Exist group name"), QString());
            return;
        }
    }

    auto request = std::make_shared<Vantora::Core::SaveUserGroupRequest>();
    Vantora::Core::UserGroup& group = request->userGroup;
    group.userGroupID = id;
    group.name = name;
    group.permission.isAdminGroup = m_isAdminGroup;
    group.permission.playback = m_playback;
    group.permission.exportVideo = m_exportVideo;
    group.permission.ptzControl = m_ptzControl;
    group.permission.localRecording = m_localRecording;
    group.permission.audio = m_audio;
    group.accessAllResources = deviceSelectionType == AllDevices;
    group.resources = Vantora::Core::UserGroup::Resource{};
    // The service replaces the stored rights with the saved ones: what this editor does not
    // show comes from the cached group, so that a rename or a permission change loses none
    // of it. A new group keeps the defaults (none).
    const auto cached = groups.find(id);
    if (cached != groups.end()) {
        group.permission.deviceControl = cached->second.permission.deviceControl;
        group.permission.mic = cached->second.permission.mic;
        if (cached->second.resources) {
            group.resources->webpages = cached->second.resources->webpages;
        }
    }
    if (deviceSelectionType == SomeChannels) {
        for (const QString& entry : channelList) {
            const QStringList parts = entry.split(QLatin1Char('_'));
            if (parts.size() != 2) {
                continue;
            }
            group.resources->devices[parts[0].toStdString()].channels.insert(parts[1].toStdString());
        }
    }
    for (const QString& layoutID : layoutList) {
        VLOG_DEBUG(kTag, "AddUserGroupViewModel::saveUserGroup #1 layout:{}", layoutID.toStdString());
        group.resources->layouts.push_back(layoutID.toStdString());
    }
    QCoreServiceManager::Instance()->RequestToCoreService(
        &Vantora::Core::ICoreService::SaveUserGroup, this, request, [this](const QCoreServiceReplyPtr& reply) {
            const Vantora::ErrorCode code =
                reply && reply->responseData ? reply->responseData->errorCode : Vantora::NoResponse;
            const QString text = QString::fromStdString(Vantora::responseErrorText(code));
            if (code == Vantora::NoError) {
                emit resultMessage(QStringLiteral("Success"), m_groupId);
            } else {
                emit resultMessage(text, QString());
            }
            qCDebug(lcViewModel) << "AddUserGroupViewModel::saveUserGroup() response:" << text;
        });
}

void AddUserGroupViewModel::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (!event || !event->eventData) {
        return;
    }
    switch (event->eventData->EventTypeId()) {
    case Vantora::Core::SaveUserGroupEvent::TypeId:
    case Vantora::Core::RemoveUserGroupsEvent::TypeId:
    case Vantora::Core::SaveLayoutEvent::TypeId:
    case Vantora::Core::RemoveLayoutsEvent::TypeId:
        readUserGroup(m_groupId, true);
        break;
    default:
        break;
    }
}
