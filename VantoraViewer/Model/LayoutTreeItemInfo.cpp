/*
 * Passes a layout node's edits on to the view model it owns, which does the actual loading,
 * adding, removing and saving. Adding and saving are separate calls, so a caller can make several
 * edits and then save once.
 */
#include "LayoutTreeItemInfo.h"

#include "ViewerLogging.h"

#include <QDebug>
#include <QUrl>

LayoutTreeItemInfo::LayoutTreeItemInfo(QObject* parent) : BaseTreeItemInfo(parent) {
    // The saveStatus property reads the view model, so its signal is passed on for bindings on
    // this object to refresh.
    connect(&m_layoutViewModel, &MediaLayoutViewModel::saveStatusChanged, this, &LayoutTreeItemInfo::saveStatusChanged);
}

LayoutTreeItemInfo::~LayoutTreeItemInfo() { qCDebug(lcModel) << "LayoutTreeItemInfo::~LayoutTreeItemInfo()"; }

void LayoutTreeItemInfo::setLayout(Vantora::Core::Layout& layout) { m_layoutViewModel.loadFromCoreService(layout); }

void LayoutTreeItemInfo::addCamera(const QString& deviceId, const QString& channelId) {
    m_layoutViewModel.addCameraItem(deviceId, channelId);
}

void LayoutTreeItemInfo::addWebpage(const QString& webpageId) { m_layoutViewModel.addWebpageItem(webpageId); }

void LayoutTreeItemInfo::addLocalfile(const QString& path) {
    qCDebug(lcModel) << "LayoutTreeItemInfo::addLocalfile() " << path;
    const QUrl url(path);
    if (!m_layoutViewModel.isAcceptableUrl(url)) {
        qCDebug(lcModel) << "LayoutTreeItemInfo::addLocalfile() isAcceptableUrl == false";
        return;
    }
    // Whatever was accepted and is not a video goes in as an image.
    if (m_layoutViewModel.isVideoFile(url)) {
        m_layoutViewModel.addLocalVideoItem(path);
    } else {
        m_layoutViewModel.addLocalImageItem(path);
    }
}

void LayoutTreeItemInfo::removeItem(const QString& itemId) { m_layoutViewModel.removeItem(itemId); }

void LayoutTreeItemInfo::saveLayout() {
    qCDebug(lcModel) << "TreeItemInfo::saveLayout()";
    m_layoutViewModel.saveToCoreService();
}
