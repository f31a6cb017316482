#pragma once

#include "BaseTreeItemInfo.h"

#include "ViewModel/MediaLayoutViewModel.h"

#include "ManagementRecords.h"

// Payload of layout and sequence-step rows. It owns the layout's reference view model: the
// one a tab opened from the tree shows, and the one the grids' edits are mirrored into.
class LayoutTreeItemInfo : public BaseTreeItemInfo {
    Q_OBJECT
    Q_PROPERTY(bool saveStatus READ saveStatus NOTIFY saveStatusChanged)
    Q_PROPERTY(MediaLayoutViewModel* layoutViewModel READ layoutViewModel NOTIFY layoutViewModelChanged)
public:
    explicit LayoutTreeItemInfo(QObject* parent = nullptr);
    ~LayoutTreeItemInfo() override;

    bool saveStatus() const { return m_layoutViewModel.saveStatus(); }
    MediaLayoutViewModel* layoutViewModel() { return &m_layoutViewModel; }

    // Reloads the view model from the stored layout; it then reports saved.
    void setLayout(Vantora::Core::Layout& layout);
    void addCamera(const QString& deviceId, const QString& channelId);
    void addWebpage(const QString& webpageId);
    // A file the view model does not accept adds nothing.
    void addLocalfile(const QString& path);
    void removeItem(const QString& itemId);

signals:
    void itemStatusChanged(int status);
    void saveStatusChanged();
    void layoutViewModelChanged();

public slots:
    void saveLayout();

private:
    MediaLayoutViewModel m_layoutViewModel{nullptr, true};
};
