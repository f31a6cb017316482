/*
 * Answers each property read from the service bridge's database and tells QML when to read again.
 * The getters go through loginUser() or loginPermission(), which fetch a fresh copy per call. A
 * full-info event or a finished login leads to emitAll(), and the bindings then call the getters
 * anew.
 */
#include "UserGroupModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "ServiceEvents.h"

using namespace Vantora;

namespace {

QCoreServiceDatabase* cache() {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    // The raw pointer keeps nothing alive, so callers fetch it for each read and do not store it.
    return bridge ? bridge->DB().data() : nullptr;
}

Core::User loginUser() {
    // Without a bridge or database the default-constructed user is returned, so callers need no
    // null check.
    Core::User user;
    if (QCoreServiceDatabase* db = cache()) {
        db->GetLoginUser(user);
    }
    return user;
}

Core::UserGroup::Permission loginPermission() {
    Core::UserGroup group;
    if (QCoreServiceDatabase* db = cache()) {
        db->GetLoginUserGroup(group);
    }
    return group.permission;
}

} // namespace

UserGroupModel::UserGroupModel(QObject* parent) : QObject(parent) {
    // A queued connection copies its arguments into an event, which needs the type registered.
    qRegisterMetaType<QCoreServiceEventPtr>("QCoreServiceEventPtr");
    if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
        // Queued, so the slot runs from this object's event loop and not inside the emitter's
        // call.
        connect(bridge, &QCoreServiceManager::coreServiceEventTriggered, this, &UserGroupModel::coreServiceEventTriggered,
                Qt::QueuedConnection);
    }
}

UserGroupModel::~UserGroupModel() = default;

QString UserGroupModel::userId() const { return QString::fromStdString(loginUser().loginID); }

// Types 0 and 1 are administrators; compared unsigned, so a negative type is not.
bool UserGroupModel::isAdmin() const { return static_cast<std::uint32_t>(loginUser().userType) < 2u; }

bool UserGroupModel::playback() const { return loginPermission().playback; }

bool UserGroupModel::exportVideo() const { return loginPermission().exportVideo; }

bool UserGroupModel::ptzControl() const { return loginPermission().ptzControl; }

bool UserGroupModel::audio() const { return loginPermission().audio; }

bool UserGroupModel::mic() const { return loginPermission().mic; }

void UserGroupModel::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (event && event->eventData && event->eventData->EventTypeId() == Core::FullInfoEvent::TypeId) {
        emitAll();
    }
}

void UserGroupModel::loginCompleted() { emitAll(); }

// With no old values kept there is nothing to compare, so all seven signals go out even if nothing
// changed. A new property needs its signal here as well.
void UserGroupModel::emitAll() {
    emit userIdChanged();
    emit isAdminChanged();
    emit playbackChanged();
    emit exportVideoChanged();
    emit ptzControlChanged();
    emit audioChanged();
    emit micChanged();
}
