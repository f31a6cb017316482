#pragma once

#include "ViewModel/Setup/SetupTableModel.h"

#include "QCoreServiceEvent.h"

// The event-rule table of the setup window: one row per cached rule, shown by name, with the
// "Use" switch, the check boxes that pick rules for deletion and the trigger and action names
// the page draws as icons.
class EventRulesViewModel : public SetupTableModel {
    Q_OBJECT
public:
    enum Column { Id, Check, Use, Name, EventTrigger, EventAction, ColumnCount };

    explicit EventRulesViewModel(QObject* parent = nullptr);

    Q_INVOKABLE void reset() override;
    Q_INVOKABLE void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override {
        SetupTableModel::sort(column, order);
    }
    // Stores the text form of `data` in the cell shown at view row `rowNum`.
    Q_INVOKABLE bool setCellValue(int rowNum, int columnNum, const QVariant& data);
    Q_INVOKABLE QString getRuleId(int rowNum) const;
    Q_INVOKABLE void deleteRule();
    Q_INVOKABLE void editRule(int row, int col, bool chekced);

signals:
    void resultMessage(bool success, const QString& msg);

public slots:
    void coreServiceEventTriggered(QCoreServiceEventPtr event);

protected:
    bool checkAnnouncesCount() const override { return true; }
};
