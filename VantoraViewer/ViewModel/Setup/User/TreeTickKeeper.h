#pragma once

#include <QItemSelectionModel>
#include <QObject>
#include <QPointer>
#include <QStringList>

// Keeps a selection tree's ticked items across a rebuild of its model. A service event
// rebuilds the channel and layout trees with one model reset, which empties the selection
// model; the operator's ticks are then re-selected by item id, so that a dialog open during
// the event saves what the operator ticked. Ids that no longer name a row are dropped.
class TreeTickKeeper : public QObject {
    Q_OBJECT
    Q_PROPERTY(QItemSelectionModel* selectionModel READ selectionModel WRITE setSelectionModel NOTIFY
                   selectionModelChanged)
    Q_PROPERTY(QStringList tickedIds READ tickedIds NOTIFY tickedIdsChanged)
public:
    explicit TreeTickKeeper(QObject* parent = nullptr);

    QItemSelectionModel* selectionModel() const { return m_selection; }
    void setSelectionModel(QItemSelectionModel* selection);
    // The ids of the ticked rows, in tick order.
    QStringList tickedIds() const { return m_ids; }

signals:
    void selectionModelChanged();
    void tickedIdsChanged();
    // After a rebuild, once the kept ticks are selected again.
    void restored();

private:
    void attachModel();
    void recordTicks();
    void restoreTicks();
    QString idOf(const QModelIndex& index) const;
    QModelIndex findId(const QString& id, const QModelIndex& parent) const;

    QPointer<QItemSelectionModel> m_selection;
    QPointer<QAbstractItemModel> m_model;
    QStringList m_ids;
    bool m_restoring = false;
};
