#include "QCoreServiceRequestor.h"

QCoreServiceRequestor::~QCoreServiceRequestor() = default;
