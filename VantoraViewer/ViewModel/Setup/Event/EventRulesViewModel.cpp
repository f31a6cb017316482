#include "EventRulesViewModel.h"

#include "ViewerLogging.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QCoreServiceReply.h"

#include "ErrorCode.h"
#include "ICoreService.h"
#include "Logging.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QDebug>

#include <set>

namespace {
constexpr const char* kTag = "[EventRulesViewModel] ";

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

Vantora::ErrorCode CodeOf(const QCoreServiceReplyPtr& reply) {
    return reply && reply->responseData ? reply->responseData->errorCode : Vantora::NoResponse;
}

} // namespace

EventRulesViewModel::EventRulesViewModel(QObject* parent)
    : SetupTableModel({"ID", "Check", "Use", "Name", "Event trigger", "Event action"}, Check, parent) {
    qRegisterMetaType<QCoreServiceEventPtr>("QCoreServiceEventPtr");
    connect(QCoreServiceManager::Instance(), &QCoreServiceManager::coreServiceEventTriggered, this,
            &EventRulesViewModel::coreServiceEventTriggered, Qt::QueuedConnection);
}

void EventRulesViewModel::reset() {
    beginResetModel();
    clearRows();
    QCoreServiceDatabase* db = QCoreServiceManager::Instance()->DB();
    const auto rules = db->GetEventRules();
    // Every stored rule gets a row, also one whose schedule is not cached: a rule left out
    // could be neither seen nor deleted.
    for (const auto& [id, rule] : rules) {
        std::set<std::string> names;
        for (const auto& event : rule.events) {
            names.insert(event.type);
        }
        QStringList triggers;
        for (const std::string& name : names) {
            triggers << Text(name);
        }
        QStringList actions;
        if (rule.alarmOutputAction.useAction) {
            actions << QStringLiteral("Alarm out");
        }
        if (rule.alertAlarmAction.useAction) {
            actions << QStringLiteral("AlertAlarm");
        }
        VLOG_DEBUG(kTag, "[EventRulesViewModel] reset:{}", triggers.join(',').toStdString());
        appendRow({Text(id), false, rule.isEnabled, Text(rule.name), triggers, actions});
    }
    VLOG_DEBUG(kTag, "EventRulesViewModel::reset() end {}", rules.size());
    sortWithinReset(Name, Qt::AscendingOrder);
    endResetModel();
    announceSelection();
}

bool EventRulesViewModel::setCellValue(int rowNum, int columnNum, const QVariant& data) {
    if (rowNum < 0 || rowNum >= rows().size() || columnNum < 0 || columnNum >= ColumnCount) {
        return false;
    }
    beginResetModel();
    mutableRow(dataRow(rowNum))[columnNum] = data.toString();
    endResetModel();
    return true;
}

QString EventRulesViewModel::getRuleId(int rowNum) const {
    if (rowNum < 0 || rowNum >= rows().size()) {
        return {};
    }
    return rows()[dataRow(rowNum)][Id].toString();
}

void EventRulesViewModel::deleteRule() {
    VLOG_DEBUG(kTag, "EventRulesViewModel::deleteRule count:{}", highlightRowCount());
    auto request = std::make_shared<Vantora::Core::RemoveEventRulesRequest>();
    for (const QVector<QVariant>& row : rows()) {
        if (!row[Check].toBool()) {
            continue;
        }
        const std::string id = row[Id].toString().toStdString();
        VLOG_DEBUG(kTag, "EventRulesViewModel::deleteRule id:{} {}", id, row[Name].toString().toStdString());
        request->eventRuleIDs.push_back(id);
    }
    QCoreServiceManager::Instance()->RequestToCoreService(
        &Vantora::Core::ICoreService::RemoveEventRules, this, request, [this](const QCoreServiceReplyPtr& reply) {
            const Vantora::ErrorCode code = CodeOf(reply);
            const QString text = QString::fromStdString(Vantora::responseErrorText(code));
            if (code == Vantora::NoError) {
                reset();
                emit resultMessage(true, QStringLiteral("Success"));
            } else {
                emit resultMessage(false, text);
            }
            qCDebug(lcViewModel) << "EventRulesViewModel::deleteRule() response:" << text;
        });
}

void EventRulesViewModel::editRule(int row, int col, bool chekced) {
    VLOG_DEBUG(kTag, "EventRulesViewModel::editRule row:{} col:{} item:{}", row, col, chekced);
    if (row < 0 || row >= rows().size()) {
        return;
    }
    const std::string id = rows()[dataRow(row)][Id].toString().toStdString();
    const auto rules = QCoreServiceManager::Instance()->DB()->GetEventRules();
    const auto rule = rules.find(id);
    if (rule == rules.end()) {
        return;
    }
    auto request = std::make_shared<Vantora::Core::SaveEventRuleRequest>();
    request->eventRule = rule->second;
    request->eventRule.isEnabled = chekced;
    // The switch shows the new state at once; the rule event then shows the stored one, and a
    // failure rebuilds from the cache.
    mutableRow(dataRow(row))[Use] = chekced;
    emit dataChanged(index(row, Use), index(row, Use));
    QCoreServiceManager::Instance()->RequestToCoreService(
        &Vantora::Core::ICoreService::SaveEventRule, this, request, [this](const QCoreServiceReplyPtr& reply) {
            const Vantora::ErrorCode code = CodeOf(reply);
            const QString text = QString::fromStdString(Vantora::responseErrorText(code));
            qCDebug(lcViewModel) << "EventRulesViewModel::editRule() response:" << text;
            if (code != Vantora::NoError) {
                reset();
                emit resultMessage(false, text);
            }
        });
}

void EventRulesViewModel::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (!event || !event->eventData) {
        return;
    }
    switch (event->eventData->EventTypeId()) {
    case Vantora::Core::SaveEventRuleEvent::TypeId:
    case Vantora::Core::RemoveEventRulesEvent::TypeId:
        reset();
        break;
    default:
        break;
    }
}
