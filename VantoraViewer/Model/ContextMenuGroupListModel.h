#pragma once

#include "QCoreServiceEvent.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

// One group the "Move to" menus offer.
struct GroupItem {
    QString groupName;
    QString groupId;
};

// Every group of the resource tree, one row each in ascending id order, kept current from the
// service events; the sort model in front of it gives the order the menus show.
class ContextMenuGroupListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    static constexpr int kGroupIdRole = Qt::UserRole;
    static constexpr int kGroupNameRole = Qt::UserRole + 1;

    explicit ContextMenuGroupListModel(QObject* parent = nullptr);
    ~ContextMenuGroupListModel() override;

    int count() const { return m_items.size(); }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rebuilds the rows from the cache.
    void initialize();

    // The model owns the items it is given.
    void append(GroupItem* item);
    void insert(int pos, GroupItem* item);
    void remove(int pos);
    void removeAll();
    QList<GroupItem*> getData() const { return m_items; }

signals:
    void countChanged();

public slots:
    void coreServiceEventTriggered(QCoreServiceEventPtr event);

private:
    void rebuild();

    QList<GroupItem*> m_items;
};
