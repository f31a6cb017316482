#pragma once

// Small models for the controls' Qt Quick tests, offering what the controls read of the
// program's models: a table that sorts on request, and a tree source model with its filter
// proxy (payload in role 257, "filterText", "getModelIndex").
#include <QtCore/QAbstractTableModel>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QVariantList>
#include <QtGui/QStandardItemModel>

namespace Vantora::Test {

class TestTableModel : public QAbstractTableModel {
    Q_OBJECT
    Q_PROPERTY(int sortCount READ sortCount NOTIFY sorted)
    Q_PROPERTY(int lastSortColumn READ lastSortColumn NOTIFY sorted)
    Q_PROPERTY(int lastSortOrder READ lastSortOrder NOTIFY sorted)
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Each row a list of cell texts.
    Q_INVOKABLE void setRows(const QVariantList& rows);
    Q_INVOKABLE void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int sortCount() const { return sortCount_; }
    int lastSortColumn() const { return lastSortColumn_; }
    int lastSortOrder() const { return lastSortOrder_; }

signals:
    void sorted();

private:
    QList<QStringList> rows_;
    int columns_ = 0;
    int sortCount_ = 0;
    int lastSortColumn_ = -1;
    int lastSortOrder_ = -1;
};

// Rows from a list of records {id, name, itemType, itemStatus, selectable, children}; role
// 257 answers the payload {uuid, displayName, itemType, itemStatus}.
class TestTreeSourceModel : public QStandardItemModel {
    Q_OBJECT
public:
    static constexpr int PayloadRole = 257;
    using QStandardItemModel::QStandardItemModel;

    Q_INVOKABLE void load(const QVariantList& items);
    Q_INVOKABLE QModelIndex getModelIndex(const QString& id) const { return find("uuid", id); }
    Q_INVOKABLE QModelIndex getIndexByValue(const QString& name) const { return find("displayName", name); }
    QHash<int, QByteArray> roleNames() const override;

private:
    void append(QStandardItem* parent, const QVariantList& items);
    QModelIndex find(const QString& key, const QString& value) const;
};

class TestTreeProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
public:
    explicit TestTreeProxyModel(QObject* parent = nullptr);

    Q_INVOKABLE void load(const QVariantList& items) { source_.load(items); }
    QString filterText() const { return filterText_; }
    void setFilterText(const QString& text);
    Q_INVOKABLE bool isSelectable(const QModelIndex& index) const {
        return index.isValid() && flags(index).testFlag(Qt::ItemIsSelectable);
    }

signals:
    void filterTextChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    TestTreeSourceModel source_;
    QString filterText_;
};

void registerTestModels();

} // namespace Vantora::Test
