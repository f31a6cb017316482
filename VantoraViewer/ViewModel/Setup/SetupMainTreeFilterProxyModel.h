#pragma once

// The setup tree's filter: a page stays when its display text contains the typed text,
// case-insensitive; a section shows only through a page that stays.
#include <QSortFilterProxyModel>
#include <QString>

class SetupMainTreeFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit SetupMainTreeFilterProxyModel(QObject* parent = nullptr);

    // The text is matched as typed: characters such as "(" or "+" filter like any other.
    Q_INVOKABLE void setFilterText(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
