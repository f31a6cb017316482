/*
 * Offers the groups known to the core service as a flat list of names and ids. Rows come from two
 * places: a full info event carries its own groups, while initialize reads them from the service's
 * database, which rebuild does again after a group was saved or removed. Each path adds rows
 * through append and insert, so the row signals of the base class also drive countChanged.
 */
#include "ContextMenuGroupListModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "ServiceEvents.h"

#include "ViewerLogging.h"

#include <QDebug>

using namespace Vantora;

ContextMenuGroupListModel::ContextMenuGroupListModel(QObject* parent) : QAbstractListModel(parent) {
    // A queued connection stores a copy of its arguments, which Qt can do only for a type its
    // metatype system knows, so the registration comes before the connect.
    qRegisterMetaType<QCoreServiceEventPtr>("QCoreServiceEventPtr");
    // The groups change with the service's events: bindings to the count follow them.
    connect(this, &QAbstractItemModel::modelReset, this, &ContextMenuGroupListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsInserted, this, &ContextMenuGroupListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ContextMenuGroupListModel::countChanged);
    // Without a manager no events arrive, and the rows change only through direct calls.
    if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
        // Queued delivery runs the slot from the event loop of the model's own thread, whichever
        // thread emits the signal.
        connect(bridge, &QCoreServiceManager::coreServiceEventTriggered, this,
                &ContextMenuGroupListModel::coreServiceEventTriggered, Qt::QueuedConnection);
    }
}

ContextMenuGroupListModel::~ContextMenuGroupListModel() {
    qCDebug(lcModel) << "~ContextMenuGroupListModel()";
    removeAll();
}

int ContextMenuGroupListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_items.size();
}

QVariant ContextMenuGroupListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size()) {
        return QVariant();
    }
    const GroupItem* item = m_items.at(index.row());
    if (role == kGroupNameRole) {
        return item->groupName;
    }
    if (role == kGroupIdRole) {
        return item->groupId;
    }
    return QVariant();
}

QHash<int, QByteArray> ContextMenuGroupListModel::roleNames() const {
    return {{kGroupIdRole, "groupId"}, {kGroupNameRole, "groupName"}};
}

void ContextMenuGroupListModel::append(GroupItem* item) { insert(m_items.size(), item); }

// Takes ownership even when it refuses the position: the item is then deleted, so the caller must
// not use it afterwards. With 3 rows, positions 0 to 3 are accepted and 4 is refused.
void ContextMenuGroupListModel::insert(int pos, GroupItem* item) {
    if (!item || pos < 0 || pos > m_items.size()) {
        delete item;
        return;
    }
    beginInsertRows(QModelIndex(), pos, pos);
    m_items.insert(pos, item);
    endInsertRows();
}

void ContextMenuGroupListModel::remove(int pos) {
    if (pos < 0 || pos >= m_items.size()) {
        return;
    }
    beginRemoveRows(QModelIndex(), pos, pos);
    delete m_items.takeAt(pos);
    endRemoveRows();
}

void ContextMenuGroupListModel::removeAll() {
    // An empty list causes no reset, and so no countChanged.
    if (m_items.isEmpty()) {
        return;
    }
    beginResetModel();
    qDeleteAll(m_items);
    m_items.clear();
    endResetModel();
}

// Appends behind the rows already present and clears nothing itself; without a manager or database
// it adds nothing.
void ContextMenuGroupListModel::initialize() {
    qCDebug(lcModel) << "ContextMenuGroupListModel::initializeTree()";
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    QCoreServiceDatabase* db = bridge ? bridge->DB().data() : nullptr;
    if (!db) {
        return;
    }
    for (const auto& entry : db->GetGroups()) {
        append(new GroupItem{QString::fromStdString(entry.second.name), QString::fromStdString(entry.first)});
    }
}

// Clearing first keeps the groups from being listed twice. If the database is not available, the
// list stays empty.
void ContextMenuGroupListModel::rebuild() {
    removeAll();
    initialize();
}

void ContextMenuGroupListModel::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (!event || !event->eventData) {
        return;
    }
    // The type id decides which event class the data is cast to below.
    const EventBase& e = *event->eventData;
    switch (e.EventTypeId()) {
    case Core::FullInfoEvent::TypeId:
        // A later login in the same window brings a new snapshot: the rows of the previous
        // one must not stay beside it.
        removeAll();
        for (const auto& entry : static_cast<const Core::FullInfoEvent&>(e).groups) {
            append(new GroupItem{QString::fromStdString(entry.second.name), QString::fromStdString(entry.first)});
        }
        break;
    case Core::SaveGroupEvent::TypeId:
        qCDebug(lcModel) << "ResourceTreeModel::Event_SaveGroup()";
        rebuild();
        break;
    case Core::RemoveGroupsEvent::TypeId:
        qCDebug(lcModel) << "ResourceTreeModel::Event_RemoveGroup()";
        rebuild();
        break;
    default:
        break;
    }
}
