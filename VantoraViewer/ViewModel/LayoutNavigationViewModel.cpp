/*
 * Manages the window's layout tabs through one list model, in which a tab's uuid is also its
 * layout id. That shared id lets service events and database lookups be matched to open tabs. User
 * actions and removal events both close tabs through closeTab(), which replaces the last one with
 * a new tab.
 */
#include "LayoutNavigationViewModel.h"

#include "Logging.h"

#include "Model/LayoutTabListModel.h"
#include "Model/LayoutTabModel.h"
#include "VantoraViewerDefine.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "ServiceEvents.h"

#include <QCoreApplication>

namespace {
constexpr const char* kTag = "[LayoutNavigationViewModel] ";
} // namespace

LayoutNavigationViewModel::LayoutNavigationViewModel(QObject* parent)
    : QObject(parent), m_tabs(std::make_unique<LayoutTabListModel>()) {
    // Registered because the queued connection below has to store the event until the event loop
    // delivers it.
    qRegisterMetaType<QCoreServiceEventPtr>("QCoreServiceEventPtr");
    if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
        connect(bridge, &QCoreServiceManager::coreServiceEventTriggered, this,
                &LayoutNavigationViewModel::coreServiceEventTriggered, Qt::QueuedConnection);
    }
}

LayoutNavigationViewModel::~LayoutNavigationViewModel() = default;

void LayoutNavigationViewModel::makeNewTab() {
    auto* tab = new LayoutTabModel;
    tab->setItemType(VantoraViewerDefine::VantoraItemType::Layout);
    tab->setText(QCoreApplication::translate("VantoraLinguist", "Layout"));
    // A fresh uuid, so the tab matches no stored layout until one is saved under this id.
    tab->setUuid(QString::fromStdString(QCoreServiceManager::CreateNewUUidString()));
    m_tabs->append(tab);
}

void LayoutNavigationViewModel::addTab(int type, const QString& name, const QString& uuid) {
    VLOG_DEBUG(kTag, "addTab {} {} {}", type, name.toStdString(), uuid.toStdString());
    auto* tab = new LayoutTabModel;
    tab->setItemType(type);
    tab->setText(name);
    tab->setUuid(uuid);
    m_tabs->append(tab);
}

void LayoutNavigationViewModel::saveTab(const QString& name) { VLOG_DEBUG(kTag, "saveTab {}", name.toStdString()); }

void LayoutNavigationViewModel::closeTab(const QString& layoutId) {
    VLOG_DEBUG(kTag, "closeTab {}", layoutId.toStdString());
    m_tabs->closeTab(layoutId);
    // Checked even if no tab had this id, so a call on an empty strip also produces a new tab.
    if (m_tabs->count() == 0) {
        makeNewTab();
    }
}

void LayoutNavigationViewModel::closeAll() { m_tabs->closeAll(); }

QStringList LayoutNavigationViewModel::closeAllButThis(const QString& layoutId) {
    VLOG_DEBUG(kTag, "closeAllButThis {}", layoutId.toStdString());
    return m_tabs->closeAllButThis(layoutId);
}

QStringList LayoutNavigationViewModel::getSavedLayoutList() const {
    QStringList saved;
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    QCoreServiceDatabase* db = bridge ? bridge->DB().data() : nullptr;
    if (db == nullptr) {
        return saved;
    }
    for (const QString& id : m_tabs->getLayoutIdList()) {
        // Only whether the lookup succeeds counts; the layout it fills in is dropped. Without a
        // database no tab counts as saved.
        Vantora::Core::Layout layout;
        if (db->FindLayout(id.toStdString(), layout)) {
            saved << id;
        }
    }
    return saved;
}

void LayoutNavigationViewModel::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (!event || !event->eventData) {
        return;
    }
    const auto& data = event->eventData;
    switch (data->EventTypeId()) {
    case Vantora::Core::SaveLayoutEvent::TypeId: {
        // The cast is unchecked, so its type must match the TypeId of the case.
        const auto& layout = std::static_pointer_cast<Vantora::Core::SaveLayoutEvent>(data)->layout;
        // Sent for every saved layout, open here or not; the receivers have to match the id
        // themselves.
        emit layoutNameChanged(QString::fromStdString(layout.layoutID), QString::fromStdString(layout.name));
        break;
    }
    case Vantora::Core::RemoveLayoutsEvent::TypeId: {
        const auto removed = std::static_pointer_cast<Vantora::Core::RemoveLayoutsEvent>(data);
        for (const std::string& id : removed->layoutIDs) {
            // If the event removes the layouts of both open tabs, the second call empties the
            // strip and leaves one new tab.
            closeTab(QString::fromStdString(id));
        }
        break;
    }
    default:
        break;
    }
}
