#include "SequenceAddViewModel.h"

#include "Logging.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QCoreServiceReply.h"

#include "ICoreService.h"
#include "ServiceRequests.h"

#include <QCoreApplication>

namespace {
constexpr const char* kTag = "[SequenceAddViewModel] ";
} // namespace

const char* const SequenceAddViewModel::kStepWithoutLayoutText = "Select a layout for every step.";

SequenceAddViewModel::SequenceAddViewModel(QObject* parent)
    : QObject(parent), m_listModel(new SequenceListModel(this)) {
    m_listModel->append(new SequenceItem);
}

SequenceAddViewModel::~SequenceAddViewModel() = default;

void SequenceAddViewModel::setSequenceName(const QString& name) {
    m_sequenceName = name;
    emit sequenceNameChanged(m_sequenceName);
}

void SequenceAddViewModel::reloadLayout() {
    resetListModel();
    m_layoutNames.clear();
    m_layoutIds.clear();
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (bridge && bridge->DB()) {
        for (const auto& [layoutID, layout] : bridge->DB()->GetLayouts()) {
            m_layoutNames << QString::fromStdString(layout.name);
            m_layoutIds.push_back(layoutID);
        }
    }
    emit layoutListChanged(m_layoutNames);
}

void SequenceAddViewModel::addSequenceItem() { m_listModel->append(new SequenceItem); }

void SequenceAddViewModel::removeSequenceItem(int row) {
    if (row >= 0 && row < m_listModel->rowCount()) {
        m_listModel->remove(row);
    }
}

void SequenceAddViewModel::resetListModel() {
    m_listModel->clear();
    m_listModel->append(new SequenceItem);
}

bool SequenceAddViewModel::saveLayout() {
    Vantora::Core::SequenceLayout sequence;
    sequence.sequenceLayoutID = QCoreServiceManager::CreateNewUUidString();
    sequence.name = m_sequenceName.toStdString();
    const QList<SequenceItem*> rows = m_listModel->getData();
    for (int row = 0; row + 1 < rows.size(); ++row) {
        const int layout = rows.at(row)->selectedLayout;
        // A step without a layout would be stored pointing at nothing.
        if (layout < 0 || layout >= static_cast<int>(m_layoutIds.size())) {
            emit resultMessage(QCoreApplication::translate("VantoraLinguist", kStepWithoutLayoutText));
            return false;
        }
        Vantora::Core::SequenceLayoutItem item;
        item.itemID = QCoreServiceManager::CreateNewUUidString();
        item.layoutID = m_layoutIds[static_cast<std::size_t>(layout)];
        item.delayMs = rows.at(row)->interval;
        item.order = row;
        sequence.sequenceLayoutItems.push_back(item);
    }
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (!bridge) {
        return false;
    }
    auto request = std::make_shared<Vantora::Core::SaveSequenceLayoutRequest>();
    request->sequenceLayout = sequence;
    const QString name = m_sequenceName;
    bridge->RequestToCoreService(&Vantora::Core::ICoreService::SaveSequenceLayout, this, request,
                                 [name](const QCoreServiceReplyPtr& reply) {
                                     const bool ok = reply && reply->responseData &&
                                                     reply->responseData->errorCode == Vantora::NoError;
                                     VLOG_DEBUG(kTag, "SequenceAddViewModel::saveLayout() {} {}", name.toStdString(),
                                                ok ? "success" : "failure");
                                 });
    return true;
}
