#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <set>

// The flat tables of the setup window: data rows in load order, a view index that sorting
// replaces as a whole, a check cell per row, click/Shift/Control highlight and the row under
// the mouse. The highlight, anchor and hovered rows are view rows and are not re-mapped by a
// sort; check states live in the data rows and so follow them. GUI thread only.
class SetupTableModel : public QAbstractTableModel {
    Q_OBJECT
    Q_PROPERTY(int highlightRow READ highlightRow NOTIFY highlightRowChanged)
    Q_PROPERTY(int highlightRowCount READ highlightRowCount NOTIFY highlightRowCountChanged)
    Q_PROPERTY(int selectedRowCount READ selectedRowCount NOTIFY selectedRowCountChanged)
public:
    static constexpr int HighlightRole = Qt::UserRole;    // 256
    static constexpr int HoveredRole = Qt::UserRole + 1;  // 257

    // A negative check column: the table has no check cells.
    explicit SetupTableModel(QStringList columns, int checkColumn = 1, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QVariant getDataDisplayRole(const QModelIndex& index) const;
    void updateSortData(int column, Qt::SortOrder order);

    Q_INVOKABLE void setHighlightRow(int rowNum, int modifiers);
    Q_INVOKABLE void setHoveredRow(int rowNum, bool hovered);
    Q_INVOKABLE QVector<int> getHighlightRows() const;
    Q_INVOKABLE bool setCheckState(int rowNum, bool checked);
    Q_INVOKABLE bool setAllCheckState(bool checked);
    Q_INVOKABLE bool setCellValue(int rowNum, int columnNum, const QVariant& data);
    Q_INVOKABLE virtual void reset();

    int highlightRow() const { return m_highlightRow; }
    int highlightRowCount() const { return static_cast<int>(m_highlightRows.size()); }
    virtual int selectedRowCount() const;

signals:
    void highlightRowChanged();
    void highlightRowCountChanged();
    void selectedRowCountChanged();

protected:
    // Empties the rows and the highlight state without announcing anything.
    void clearRows();
    void appendRow(QVector<QVariant> row);
    // Orders the view index without announcing a reset: for a reload that runs inside its
    // own model reset.
    void sortWithinReset(int column, Qt::SortOrder order);
    // The data row shown at a view row (the row itself while the view index is empty).
    int dataRow(int viewRow) const;
    const QVector<QVector<QVariant>>& rows() const { return m_rows; }
    QVector<QVariant>& mutableRow(int dataRowNumber) { return m_rows[dataRowNumber]; }
    // The three property signals, so that bindings follow a change of the whole table; a table
    // without the counts announces only the highlight row.
    virtual void announceSelection();

    // The text a cell sorts by; the default is QVariant::toString.
    virtual QString sortText(const QVariant& cell, int column) const;
    // The prefix of the check logging, and whether a check change announces the count.
    virtual const char* checkLogPrefix() const { return ""; }
    virtual bool checkAnnouncesCount() const { return false; }
    // Whether a sort moves the highlight, anchor and hovered rows with the rows they mark
    // instead of keeping their view row numbers.
    virtual bool highlightFollowsSort() const { return false; }
    // The role numbers of the highlight and hover marks; a table may place them elsewhere.
    virtual int highlightRoleId() const { return HighlightRole; }
    virtual int hoveredRoleId() const { return HoveredRole; }
    // Replaces the column list, for a table whose columns follow what it shows; the caller
    // resets the model around it.
    void setColumns(QStringList columns) { m_columns = std::move(columns); }

private:
    bool inTable(int viewRow) const { return viewRow >= 0 && viewRow < m_viewIndex.size(); }
    void notifyRows(int first, int last, int role);

    QVector<QVector<QVariant>> m_rows;
    QVector<int> m_viewIndex;
    QVector<int> m_sortScratch;
    QStringList m_columns;
    int m_checkColumn;
    std::set<int> m_highlightRows;
    int m_highlightRow = -1;
    int m_anchorRow = -1;
    int m_hoveredRow = -1;
};
