#pragma once

#include "ViewModel/Setup/SetupTableModel.h"

#include "ManagementRecords.h"
#include "QCoreServiceEvent.h"

#include <QStringList>

// The user-group table of the setup window: one row per cached group, shown by name, with its
// permissions and short summaries of the channels and layouts it may use. Administrator
// groups are never sent for removal.
class UserGroupViewModel : public SetupTableModel {
    Q_OBJECT
public:
    enum Column { Id, Check, UserGroupName, IsAdmin, Permission, Resources, Layout, ColumnCount };

    explicit UserGroupViewModel(QObject* parent = nullptr);

    Q_INVOKABLE void reset() override;
    Q_INVOKABLE void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override {
        SetupTableModel::sort(column, order);
    }
    Q_INVOKABLE QString getUserGroupId(int rowNum) const;
    Q_INVOKABLE void deleteUserGroup();
    Q_INVOKABLE void editUserGroup(int row, int col, const QString& item);
    Q_INVOKABLE QString translate(const QVariant& text) const;

    QStringList GetPermissionString(const Vantora::Core::UserGroup& group) const;
    QString GetDeviceString(const Vantora::Core::UserGroup& group) const;
    QString GetLayoutString(const Vantora::Core::UserGroup& group) const;

signals:
    void resultMessage(bool success, const QString& msg);

public slots:
    void coreServiceEventTriggered(QCoreServiceEventPtr event);

protected:
    QString sortText(const QVariant& cell, int column) const override;
    bool checkAnnouncesCount() const override { return true; }

private:
    const QStringList m_permissionNames;
};
