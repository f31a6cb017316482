#pragma once

#include "ServiceRecords.h"

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>

#include <memory>

// One service or device event on its way to the Qt receivers; they switch on EventTypeId.
class QCoreServiceEvent : public QObject {
    Q_OBJECT
public:
    QCoreServiceEvent() = default;
    ~QCoreServiceEvent() override;

    std::shared_ptr<Vantora::EventBase> eventData;
};

using QCoreServiceEventPtr = QSharedPointer<QCoreServiceEvent>;
Q_DECLARE_METATYPE(QCoreServiceEventPtr)
