#pragma once

#include "Model/SequenceListModel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The sequence editor of one window: a name and steps, each naming one of the user's cached
// layouts and an interval. Every save sends a new sequence.
class SequenceAddViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sequenceName READ sequenceName WRITE setSequenceName NOTIFY sequenceNameChanged)
    Q_PROPERTY(SequenceListModel* sequenceListModel READ sequenceListModel NOTIFY sequenceListModelChanged)
    Q_PROPERTY(QStringList layoutList READ layoutList NOTIFY layoutListChanged)
public:
    // Shown when a step names no layout, e.g. when the user has none.
    static const char* const kStepWithoutLayoutText;

    explicit SequenceAddViewModel(QObject* parent = nullptr);
    ~SequenceAddViewModel() override;

    QString sequenceName() const { return m_sequenceName; }
    void setSequenceName(const QString& name);
    SequenceListModel* sequenceListModel() const { return m_listModel; }
    QStringList layoutList() const { return m_layoutNames; }

    // Resets the steps and reloads the layouts from the cache, in the order of their ids.
    Q_INVOKABLE void reloadLayout();
    Q_INVOKABLE void addSequenceItem();
    Q_INVOKABLE void removeSequenceItem(int row);
    Q_INVOKABLE void resetListModel();
    // Sends the sequence; false, with `resultMessage`, when a step names no layout.
    Q_INVOKABLE bool saveLayout();

signals:
    void sequenceNameChanged(QString sequenceName);
    void sequenceListModelChanged(SequenceListModel* sequenceListModel);
    void layoutListChanged(QStringList layoutList);
    void resultMessage(QString message);

private:
    QString m_sequenceName;
    SequenceListModel* m_listModel;
    QStringList m_layoutNames;
    std::vector<std::string> m_layoutIds; // beside m_layoutNames, position for position
};
