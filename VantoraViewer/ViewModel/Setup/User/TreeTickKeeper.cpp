#include "TreeTickKeeper.h"

#include "Model/BaseTreeItemInfo.h"
#include "Model/BaseTreeModel.h"
#include "Model/TreeProxyModel.h"

TreeTickKeeper::TreeTickKeeper(QObject* parent) : QObject(parent) {}

void TreeTickKeeper::setSelectionModel(QItemSelectionModel* selection) {
    if (selection == m_selection) {
        return;
    }
    if (m_selection) {
        disconnect(m_selection, nullptr, this, nullptr);
    }
    m_selection = selection;
    if (m_selection) {
        connect(m_selection, &QItemSelectionModel::selectionChanged, this, &TreeTickKeeper::recordTicks);
        connect(m_selection, &QItemSelectionModel::modelChanged, this, &TreeTickKeeper::attachModel);
    }
    attachModel();
    recordTicks();
    emit selectionModelChanged();
}

void TreeTickKeeper::setSingle(bool single) {
    if (single != m_single) {
        m_single = single;
        emit singleChanged();
    }
}

void TreeTickKeeper::clear() {
    setIds({}, {});
}

void TreeTickKeeper::attachModel() {
    if (m_model) {
        disconnect(m_model, nullptr, this, nullptr);
    }
    m_model = m_selection ? m_selection->model() : nullptr;
    if (m_model) {
        // Connected after the selection model's own handler, which clears it without a
        // signal: the ids recorded before the reset are still here.
        connect(m_model, &QAbstractItemModel::modelReset, this, &TreeTickKeeper::restoreTicks);
        if (auto* proxy = qobject_cast<TreeProxyModel*>(m_model.data())) {
            connect(proxy, &TreeProxyModel::filterAboutToChange, this, &TreeTickKeeper::filterAboutToChange);
            connect(proxy, &TreeProxyModel::filterTextChanged, this, &TreeTickKeeper::filterChanged);
        }
    }
}

QString TreeTickKeeper::idOf(const QModelIndex& index) const {
    const auto* info = qvariant_cast<BaseTreeItemInfo*>(index.data(BaseTreeModel::kDisplayRole));
    return info ? info->uuid() : QString();
}

QModelIndex TreeTickKeeper::findId(const QAbstractItemModel* model, const QString& id, const QModelIndex& parent) const {
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (idOf(index) == id) {
            return index;
        }
        const QModelIndex below = findId(model, id, index);
        if (below.isValid()) {
            return below;
        }
    }
    return {};
}

bool TreeTickKeeper::hiddenBySearch(const QString& id) const {
    const auto* proxy = qobject_cast<const TreeProxyModel*>(m_model.data());
    return proxy && !proxy->filterText().isEmpty() && proxy->sourceModel() &&
           findId(proxy->sourceModel(), id, {}).isValid();
}

void TreeTickKeeper::setIds(const QStringList& ids, const QStringList& hidden) {
    const bool hiddenChanged = hidden.size() != m_hidden.size();
    m_hidden = hidden;
    if (ids != m_ids) {
        m_ids = ids;
        emit tickedIdsChanged();
    }
    if (hiddenChanged) {
        emit hiddenCountChanged();
    }
}

void TreeTickKeeper::recordTicks() {
    if (m_restoring || m_filtering) {
        return;
    }
    QStringList selected;
    if (m_selection) {
        for (const QModelIndex& index : m_selection->selectedIndexes()) {
            const QString id = idOf(index);
            if (!id.isEmpty()) {
                selected << id;
            }
        }
    }
    if (m_single && !selected.isEmpty()) {
        setIds(selected, {});
        return;
    }
    // A press on a row that takes no tick (a device, the root) selects it without ticking it,
    // and a single-tick tree's view clears its tick for it: the tick and its band stay.
    if (m_single && m_selection && !m_selection->selection().isEmpty()) {
        reselect(true, false);
        return;
    }
    // The rows the search hides cannot be clicked: their ticks stay as they were.
    QStringList ids;
    for (const QString& id : qAsConst(m_ids)) {
        if (selected.contains(id) || m_hidden.contains(id)) {
            ids << id;
        }
    }
    for (const QString& id : qAsConst(selected)) {
        if (!ids.contains(id)) {
            ids << id;
        }
    }
    setIds(ids, m_hidden);
}

void TreeTickKeeper::reselect(bool clearFirst, bool dropMissing) {
    if (!m_selection || !m_model) {
        return;
    }
    m_restoring = true;
    QItemSelection kept;
    QModelIndex last;
    QStringList ids;
    QStringList hidden;
    for (const QString& id : qAsConst(m_ids)) {
        const QModelIndex index = findId(m_model, id, {});
        if (index.isValid()) {
            if (clearFirst || !m_selection->isSelected(index)) {
                kept.select(index, index);
            }
            last = index;
            ids << id;
        } else if (!dropMissing || hiddenBySearch(id)) {
            hidden << id;
            ids << id;
        }
    }
    if (clearFirst) {
        m_selection->select(kept, QItemSelectionModel::ClearAndSelect);
    } else if (!kept.isEmpty()) {
        m_selection->select(kept, QItemSelectionModel::Select);
    }
    // A single-selection tree draws its band at the current row: the tick's, or none when a
    // search hides the tick (the selection model moved it onto a row beside).
    if (m_single && last.isValid()) {
        m_selection->setCurrentIndex(last, QItemSelectionModel::NoUpdate);
    } else if (m_single && !m_selection->isSelected(m_selection->currentIndex())) {
        m_selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    m_restoring = false;
    setIds(ids, hidden);
}

void TreeTickKeeper::restoreTicks() {
    reselect(true, true);
    emit restored();
}

void TreeTickKeeper::filterAboutToChange() {
    m_filtering = true;
}

void TreeTickKeeper::filterChanged() {
    m_filtering = false;
    reselect(false, false);
}
