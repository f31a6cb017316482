/*
 * Passes the parent on to the base at construction and logs the destruction.
 */
#include "DeviceTreeItemInfo.h"

#include "ViewerLogging.h"

#include <QDebug>

DeviceTreeItemInfo::DeviceTreeItemInfo(QObject* parent) : BaseTreeItemInfo(parent) {}

DeviceTreeItemInfo::~DeviceTreeItemInfo() { qCDebug(lcModel) << "DeviceTreeItemInfo::~DeviceTreeItemInfo()"; }
