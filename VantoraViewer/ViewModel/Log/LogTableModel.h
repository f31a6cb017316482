#pragma once

// What the event, system and audit log tables share: the display rows of one search with
// three orders computed off the GUI thread, the visible rows as row numbers into them, the
// hovered row, the sort-and-filter step, and the guard that lets only the latest search's
// answers and results reach the table.
#include "QCoreServiceReply.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QMetaType>
#include <QSharedPointer>
#include <QVariant>
#include <QVector>

#include <cstdint>
#include <memory>

// The rows and orders cross from a conversion thread to the GUI thread in queued signals.
Q_DECLARE_METATYPE(QSharedPointer<QVector<QVector<QVariant>>>)
Q_DECLARE_METATYPE(QSharedPointer<QVector<int>>)

class LogTableModel : public QAbstractTableModel {
    Q_OBJECT
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)
    Q_PROPERTY(bool lastSearchFailed READ lastSearchFailed NOTIFY lastSearchChanged)
    Q_PROPERTY(int lastSearchError READ lastSearchError NOTIFY lastSearchChanged)
public:
    using Rows = QSharedPointer<QVector<QVector<QVariant>>>;
    using Order = QSharedPointer<QVector<int>>;

    enum BaseRoles { hoveredRole = Qt::UserRole };

    LogTableModel(int columnCount, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Copies the order of orderOfColumn(column), reversed for an ascending sort; a column
    // without one shows no row.
    Q_INVOKABLE void sort(int column, Qt::SortOrder order) override;
    Q_INVOKABLE void sort(int column) { sort(column, Qt::AscendingOrder); }
    Q_INVOKABLE void setHoveredRow(int rowNum, bool hovered);

    // The records of the last completed search, whatever the filters show.
    Q_INVOKABLE int totalCount() const { return m_totalCount; }
    // Whether the last search was answered with a failure, and its error code (0 otherwise).
    bool lastSearchFailed() const { return m_lastSearchFailed; }
    int lastSearchError() const { return m_lastSearchError; }

signals:
    void totalCountChanged();
    void lastSearchChanged();

protected:
    // Starts a search: the table is emptied, the sort goes back to column 0 descending, and
    // every answer or result of an earlier search is from now on dropped.
    std::uint64_t beginSearch();
    bool isLatestSearch(std::uint64_t search) const { return search == m_search; }

    // The result of the latest search, shown newest first and unfiltered.
    void showResult(const Rows& data, const Order& dateTimeDescIndex, const Order& column1DescIndex,
                    const Order& column2DescIndex, int total);
    // The latest search failed (errorCode != 0) or found nothing: the table stays empty.
    void showNoResult(int errorCode);

    // What a reply of the service did to its search.
    enum class ReplyStep { Dropped, NoResult, HandedOver };

    // Hands the records of the latest search's successful reply to the conversion thread and
    // keeps them in `handedOver`, whose result alone is then shown; a reply of an earlier
    // search is dropped, and a failed or empty one leaves the table empty. `operation` names
    // the request in the log, `kind` its records.
    template <typename Response, typename Thread>
    ReplyStep handOverReply(std::uint64_t search, const QCoreServiceReplyPtr& reply, const char* operation,
                            const char* kind, typename Thread::Records Response::*records, Thread& thread,
                            typename Thread::Records& handedOver) {
        ReplyStep step = ReplyStep::HandedOver;
        const std::shared_ptr<Vantora::ResponseBase> base = successfulReply(search, reply, operation, step);
        if (!base) {
            return step;
        }
        // A successful answer of this operation is always its typed response.
        const auto response = std::static_pointer_cast<Response>(base);
        const typename Thread::Records& found = (*response).*records;
        if (!found || found->empty()) {
            return emptyReply(operation, kind);
        }
        logHandOver();
        handedOver = found;
        thread.process(response->deletedDevices, found);
        return ReplyStep::HandedOver;
    }

    // Whether a conversion result answers the last hand-over (and is `complete`); taking it
    // ends the hand-over.
    template <typename Records>
    static bool takeLatestResult(const Records& result, Records& handedOver, bool complete = true) {
        if (!result || result != handedOver || !complete) {
            logEarlierResult();
            return false;
        }
        handedOver.reset();
        return true;
    }

    void clearData();
    void sortFilter();

    // The row number of `m_data` shown at a visible row, or -1.
    int dataRow(int visibleRow) const;
    QVariant cellText(int dataRowNumber, int column) const;
    QVariant baseData(const QModelIndex& index, int role) const;

    // Hooks of the concrete table: whether any filter is set, the filters dropped, a row of
    // `m_data` tested against them (called on the global pool's threads, read-only), and
    // the concrete records dropped.
    virtual bool hasFilter() const = 0;
    virtual void clearFilters() = 0;
    virtual bool acceptsRow(int dataRowNumber) const = 0;
    virtual bool hasRecords() const = 0;
    virtual void clearRecords() = 0;
    // The descending order a sort by `column` copies, or null for a column without one:
    // 0 the date-and-time order, 1 and 2 the two text orders.
    virtual Order orderOfColumn(int column) const;

    Rows m_data;
    QVector<int> m_index;
    Order m_dateTimeDescIndex;
    Order m_column1DescIndex;
    Order m_column2DescIndex;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;

private:
    void setTotalCount(int count);
    // The successful answer of the latest search, or null with `step` telling whether the reply
    // was dropped or left the table empty.
    std::shared_ptr<Vantora::ResponseBase> successfulReply(std::uint64_t search, const QCoreServiceReplyPtr& reply,
                                                           const char* operation, ReplyStep& step);
    ReplyStep emptyReply(const char* operation, const char* kind);
    static void logHandOver();
    static void logEarlierResult();

    const int m_columnCount;
    int m_hoveredRow = -1;
    int m_totalCount = 0;
    bool m_lastSearchFailed = false;
    int m_lastSearchError = 0;
    std::uint64_t m_search = 0;
};
