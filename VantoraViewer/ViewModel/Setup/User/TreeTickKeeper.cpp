#include "TreeTickKeeper.h"

#include "Model/BaseTreeItemInfo.h"
#include "Model/BaseTreeModel.h"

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

void TreeTickKeeper::attachModel() {
    if (m_model) {
        disconnect(m_model, nullptr, this, nullptr);
    }
    m_model = m_selection ? m_selection->model() : nullptr;
    if (m_model) {
        // Connected after the selection model's own handler, which clears it without a
        // signal: the ids recorded before the reset are still here.
        connect(m_model, &QAbstractItemModel::modelReset, this, &TreeTickKeeper::restoreTicks);
    }
}

QString TreeTickKeeper::idOf(const QModelIndex& index) const {
    const auto* info = qvariant_cast<BaseTreeItemInfo*>(index.data(BaseTreeModel::kDisplayRole));
    return info ? info->uuid() : QString();
}

QModelIndex TreeTickKeeper::findId(const QString& id, const QModelIndex& parent) const {
    for (int row = 0; row < m_model->rowCount(parent); ++row) {
        const QModelIndex index = m_model->index(row, 0, parent);
        if (idOf(index) == id) {
            return index;
        }
        const QModelIndex below = findId(id, index);
        if (below.isValid()) {
            return below;
        }
    }
    return {};
}

void TreeTickKeeper::recordTicks() {
    if (m_restoring) {
        return;
    }
    QStringList ids;
    if (m_selection) {
        for (const QModelIndex& index : m_selection->selectedIndexes()) {
            const QString id = idOf(index);
            if (!id.isEmpty()) {
                ids << id;
            }
        }
    }
    if (ids != m_ids) {
        m_ids = ids;
        emit tickedIdsChanged();
    }
}

void TreeTickKeeper::restoreTicks() {
    if (!m_selection || !m_model) {
        return;
    }
    m_restoring = true;
    QItemSelection kept;
    for (const QString& id : qAsConst(m_ids)) {
        const QModelIndex index = findId(id, {});
        if (index.isValid()) {
            kept.select(index, index);
        }
    }
    m_selection->select(kept, QItemSelectionModel::ClearAndSelect);
    m_restoring = false;
    recordTicks();
    emit restored();
}
