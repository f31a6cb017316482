#pragma once

// The full type, so that QML can read the property.
#include "Model/LayoutTabListModel.h"

#include "QCoreServiceEvent.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class DragItemListModel;
class MediaLayoutViewModel;

// The layout tabs of one window: makes and closes tabs, follows the service's layout events
// so open tabs take a new name or close when their layout is saved or removed elsewhere,
// relays the window's open requests to the tab strip, and tells the window manager which
// tabs show saved layouts. GUI thread only.
class LayoutNavigationViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(LayoutTabListModel* layoutTabModel READ layoutTabModel NOTIFY layoutChangedEvent)
public:
    explicit LayoutNavigationViewModel(QObject* parent = nullptr);
    ~LayoutNavigationViewModel() override;

    LayoutTabListModel* layoutTabModel() const { return m_tabs.get(); }

    // The uuids of the removed tabs, in tab order.
    Q_INVOKABLE QStringList closeAllButThis(const QString& layoutId);
    // The uuids of the tabs whose layout the service holds, in tab order.
    QStringList getSavedLayoutList() const;

public slots:
    void makeNewTab();
    void addTab(int type, const QString& name, const QString& uuid);
    // Saving goes through the grid's layout view model; the tab has nothing to keep.
    void saveTab(const QString& name);
    // A window never stays without a tab after this.
    void closeTab(const QString& layoutId);
    // May leave no tab: for logout and before a set of saved layouts opens.
    void closeAll();
    void coreServiceEventTriggered(QCoreServiceEventPtr event);

signals:
    void layoutChangedEvent(LayoutTabListModel* arg);
    void mediaOpen(int type, QString itemId, QString channelNumber);
    void listMediaOpen(DragItemListModel* dragItemListModel);
    void gridItemsMediaOpen(QVariantList items);
    void layoutOpen(QString layoutId, QString layoutName, MediaLayoutViewModel* layoutViewModel);
    void layoutNameChanged(QString layoutId, QString layoutName);

private:
    std::unique_ptr<LayoutTabListModel> m_tabs;
};
