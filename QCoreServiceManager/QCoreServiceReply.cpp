#include "QCoreServiceReply.h"

QCoreServiceReply::~QCoreServiceReply() = default;
