/*
 * Stores a tree row's status and display name, each before its change signal goes out, so a slot
 * that reads the getter finds the new value.
 */
#include "BaseTreeItemInfo.h"

#include "ViewerLogging.h"

#include <QDebug>

BaseTreeItemInfo::BaseTreeItemInfo(QObject* parent) : QObject(parent) {}

BaseTreeItemInfo::~BaseTreeItemInfo() { qCDebug(lcModel) << "TreeItemInfo::~BaseTreeItemInfo()"; }

void BaseTreeItemInfo::setItemStatus(int status) {
    m_itemStatus = status;
    emit itemStatusChanged(status);
}

void BaseTreeItemInfo::setDisplayName(const QString& name) {
    m_displayName = name;
    emit displayNameChanged(name);
}
