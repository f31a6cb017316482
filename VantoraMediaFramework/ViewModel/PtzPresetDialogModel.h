#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class PtzPresetItemModel;

// What the PTZ preset dialog lists for one camera tile: one row per preset of the player's
// list, in list order, and at most one selected row.
class PtzPresetDialogModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int maxPresets READ maxPresets NOTIFY rowsChanged)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedRowChanged)
public:
    explicit PtzPresetDialogModel(QObject* parent = nullptr) : QObject(parent) {}

    // Each row a map with "presetNo" and "presetName".
    QVariantList rows() const { return m_rows; }
    int maxPresets() const { return m_maxPresets; }
    int selectedRow() const { return m_selectedRow; }

    // Takes the player's new list (PtzPresetItemModel objects); the selection is cleared.
    Q_INVOKABLE void setPresets(const QList<QObject*>& presets, int maxPresets);
    void setPresetItems(const QList<PtzPresetItemModel*>& presets, int maxPresets);
    Q_INVOKABLE void select(int row);
    // The preset number of the selected row, or 0 when none is selected.
    Q_INVOKABLE int selectedPresetNo() const;
    Q_INVOKABLE int presetNoAt(int row) const;
    // The dialog closed: rows and selection go.
    Q_INVOKABLE void clear();

signals:
    void rowsChanged();
    void selectedRowChanged();

private:
    void setSelectedRow(int row);

    QVariantList m_rows;
    int m_maxPresets = 0;
    int m_selectedRow = -1;
};

// The add dialog's "Number" drop-down: one entry per preset number from 1 to the camera's
// count, written "<number>:<name of the preset with that number>", the lowest free one
// preselected.
class AddPresetDialogModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList entries READ entries NOTIFY entriesChanged)
    Q_PROPERTY(int preselectedIndex READ preselectedIndex NOTIFY entriesChanged)
public:
    static constexpr int kMaxNameLength = 32;

    explicit AddPresetDialogModel(QObject* parent = nullptr) : QObject(parent) {}

    QStringList entries() const { return m_entries; }
    // -1 with no entries; the first entry when every number is in use.
    int preselectedIndex() const { return m_preselectedIndex; }

    Q_INVOKABLE void build(const PtzPresetDialogModel* presets);
    Q_INVOKABLE void build(const QVariantList& rows, int maxPresets);
    // The preset number of an entry, 0 for none.
    Q_INVOKABLE int numberAt(int index) const;
    // Whether "Apply" adds a preset: a number is chosen and the name is not empty.
    Q_INVOKABLE bool canApply(int index, const QString& name) const;
    // The name as the field lets it be typed: no grave accent, at most 32 characters.
    Q_INVOKABLE static QString acceptedName(const QString& typed);
    Q_INVOKABLE void clear();

signals:
    void entriesChanged();

private:
    QStringList m_entries;
    int m_preselectedIndex = -1;
};
