#pragma once

#include "ViewModel/Setup/SetupTableModel.h"

#include "QCoreServiceEvent.h"

// The user table of the setup window: one row per cached user, shown by login id, with the
// check boxes that pick users for deletion. The owner account is never sent for removal.
class UserListViewModel : public SetupTableModel {
    Q_OBJECT
public:
    enum Column { UserGuid, Check, Id, Name, Type, GroupId, Group, Description, ColumnCount };

    explicit UserListViewModel(QObject* parent = nullptr);

    Q_INVOKABLE void reset() override;
    Q_INVOKABLE void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override {
        SetupTableModel::sort(column, order);
    }
    Q_INVOKABLE QString getUserId(int rowNum) const;
    Q_INVOKABLE void deleteUser();
    Q_INVOKABLE void editUser(int row, int col, const QString& item);

    int selectedRowCount() const override;

signals:
    void resultMessage(bool success, const QString& msg);

public slots:
    void coreServiceEventTriggered(QCoreServiceEventPtr event);

protected:
    const char* checkLogPrefix() const override { return "[UserListViewModel]"; }
    bool checkAnnouncesCount() const override { return true; }
};
