#include "ViewModel/DragItemListModel.h"

#include "Logging.h"

namespace {
constexpr const char* kTag = "[DragItemListModel] ";
}

DragItemListModel::~DragItemListModel() {
    VLOG_DEBUG(kTag, "~DragItemListModel()");
    removeAll();
}

void DragItemListModel::append(QString uuid, int type) {
    VLOG_DEBUG(kTag, "DragItemListModel::append:{}, type:{}", uuid.toStdString(), type);
    auto* item = new DragItemModel();
    item->setUuid(uuid);
    item->setItemType(type);
    m_items.append(item);
}

void DragItemListModel::removeAll() {
    qDeleteAll(m_items);
    m_items.clear();
}
