#pragma once

// One window's bookmark list for the right panel's "Bookmark" tab, kept current from the
// service's events; its one request is the removal of a bookmark, whose row goes when the
// service announces the removal (in every window alike).
#include "Model/BookmarkListModel.h"
#include "Model/BookmarkListSortFilterProxyModel.h"

#include "ManagementRecords.h"
#include "QCoreServiceEvent.h"

#include <QObject>
#include <QString>

class BookmarkListViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(BookmarkListModel* bookmarkListModel READ bookmarkListModel NOTIFY bookmarkListModelChangedEvent)
    Q_PROPERTY(BookmarkListSortFilterProxyModel* bookmarkListSortFilterProxyModel READ bookmarkListSortFilterProxyModel
                   NOTIFY bookmarkListSortFilterProxyModelChangedEvent)
public:
    explicit BookmarkListViewModel(QObject* parent = nullptr);
    ~BookmarkListViewModel() override;

    BookmarkListModel* bookmarkListModel() const { return m_bookmarkListModel; }
    BookmarkListSortFilterProxyModel* bookmarkListSortFilterProxyModel() const { return m_bookmarkListSortFilterProxyModel; }

    // Fills the list from the cached service data; a window opened after login needs it.
    void initializeList();
    // Empties the list: at logout and at program exit.
    void clear();
    Q_INVOKABLE void removeBookmarkItem(const QString& bookmarkId);

    // The row builders: a bookmark whose device or channel is not cached gets an empty
    // camera name until its channel is saved.
    void AddBookmarkItem(const Vantora::Core::Bookmark& bookmark);
    void UpdateBookmarkItem(const Vantora::Core::Bookmark& bookmark);

signals:
    void bookmarkListModelChangedEvent(BookmarkListModel* arg);
    void bookmarkListSortFilterProxyModelChangedEvent(BookmarkListSortFilterProxyModel* arg);

public slots:
    void coreServiceEventTriggered(QCoreServiceEventPtr event);

private:
    // Adds the bookmark, or rewrites its row when the list has it already.
    void addOrUpdate(const Vantora::Core::Bookmark& bookmark);

    BookmarkListModel* m_bookmarkListModel;
    BookmarkListSortFilterProxyModel* m_bookmarkListSortFilterProxyModel;
};
