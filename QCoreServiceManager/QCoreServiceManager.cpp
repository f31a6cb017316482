#include "QCoreServiceManager.h"

#include "QCoreServiceDatabase.h"
#include "QLocalSettings.h"
#include "OpenLayoutItem.h"

#include "CoreService.h"
#include "Logging.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QStandardPaths>
#include <QUuid>

using namespace Vantora;
using Vantora::Core::ICoreService;

namespace {
constexpr const char* kTag = "[QSVCMAN] ";
}

std::shared_ptr<QCoreServiceManager> QCoreServiceManager::m_qsm_instance;
std::atomic<bool> QCoreServiceManager::m_qsm_init{false};

QCoreServiceManager* QCoreServiceManager::Instance() { return CreateInstance(nullptr); }

QCoreServiceManager* QCoreServiceManager::CreateInstance(std::shared_ptr<ICoreService> service) {
    // The first call comes from the main thread before any other thread uses the bridge.
    if (!m_qsm_init.exchange(true)) {
        m_qsm_instance = std::make_shared<QCoreServiceManager>(std::move(service));
    }
    return m_qsm_instance.get();
}

void QCoreServiceManager::Release() {
    if (m_qsm_init.load()) {
        m_qsm_instance.reset();
    }
}

QCoreServiceManager::QCoreServiceManager(std::shared_ptr<ICoreService> service, const QString& settingsPath)
    : QObject(nullptr) {
    m_db = new QCoreServiceDatabase(this);
    m_service = service ? std::move(service) : std::make_shared<Core::CoreService>();
    const QString path =
        settingsPath.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/viewer_settings.ini"
            : settingsPath;
    m_settings = new QLocalSettings(path, QSettings::IniFormat, this);
    qRegisterMetaType<QCoreServiceReplyPtr>("QCoreServiceReplyPtr");
    qRegisterMetaType<QCoreServiceEventPtr>("QCoreServiceEventPtr");
    OpenLayoutItem::Register();
}

QCoreServiceManager::~QCoreServiceManager() {
    m_loginID.clear();
    m_service.reset();
}

void QCoreServiceManager::Start() {
    VLOG_INFO(kTag, "Start QCoreServiceManager");
    m_service->Start();
}

void QCoreServiceManager::Stop() {
    VLOG_INFO(kTag, "Stop QCoreServiceManager instance");
    m_service->Stop();
}

QSharedPointer<QCoreServiceRequestor> QCoreServiceManager::makeServiceRequestor(QObject* receiver,
                                                                              const ReplyCallback& callback) {
    QSharedPointer<QCoreServiceRequestor> requestor(new QCoreServiceRequestor());
    if (callback) {
        connect(requestor.data(), &QCoreServiceRequestor::Completed, receiver, callback, Qt::QueuedConnection);
    }
    return requestor;
}

void QCoreServiceManager::transferServiceResponse(const QSharedPointer<QCoreServiceRequestor>& requestor,
                                                  std::shared_ptr<ResponseBase> response) {
    QCoreServiceReplyPtr reply(new QCoreServiceReply());
    reply->requestor = requestor;
    reply->responseData = std::move(response);
    emit requestor->Completed(reply);
}

void QCoreServiceManager::RequestToCoreService(Operation operation, QObject* receiver,
                                               const std::shared_ptr<RequestBase>& request,
                                               const ReplyCallback& callback) {
    request->userID = m_loginID;
    auto requestor = makeServiceRequestor(receiver, callback);
    // The bound copy keeps the service alive for the call.
    std::shared_ptr<ICoreService> service = m_service;
    VLOG_DEBUG(kTag, "RequestToCoreService():: request start");
    ((*service).*operation)(request, [requestor](const std::shared_ptr<ResponseBase>& response) {
        VLOG_DEBUG(kTag, "CoreService response isSuccess={}", response && response->isSuccess());
        transferServiceResponse(requestor, response);
    });
}

void QCoreServiceManager::Login(const QString& id, const QString& password, QObject* receiver,
                                const ReplyCallback& callback) {
    m_loginID = id.toStdString();
    if (m_db) {
        m_db->SetLoginUserID(m_loginID);
    }
    auto request = std::make_shared<Core::LoginRequest>();
    request->userID = m_loginID;
    request->password = password.toStdString();
    auto requestor = makeServiceRequestor(receiver, callback);
    m_service->Login(request, [this, requestor, loginID = m_loginID](const std::shared_ptr<ResponseBase>& response) {
        const bool failed = !response || response->isFailed();
        VLOG_DEBUG(kTag, "CoreService Login response isFailed={}", failed);
        transferServiceResponse(requestor, response);
        if (failed) {
            return;
        }
        auto start = std::make_shared<Core::StartEventServiceRequest>();
        // The service serves only requests of the session's own user.
        start->userID = loginID;
        start->eventHandler = [this](const std::shared_ptr<EventBase>& event) { coreServiceEventHandler(event); };
        m_service->StartEventService(start, ResponseHandler());
    });
}

void QCoreServiceManager::Logout() {
    auto request = std::make_shared<Core::LogoutRequest>();
    request->userID = m_loginID;
    m_service->Logout(request, ResponseHandler());
}

void QCoreServiceManager::emitEvent(const std::shared_ptr<EventBase>& event) {
    QCoreServiceEventPtr wrapped(new QCoreServiceEvent());
    wrapped->eventData = event;
    emit coreServiceEventTriggered(wrapped);
}

void QCoreServiceManager::coreServiceEventHandler(const std::shared_ptr<EventBase>& event) {
    if (!event) {
        return;
    }
    // The cache first, so that every receiver already reads the state after the event.
    if (QCoreServiceDatabase* db = m_db.data()) {
        db->Update(event);
    }
    emitEvent(event);
    if (event->EventTypeId() == Core::FullInfoEvent::TypeId) {
        emitEvent(std::make_shared<Core::LoadLatestSettingsEvent>());
    }
}

std::string QCoreServiceManager::CreateNewUUidString() { return CreateNewUUidQString().toStdString(); }

QString QCoreServiceManager::CreateNewUUidQString() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
