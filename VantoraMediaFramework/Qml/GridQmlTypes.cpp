#include "Qml/GridQmlTypes.h"

#include "ViewModel/ChannelKeys.h"
#include "ViewModel/DragItemListModel.h"
#include "ViewModel/MediaLayoutItemViewModel.h"
#include "ViewModel/MediaLayoutViewModel.h"
#include "ViewModel/PtzPresetDialogModel.h"
#include "ViewModel/PtzPresetItemModel.h"

#include "OpenLayoutItem.h"

#include <QUrl>
#include <QtQml>

// Q_INIT_RESOURCE must not be called inside a namespace; a static library's resources are
// dropped by the linker unless something refers to them.
static void initGridResources() { Q_INIT_RESOURCE(VantoraMediaFrameworkQml); }

void registerGridQmlTypes() {
    initGridResources();
    OpenLayoutItem::Register();
    const char* uri = "VantoraMediaFramework";
    qmlRegisterType<MediaLayoutViewModel>(uri, 1, 0, "MediaLayoutViewModel");
    qmlRegisterType<MediaLayoutItemViewModel>(uri, 1, 0, "MediaLayoutItemViewModel");
    qmlRegisterType<DragItemListModel>(uri, 1, 0, "DragItemListModel");
    DragItemListModel::registerDragKeys(uri);
    ChannelKeys::registerQml(uri);
    qmlRegisterType<PtzPresetDialogModel>(uri, 1, 0, "PtzPresetDialogModel");
    qmlRegisterType<AddPresetDialogModel>(uri, 1, 0, "AddPresetDialogModel");
    qmlRegisterUncreatableType<DragItemModel>(uri, 1, 0, "DragItemModel",
                                              QStringLiteral("elements of DragItemListModel"));

    static const char* const kComponents[] = {
        "ViewingGrid",     "GridItemBase",   "VideoItem",          "ZoomTargetItem",    "ImageItem",
        "WebItem",         "WebTileView",    "PtzPresetDialog",    "AddPresetDialog",   "GridWarningNotice",
        "GridSavedNotice", "GridSaveDialog", "GridPasswordWindow", "VideoItemZoomArea",
        "ContextMenu_Layout", "ContextMenu_Video", "ContextMenu_Image", "ContextMenu_Webpage",
        "ContextMenu_MultipleItems", "GridContextMenu", "GridMenuEntry", "GridSubMenu", "GridMenuButton",
        "GridMenuButtonRow",
    };
    for (const char* name : kComponents) {
        const QUrl url(QStringLiteral("qrc:/VantoraMediaFramework/%1.qml").arg(QLatin1String(name)));
        qmlRegisterType(url, uri, 1, 0, name);
    }
    // The video tile's controls and overlays.
    static const char* const kTileControls[] = {
        "TileIconButton",      "VideoItemControl",     "TopControl",      "FocusControl",
        "BncControl",          "PtzControl",           "VideoItemErrorStatus", "VideoItemPasswordInput",
        "VideoItemStatus",     "VideoItemTimeDisplay", "VideoItemSnapshot", "CrossMark",
    };
    for (const char* name : kTileControls) {
        const QUrl url(QStringLiteral("qrc:/VantoraMediaFramework/%1.qml").arg(QLatin1String(name)));
        qmlRegisterType(url, uri, 1, 0, name);
    }
}
