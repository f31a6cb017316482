#pragma once

#include <QCollator>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>

// The filter-and-sort proxy in front of every tree: rows whose name holds the search text as
// literal, case-insensitive text stay, with their ancestors; siblings sort by name in the
// collation of the default locale at construction, category kinds keep their built order.
class BaseTreeItemInfo;
class BaseTreeModel;

class TreeProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
public:
    explicit TreeProxyModel(QObject* parent = nullptr);
    ~TreeProxyModel() override;

    QString filterText() const { return m_filterText; }
    void setSourceModel(QAbstractItemModel* model) override;
    // The kinds whose rows keep the order the model built them in and never match by name.
    static bool isFixedOrderKind(int itemType);
    // Whether the row can be ticked, as the source model's flags say; the trees draw a tick
    // box only there.
    Q_INVOKABLE bool isSelectable(const QModelIndex& index) const;

signals:
    // Around a change of the search text: the rows it hides leave the model in between.
    void filterAboutToChange();
    void filterTextChanged();
    // Declared for the views to connect to; the proxy does not emit them.
    void filterParentExpand(QModelIndex index);
    void filterParentExpand2(int index);

public slots:
    void setFilterText(QString value);
    void doSort(Qt::SortOrder order);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    BaseTreeItemInfo* payloadOf(const QModelIndex& index) const;

    QString m_filterText;
    QPointer<BaseTreeModel> m_treeSource;  // the source when it is a tree model
    QCollator m_collator;
};
