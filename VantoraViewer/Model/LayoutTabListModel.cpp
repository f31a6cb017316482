/*
 * Keeps a window's open tabs as rows for a Qt view, plus a map that answers lookups by uuid.
 * Changes to the set of rows run between the begin and end calls that Qt's models require, adjust
 * rows and map together, and then emit countChanged. Dropped tabs are deleted here, so a pointer
 * to a tab is dead once its row is gone.
 */
#include "LayoutTabListModel.h"

#include "LayoutTabModel.h"
#include "ViewerLogging.h"

#include <QDebug>

LayoutTabListModel::LayoutTabListModel(QObject* parent) : QAbstractListModel(parent) {
    qCDebug(lcModel) << "LayoutTabListModel::LayoutTabListModel()";
}

LayoutTabListModel::~LayoutTabListModel() {
    qCDebug(lcModel) << "LayoutTabListModel::~LayoutTabModel()";
    m_index.clear();
    qDeleteAll(m_rows);
}

// The list is flat, so a valid parent, which would be a row, reports no children.
int LayoutTabListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows.size(); }

QVariant LayoutTabListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size()) {
        return {};
    }
    const LayoutTabModel* tab = m_rows.at(index.row());
    switch (role) {
    case ItemTypeRole:
        return tab->itemType();
    case NameRole:
        return tab->text();
    case UuidRole:
        return tab->uuid();
    default:
        return {};
    }
}

QHash<int, QByteArray> LayoutTabListModel::roleNames() const {
    static const QHash<int, QByteArray> names{{ItemTypeRole, "itemType"}, {NameRole, "tabText"}, {UuidRole, "uuid"}};
    return names;
}

bool LayoutTabListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    qCDebug(lcModel) << "LayoutTabListModel::setData()";
    if (index.row() < 0 || index.row() >= m_rows.size()) {
        return false;
    }
    LayoutTabModel* tab = m_rows.at(index.row());
    switch (role) {
    case UuidRole:
        qCDebug(lcModel) << "LayoutTabListModel::setData UuidRole " << value.toString();
        // The old entry has to go before the uuid changes, because unindex looks the tab up under
        // its current uuid. Done later, contains() would still answer true for the old one.
        unindex(tab);
        tab->setUuid(value.toString());
        m_index.insert(tab->uuid(), tab);
        return true;
    case NameRole:
        qCDebug(lcModel) << "LayoutTabListModel::setData NameRole " << value.toString();
        tab->setText(value.toString());
        return true;
    case ItemTypeRole:
        qCDebug(lcModel) << "LayoutTabListModel::setData ItemTypeRole " << value.toString();
        tab->setItemType(value.toInt());
        return true;
    default:
        return false;
    }
}

void LayoutTabListModel::unindex(LayoutTabModel* tab) {
    // Only the entry that names this very tab: the index never keeps a closed tab.
    const auto entry = m_index.find(tab->uuid());
    // A second tab inserted under the same uuid takes over the entry. When the first one then
    // goes, the pointers differ and the entry stays for the second.
    if (entry != m_index.end() && entry.value() == tab) {
        m_index.erase(entry);
    }
}

void LayoutTabListModel::append(LayoutTabModel* tab) { insert(tab, m_rows.size()); }

void LayoutTabListModel::insert(LayoutTabModel* tab, int row) {
    // A row equal to the size is allowed and appends, which is how append() uses it.
    if (row < 0 || row > m_rows.size()) {
        return;
    }
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, tab);
    m_index.insert(tab->uuid(), tab);
    endInsertRows();
    emit countChanged(m_rows.size());
}

void LayoutTabListModel::remove(int row) {
    if (row < 0 || row >= m_rows.size()) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    LayoutTabModel* tab = m_rows.takeAt(row);
    // Before the delete, since the uuid is read from the tab.
    unindex(tab);
    delete tab;
    endRemoveRows();
    emit countChanged(m_rows.size());
}

void LayoutTabListModel::moveTab(int from, int to) {
    qCDebug(lcModel) << "LayoutTabListModel::moveTab() idx" << from << " where" << to;
}

void LayoutTabListModel::closeTab(const QString& uuid) {
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row)->uuid() == uuid) {
            remove(row);
            // Stops at the first match, as the removal has shifted the rows behind it.
            return;
        }
    }
    qCDebug(lcModel) << "LayoutTabListModel::closeTab() index error " << -1;
}

void LayoutTabListModel::closeAll() {
    beginResetModel();
    while (!m_rows.isEmpty()) {
        delete m_rows.takeFirst();
    }
    m_index.clear();
    endResetModel();
    emit countChanged(0);
}

QStringList LayoutTabListModel::closeAllButThis(const QString& uuid) {
    QStringList closed;
    LayoutTabModel* kept = nullptr;
    beginResetModel();
    while (!m_rows.isEmpty()) {
        LayoutTabModel* tab = m_rows.takeFirst();
        // Only the first match is kept; a further tab with the same uuid is closed and listed like
        // the others. If no tab matches, the whole list is closed.
        if (!kept && tab->uuid() == uuid) {
            kept = tab;
            continue;
        }
        closed << tab->uuid();
        delete tab;
    }
    // The entries point at tabs deleted above, so the map is emptied and only the kept tab is
    // entered again.
    m_index.clear();
    if (kept) {
        m_rows.append(kept);
        m_index.insert(kept->uuid(), kept);
    }
    endResetModel();
    emit countChanged(m_rows.size());
    return closed;
}

bool LayoutTabListModel::contains(const QString& uuid) const { return m_index.contains(uuid); }

void LayoutTabListModel::updateLayout(const QString& uuid, const QString& text) {
    // A uuid with no open tab is ignored.
    if (LayoutTabModel* tab = m_index.value(uuid, nullptr)) {
        tab->setText(text);
    }
}

QStringList LayoutTabListModel::getLayoutIdList() const {
    QStringList ids;
    for (const LayoutTabModel* tab : m_rows) {
        ids << tab->uuid();
    }
    return ids;
}
