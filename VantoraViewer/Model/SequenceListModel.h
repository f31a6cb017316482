#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>

// One step of a sequence being edited: the position of its layout in the editor's layout
// list, and how long the step is shown.
struct SequenceItem {
    int selectedLayout = 0;
    int interval = 0;
};

// The steps of the sequence editor, in order; the last row is the placeholder that shows the
// add button. The list owns its items. Every insert or removal asks the views to re-read
// "buttonDisplay" of all rows, since the last row may have changed; writes through setData
// emit nothing, their writer already shows the value.
class SequenceListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles {
        ButtonDisplayRole = Qt::UserRole,
        SelectedLayoutRole,
        IntervalRole,
        RowRole,
    };

    explicit SequenceListModel(QObject* parent = nullptr);
    ~SequenceListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // A row outside 0..count takes nothing: the item stays the caller's.
    void insert(int row, SequenceItem* item);
    void append(SequenceItem* item);
    void remove(int row);
    void clear();
    // The rows in order; the items stay the model's.
    QList<SequenceItem*> getData() const { return m_rows; }

private:
    void refreshButtons();

    QList<SequenceItem*> m_rows;
    QHash<int, QByteArray> m_roleNames;
};
