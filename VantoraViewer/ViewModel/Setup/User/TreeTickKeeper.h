#pragma once

#include <QItemSelectionModel>
#include <QObject>
#include <QPointer>
#include <QStringList>

// Keeps a selection tree's ticked items across a rebuild of its model and across a search.
// A service event rebuilds the channel and layout trees with one model reset, which empties
// the selection model; the operator's ticks are then re-selected by item id, so that a dialog
// open during the event saves what the operator ticked. Ids that no longer name a row are
// dropped. A search (the tree proxy's filter text) takes the rows it hides out of the model,
// and the selection model forgets them: their ids stay ticked here, counted as hidden, and
// are selected again once a search shows their rows.
class TreeTickKeeper : public QObject {
    Q_OBJECT
    Q_PROPERTY(QItemSelectionModel* selectionModel READ selectionModel WRITE setSelectionModel NOTIFY
                   selectionModelChanged)
    Q_PROPERTY(QStringList tickedIds READ tickedIds NOTIFY tickedIdsChanged)
    Q_PROPERTY(int hiddenCount READ hiddenCount NOTIFY hiddenCountChanged)
    Q_PROPERTY(bool single READ single WRITE setSingle NOTIFY singleChanged)
public:
    explicit TreeTickKeeper(QObject* parent = nullptr);

    QItemSelectionModel* selectionModel() const { return m_selection; }
    void setSelectionModel(QItemSelectionModel* selection);
    // The ids of the ticked rows, hidden ones included, in tick order.
    QStringList tickedIds() const { return m_ids; }
    // How many of them the search hides now.
    int hiddenCount() const { return static_cast<int>(m_hidden.size()); }
    // A tree of one tick: a new tick replaces a hidden one.
    bool single() const { return m_single; }
    void setSingle(bool single);

    // Forgets every tick, the hidden ones too; the owner clears the selection.
    Q_INVOKABLE void clear();

signals:
    void selectionModelChanged();
    void tickedIdsChanged();
    void hiddenCountChanged();
    void singleChanged();
    // After a rebuild, once the kept ticks are selected again.
    void restored();

private:
    void attachModel();
    void recordTicks();
    void restoreTicks();
    void filterAboutToChange();
    void filterChanged();
    // Selects the kept ids that have rows; the others are hidden when the search hides them,
    // else dropped with `dropMissing`.
    void reselect(bool clearFirst, bool dropMissing);
    bool hiddenBySearch(const QString& id) const;
    void setIds(const QStringList& ids, const QStringList& hidden);
    QString idOf(const QModelIndex& index) const;
    QModelIndex findId(const QAbstractItemModel* model, const QString& id, const QModelIndex& parent) const;

    QPointer<QItemSelectionModel> m_selection;
    QPointer<QAbstractItemModel> m_model;
    QStringList m_ids;
    QStringList m_hidden;
    bool m_restoring = false;
    bool m_filtering = false;
    bool m_single = false;
};
