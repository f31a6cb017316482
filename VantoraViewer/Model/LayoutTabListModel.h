#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class LayoutTabModel;

// The open tabs of a window, in tab order, with an index from uuid to tab that holds exactly
// the open tabs under their current uuids. The list owns every tab it takes. Writes through
// setData emit no dataChanged: the writer, the tab bar's delegate, already shows the value.
class LayoutTabListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles {
        ItemTypeRole = Qt::UserRole + 1,
        NameRole,
        UuidRole,
    };

    explicit LayoutTabListModel(QObject* parent = nullptr);
    ~LayoutTabListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    Q_INVOKABLE QStringList closeAllButThis(const QString& uuid);

    bool contains(const QString& uuid) const;
    void updateLayout(const QString& uuid, const QString& text);
    QStringList getLayoutIdList() const;
    int count() const { return m_rows.size(); }

signals:
    void countChanged(int count);

public slots:
    void append(LayoutTabModel* tab);
    // A row outside 0..count takes nothing: the tab stays the caller's.
    void insert(LayoutTabModel* tab, int row);
    void remove(int row);
    // Only logs: dragging reorders the tab bar's own view, not the rows.
    void moveTab(int from, int to);
    void closeTab(const QString& uuid);
    void closeAll();

private:
    void unindex(LayoutTabModel* tab);

    QList<LayoutTabModel*> m_rows;
    QMap<QString, LayoutTabModel*> m_index;
};
