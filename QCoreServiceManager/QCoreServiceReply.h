#pragma once

#include "QCoreServiceRequestor.h"

#include "ServiceRecords.h"

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>

#include <memory>

// One answer of the service. Holding the requestor keeps its connection, and so the pending
// queued call, alive until the reply itself is released.
class QCoreServiceReply : public QObject {
    Q_OBJECT
public:
    QCoreServiceReply() = default;
    ~QCoreServiceReply() override;

    std::shared_ptr<Vantora::ResponseBase> responseData;
    QSharedPointer<QCoreServiceRequestor> requestor;
};

Q_DECLARE_METATYPE(QCoreServiceReplyPtr)
