/*
 * Stores the three values of one tab and announces each write through a signal that carries the
 * value just stored; construction and destruction add only a log line.
 */
#include "LayoutTabModel.h"

#include "ViewerLogging.h"

#include <QDebug>

LayoutTabModel::LayoutTabModel(QObject* parent) : QObject(parent) { qCDebug(lcModel) << "LayoutTabModel()"; }

LayoutTabModel::~LayoutTabModel() { qCDebug(lcModel) << "~LayoutTabModel()"; }

void LayoutTabModel::setItemType(int value) {
    m_itemType = value;
    emit itemTypeChanged(m_itemType);
}

void LayoutTabModel::setUuid(const QString& value) {
    m_uuid = value;
    emit uuidChanged(m_uuid);
}

void LayoutTabModel::setText(const QString& value) {
    m_text = value;
    emit textChanged(m_text);
}
