#include "QCoreServiceEvent.h"

QCoreServiceEvent::~QCoreServiceEvent() = default;
