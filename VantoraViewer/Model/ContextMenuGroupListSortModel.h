#pragma once

#include <QSortFilterProxyModel>

// The groups of the "Move to" menus in the user's locale order of their names (role 257).
class ContextMenuGroupListSortModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    static constexpr int kGroupNameRole = Qt::UserRole + 1;

    explicit ContextMenuGroupListSortModel(QObject* parent = nullptr);
    ~ContextMenuGroupListSortModel() override;

public slots:
    void doSort(Qt::SortOrder order);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
