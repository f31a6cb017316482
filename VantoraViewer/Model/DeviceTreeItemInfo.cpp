#include "DeviceTreeItemInfo.h"

#include <QDebug>

DeviceTreeItemInfo::DeviceTreeItemInfo(QObject* parent) : BaseTreeItemInfo(parent) {}

DeviceTreeItemInfo::~DeviceTreeItemInfo() { qDebug() << "DeviceTreeItemInfo::~DeviceTreeItemInfo()"; }
