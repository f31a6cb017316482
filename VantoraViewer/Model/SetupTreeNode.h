#pragma once

// One node of the setup window's navigation tree, built declaratively in QML: elements
// written inside an element become its children. The node does not own its children in its
// destructor; only clear() deletes them (the QML engine owns the declared elements).
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QVariant>

class SetupTreeNode : public QObject {
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "nodes")
    Q_PROPERTY(QQmlListProperty<SetupTreeNode> nodes READ nodes)
public:
    explicit SetupTreeNode(QObject* parent = nullptr);
    ~SetupTreeNode() override;

    QQmlListProperty<SetupTreeNode> nodes();

    Q_INVOKABLE int count() const { return m_childNodes.size(); }
    // Null when the row is out of range.
    Q_INVOKABLE SetupTreeNode* child(int row) const;
    // 0 for a root; -1 when the parent's list does not hold this node.
    Q_INVOKABLE int row() const;
    // A negative row appends; a row above the count changes nothing. The parent stays as it was.
    Q_INVOKABLE bool insertNode(SetupTreeNode* node, int row);
    Q_INVOKABLE SetupTreeNode* parentNode() const { return m_parentNode; }
    Q_INVOKABLE void setParentNode(SetupTreeNode* node) { m_parentNode = node; }
    // Deletes every child, then empties the list.
    Q_INVOKABLE void clear();

    QVariant nodeValue() const { return m_nodeValue; }

private:
    static void append_element(QQmlListProperty<SetupTreeNode>* list, SetupTreeNode* node);
    static int count_element(QQmlListProperty<SetupTreeNode>* list);
    static SetupTreeNode* at_element(QQmlListProperty<SetupTreeNode>* list, int index);
    static void clear_element(QQmlListProperty<SetupTreeNode>* list);

    QList<SetupTreeNode*> m_childNodes;
    SetupTreeNode* m_parentNode = nullptr;
    QVariant m_nodeValue;
};

Q_DECLARE_METATYPE(SetupTreeNode*)
