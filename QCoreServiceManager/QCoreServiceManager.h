#pragma once

#include "QCoreServiceEvent.h"
#include "QCoreServiceReply.h"
#include "QCoreServiceRequestor.h"

#include "ICoreService.h"
#include "ServiceRecords.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class QCoreServiceDatabase;
class QLocalSettings;

// The one object through which the Qt side talks to the service. It owns the service, the
// user interface's cached copy of the service data and the local settings; it stamps the
// logged-in user on every request, hands each answer to the caller's thread through a
// per-request requestor, and turns every service event into coreServiceEventTriggered,
// after the cache has taken it in. Every operation is called from the GUI thread.
class QCoreServiceManager : public QObject {
    Q_OBJECT
public:
    using ReplyCallback = std::function<void(const QCoreServiceReplyPtr&)>;
    using Operation = void (Vantora::Core::ICoreService::*)(const std::shared_ptr<Vantora::RequestBase>&,
                                                            const Vantora::ResponseHandler&);

    // The process-wide bridge over the program's engine, made on the first call; null after
    // Release.
    static QCoreServiceManager* Instance();
    // As the first Instance call, but over the given service (the seam for tests that give
    // the bridge a scripted service). Returns the existing instance when one was made.
    static QCoreServiceManager* CreateInstance(std::shared_ptr<Vantora::Core::ICoreService> service);
    // Drops the instance; Stop must have come first, since the service's event handler
    // points at the bridge.
    static void Release();

    // A bridge over `service`, or over a new engine when it is null, with its settings in
    // `settingsPath` (empty: "viewer_settings.ini" in the application's data folder).
    explicit QCoreServiceManager(std::shared_ptr<Vantora::Core::ICoreService> service = nullptr,
                                 const QString& settingsPath = QString());
    ~QCoreServiceManager() override;

    void Start();
    void Stop();

    // Logs the id in; on success the service's event stream starts, and the reply reaches
    // the callback before the first event.
    void Login(const QString& id, const QString& password, QObject* receiver, const ReplyCallback& callback);
    void Logout();

    // Runs one service operation as the logged-in user; every answer reaches the callback
    // on the receiver's thread while the receiver lives. An empty callback is allowed.
    void RequestToCoreService(Operation operation, QObject* receiver,
                              const std::shared_ptr<Vantora::RequestBase>& request, const ReplyCallback& callback);

    static std::string CreateNewUUidString();
    static QString CreateNewUUidQString();

    QPointer<QCoreServiceDatabase> DB() const { return m_db; }
    QPointer<QLocalSettings> Settings() const { return m_settings; }

signals:
    void coreServiceEventTriggered(QCoreServiceEventPtr event);

private:
    QSharedPointer<QCoreServiceRequestor> makeServiceRequestor(QObject* receiver, const ReplyCallback& callback);
    static void transferServiceResponse(const QSharedPointer<QCoreServiceRequestor>& requestor,
                                        std::shared_ptr<Vantora::ResponseBase> response);
    void coreServiceEventHandler(const std::shared_ptr<Vantora::EventBase>& event);
    void emitEvent(const std::shared_ptr<Vantora::EventBase>& event);

    static std::shared_ptr<QCoreServiceManager> m_qsm_instance;
    static std::atomic<bool> m_qsm_init;

    QPointer<QCoreServiceDatabase> m_db;
    QPointer<QLocalSettings> m_settings;
    std::shared_ptr<Vantora::Core::ICoreService> m_service;
    std::string m_loginID;
};
