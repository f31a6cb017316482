/*
 * Gives QML a list property over a node's children, plus the lookups a tree needs. nodes() hands
 * the engine four static callbacks, which find the node again through the list's object pointer
 * and work on the same child list as child(), insertNode() and clear(). A node's row is not stored
 * but searched for in its parent's list, so parent pointer and list have to agree.
 */
#include "SetupTreeNode.h"

#include <utility>

SetupTreeNode::SetupTreeNode(QObject* parent) : QObject(parent) {
    // The static makes the registration run once, with the first node created.
    static const int registered = qRegisterMetaType<SetupTreeNode*>("SetupTreeNode*");
    (void)registered;
    m_nodeValue = QVariant::fromValue(this);
}

SetupTreeNode::~SetupTreeNode() = default;

QQmlListProperty<SetupTreeNode> SetupTreeNode::nodes() {
    return QQmlListProperty<SetupTreeNode>(this, nullptr, &SetupTreeNode::append_element, &SetupTreeNode::count_element,
                                           &SetupTreeNode::at_element, &SetupTreeNode::clear_element);
}

SetupTreeNode* SetupTreeNode::child(int row) const {
    if (row < 0 || row >= m_childNodes.size()) {
        return nullptr;
    }
    return m_childNodes.at(row);
}

int SetupTreeNode::row() const {
    if (m_parentNode == nullptr) {
        return 0;
    }
    return m_parentNode->m_childNodes.indexOf(const_cast<SetupTreeNode*>(this));
}

bool SetupTreeNode::insertNode(SetupTreeNode* node, int row) {
    if (row > m_childNodes.size()) {
        return false;
    }
    if (row < 0) {
        m_childNodes.append(node);
    } else {
        // A row equal to the count is valid: with two children, row 2 adds a third, while row 3
        // was refused above.
        m_childNodes.insert(row, node);
    }
    return true;
}

void SetupTreeNode::clear() {
    // Taken out first: a child's own destructor must not see itself in this list.
    const QList<SetupTreeNode*> children = std::exchange(m_childNodes, {});
    qDeleteAll(children);
}

void SetupTreeNode::append_element(QQmlListProperty<SetupTreeNode>* list, SetupTreeNode* node) {
    auto* owner = static_cast<SetupTreeNode*>(list->object);
    if (owner == nullptr || node == nullptr) {
        return;
    }
    // Sets both sides of the link; after insertNode() the caller has to set the parent itself
    // before row() can find the node.
    node->setParentNode(owner);
    owner->m_childNodes.append(node);
}

int SetupTreeNode::count_element(QQmlListProperty<SetupTreeNode>* list) {
    return static_cast<SetupTreeNode*>(list->object)->count();
}

SetupTreeNode* SetupTreeNode::at_element(QQmlListProperty<SetupTreeNode>* list, int index) {
    return static_cast<SetupTreeNode*>(list->object)->child(index);
}

void SetupTreeNode::clear_element(QQmlListProperty<SetupTreeNode>* list) {
    static_cast<SetupTreeNode*>(list->object)->clear();
}
