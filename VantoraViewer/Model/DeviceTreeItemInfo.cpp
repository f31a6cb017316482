#include "DeviceTreeItemInfo.h"

#include "TreeLogging.h"

#include <QDebug>

DeviceTreeItemInfo::DeviceTreeItemInfo(QObject* parent) : BaseTreeItemInfo(parent) {}

DeviceTreeItemInfo::~DeviceTreeItemInfo() { qCDebug(lcTreeModel) << "DeviceTreeItemInfo::~DeviceTreeItemInfo()"; }
