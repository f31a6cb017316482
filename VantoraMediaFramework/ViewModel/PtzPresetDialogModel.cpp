/*
 * Turns preset items into plain variant rows with one selected row, then turns such rows into
 * numbered choices for a new preset. Row and entry indexes start at 0 and preset numbers at 1,
 * which leaves 0 free to mean no preset and -1 to mean no row.
 */
#include "ViewModel/PtzPresetDialogModel.h"

#include "ViewModel/PtzPresetItemModel.h"

#include <QMap>
#include <QVariantMap>

void PtzPresetDialogModel::setPresets(const QList<QObject*>& presets, int maxPresets) {
    QList<PtzPresetItemModel*> items;
    for (QObject* object : presets) {
        // The cast gives null for a null pointer or an object of another type, and such entries
        // are skipped.
        if (auto* item = qobject_cast<PtzPresetItemModel*>(object)) {
            items.append(item);
        }
    }
    setPresetItems(items, maxPresets);
}

void PtzPresetDialogModel::setPresetItems(const QList<PtzPresetItemModel*>& presets, int maxPresets) {
    // The selection goes first, so an old index never points into the new rows.
    setSelectedRow(-1);
    m_maxPresets = maxPresets;
    m_rows.clear();
    for (const PtzPresetItemModel* item : presets) {
        // The row holds copies, so a later change to the item does not show here until the list is
        // set again.
        QVariantMap row;
        row.insert(QStringLiteral("presetNo"), item->presetNo());
        row.insert(QStringLiteral("presetName"), item->presetName());
        m_rows.append(row);
    }
    emit rowsChanged();
}

// An index out of range clears the selection: with 3 rows, select(3) gives -1.
void PtzPresetDialogModel::select(int row) { setSelectedRow(row >= 0 && row < m_rows.size() ? row : -1); }

int PtzPresetDialogModel::presetNoAt(int row) const {
    if (row < 0 || row >= m_rows.size()) {
        return 0;
    }
    return m_rows.at(row).toMap().value(QStringLiteral("presetNo")).toInt();
}

int PtzPresetDialogModel::selectedPresetNo() const { return presetNoAt(m_selectedRow); }

void PtzPresetDialogModel::clear() {
    setSelectedRow(-1);
    m_maxPresets = 0;
    m_rows.clear();
    emit rowsChanged();
}

void PtzPresetDialogModel::setSelectedRow(int row) {
    if (row != m_selectedRow) {
        m_selectedRow = row;
        emit selectedRowChanged();
    }
}

void AddPresetDialogModel::build(const PtzPresetDialogModel* presets) {
    if (presets) {
        build(presets->rows(), presets->maxPresets());
    } else {
        clear();
    }
}

void AddPresetDialogModel::build(const QVariantList& rows, int maxPresets) {
    QMap<int, QString> used;
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        // If two rows share a number, the later name replaces the earlier one.
        used.insert(map.value(QStringLiteral("presetNo")).toInt(), map.value(QStringLiteral("presetName")).toString());
    }
    m_entries.clear();
    m_preselectedIndex = -1;
    // With a maximum of 3 and only number 1 used, named Gate, the entries are "1:Gate", "2:" and
    // "3:", and index 1 is preselected.
    for (int number = 1; number <= maxPresets; ++number) {
        m_entries.append(QString::number(number) + QLatin1Char(':') + used.value(number));
        if (m_preselectedIndex < 0 && !used.contains(number)) {
            m_preselectedIndex = number - 1;
        }
    }
    if (m_preselectedIndex < 0 && !m_entries.isEmpty()) {
        m_preselectedIndex = 0;
    }
    emit entriesChanged();
}

int AddPresetDialogModel::numberAt(int index) const {
    return index >= 0 && index < m_entries.size() ? index + 1 : 0;
}

bool AddPresetDialogModel::canApply(int index, const QString& name) const {
    return numberAt(index) > 0 && !name.isEmpty();
}

QString AddPresetDialogModel::acceptedName(const QString& typed) {
    QString name = typed;
    // Removed before the cut, so dropped characters do not count towards the limit.
    name.remove(QLatin1Char('`'));
    return name.left(kMaxNameLength);
}

void AddPresetDialogModel::clear() {
    m_entries.clear();
    m_preselectedIndex = -1;
    emit entriesChanged();
}
