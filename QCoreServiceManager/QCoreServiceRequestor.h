#pragma once

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>

class QCoreServiceReply;
using QCoreServiceReplyPtr = QSharedPointer<QCoreServiceReply>;

// Carries the replies of one request to its receiver: Completed is connected, queued, to the
// receiver's callback with the receiver as context, so the callback runs on the receiver's
// thread and is dropped with the receiver.
class QCoreServiceRequestor : public QObject {
    Q_OBJECT
public:
    QCoreServiceRequestor() = default;
    ~QCoreServiceRequestor() override;

signals:
    void Completed(QCoreServiceReplyPtr reply);
};
