/*
 * Filters the setup tree row by row: setFilterText() stores the typed text as an escaped pattern,
 * and filterAcceptsRow() tests it against the display property of the node behind a row.
 */
#include "SetupMainTreeFilterProxyModel.h"

#include "Model/SetupTreeNode.h"

#include <QRegularExpression>

SetupMainTreeFilterProxyModel::SetupMainTreeFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {
    // Recursive filtering keeps a rejected row when a row below it is accepted; without it a
    // rejected section would hide its matching pages.
    setRecursiveFilteringEnabled(true);
}

void SetupMainTreeFilterProxyModel::setFilterText(const QString& text) {
    setFilterRegularExpression(
        QRegularExpression(QRegularExpression::escape(text), QRegularExpression::CaseInsensitiveOption));
}

bool SetupMainTreeFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QRegularExpression expression = filterRegularExpression();
    // Cleared text gives an empty pattern, and sections must pass then too, so this comes before
    // the status test.
    if (expression.pattern().isEmpty()) {
        return true;
    }
    if (sourceModel() == nullptr) {
        return false;
    }
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid()) {
        return false;
    }
    const auto* node = index.data(0).value<SetupTreeNode*>();
    if (node == nullptr) {
        return false;
    }
    // Sections (status 0) show only through a page that matches.
    if (node->property("status").toInt() == 0) {
        return false;
    }
    return expression.match(node->property("display").toString()).hasMatch();
}
