#pragma once

// The setup window's navigation tree as an item model over SetupTreeNode elements declared
// in QML; elements written inside the model become its top-level rows. Both roles give the
// node itself, so a view reads the element's own properties (display, status, icon).
#include "Model/SetupTreeNode.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QQmlListProperty>

#include <memory>

class SetupMainTreeViewModel : public QAbstractItemModel {
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "nodes")
    Q_PROPERTY(QQmlListProperty<SetupTreeNode> nodes READ nodes)
public:
    explicit SetupMainTreeViewModel(QObject* parent = nullptr);
    ~SetupMainTreeViewModel() override;

    QQmlListProperty<SetupTreeNode> nodes() { return m_root->nodes(); }
    SetupTreeNode* rootNode() const { return m_root.get(); }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    SetupTreeNode* nodeOf(const QModelIndex& index) const;

    std::unique_ptr<SetupTreeNode> m_root;
};
