// A filter change of the event log table that makes 100,000 rows visible, in an offscreen
// window: the view model's reset and the table's layout and drawing of the new rows, against
// the same reset, layout and drawing of the same table and cells on a plain
// QAbstractTableModel over QVector<QStringList> holding the same texts ("vs_plain_model" is
// the product's time over the anchor's). The rows come from the scripted service through the
// process-wide bridge.
#include "ScriptedCoreService.h"
#include "TemporaryHome.h"

#include "ProgramStart.h"
#include "QCoreServiceManager.h"
#include "QLocaleManager.h"
#include "QmlRegistrations.h"
#include "ViewModel/EventLog/EventLogThread.h"
#include "ViewModel/EventLog/EventLogViewModel.h"

#include "ServiceRequests.h"

#include <QAbstractTableModel>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <spdlog/spdlog.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
using Vantora::Core::EventLog;

// The newest record carries this time, and the search below ends its range on it. Row i lies i *
// 250 ms earlier, so the last of the 100,000 rows is 24,999,750 ms before it.
constexpr std::int64_t kTime = 1767225600000;
constexpr int kRows = 100000;

std::shared_ptr<Vantora::Test::ScriptedCoreService> g_service;
// The scripted service's GetEventLog handler reads this pointer when a request arrives, so it has
// to be filled before the search starts.
std::shared_ptr<std::vector<EventLog>> g_answer;
// Borrowed from main, where the engine lives in an inner block; it is valid only while the
// benchmarks run there.
QQmlEngine* g_engine = nullptr;

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Builds records newest first, with values that cycle by row number. Row 5, for example, gets type
// "Tampering" (5 % 3 = 2), device "d1", channel "5" and a service time 1,250 ms before kTime. As
// 16 is a multiple of 4, a given channel number always comes with the same device.
std::shared_ptr<std::vector<EventLog>> Records(int count) {
    auto records = std::make_shared<std::vector<EventLog>>();
    static const char* const types[] = {"MotionDetection", "AlarmInput", "Tampering"};
    for (int i = 0; i < count; ++i) {
        EventLog record;
        record.eventLogID = std::to_string(i);
        record.serviceUtcTimeMsec = kTime - i * 250;
        record.deviceUtcTimeMsec = record.serviceUtcTimeMsec - 7;
        record.type = types[i % 3];
        record.isDevice = true;
        record.isChannel = true;
        record.deviceID = "d" + std::to_string(i % 4);
        record.channelID = std::to_string(i % 16);
        record.parameters.sourceParameters = {{"Port", std::to_string(i % 4)}};
        records->push_back(std::move(record));
    }
    return records;
}

// The anchor: the same texts in a plain table model, under the role names the cells read.
class PlainTable : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& = QModelIndex()) const override { return m_shown.size(); }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 4; }
    // The row must be in range, because it indexes the vector directly; a column past the end of a
    // row yields an empty string through value(). The hovered role is a constant false, so no
    // anchor row is drawn as hovered.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::UserRole) {
            return false;
        }
        return role == Qt::DisplayRole ? QVariant(m_shown[index.row()].value(index.column())) : QVariant();
    }
    // The anchor's cell delegate reads displayRole and hoveredRole by these exact names; renaming
    // one here breaks its bindings.
    QHash<int, QByteArray> roleNames() const override {
        return {{Qt::DisplayRole, "displayRole"}, {Qt::UserRole, "hoveredRole"}};
    }
    // Null empties the table. The assignment shares the vector's data instead of copying 100,000
    // string lists, so the timed call measures the reset and what the views do in response to it.
    void show(const QVector<QStringList>* rows) {
        beginResetModel();
        m_shown = rows ? *rows : QVector<QStringList>();
        endResetModel();
    }

private:
    QVector<QStringList> m_shown;
};

// Runs the event loop on this thread until done() holds or 120 seconds pass. It does not report
// which of the two happened, so the caller has to check the outcome itself.
template <typename Done>
void Pump(Done&& done) {
    const auto bound = Clock::now() + std::chrono::seconds(120);
    while (!done() && Clock::now() < bound) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// The event log table as the pages show it, or the same table and cells over `plain`.
const char* const kWindow = R"QML(
import QtQuick 2.15
import QtQuick.Window 2.15
import VantoraStyle 1.0
import "qrc:/Qml/View/Popup/EventSearch"
import "qrc:/Qml/View/Popup/Setup/Log"
Window {
    width: 1280
    height: 720
    visible: true
    property alias product: product
    property alias anchorTable: anchorTable
    EventSearchResultView { id: product; anchors.fill: parent; visible: !plainShown }
    property bool plainShown: false
    VantoraTable {
        id: anchorTable
        anchors.fill: parent
        visible: plainShown
        tableModel: plain
        // The product table's columns, as EventSearchResultView declares them.
        columns: [
            { title: "Date & Time", width: 200, sortState: 1, filterType: 0 },
            { title: "Device Name", width: 240, sortState: 0, filterType: 1 },
            { title: "Event Type", width: 220, sortState: 0, filterType: 1 },
            { title: "Description", width: 420, sortState: 3, filterType: 2 }
        ]
        cellDelegate: Component {
            LogResultCell { cellRow: row; cellColumn: column; value: displayRole === undefined ? "" : displayRole
                            hoveredRow: hoveredRole === true; leftAligned: column === 3 }
        }
    }
    function layOut(table) { table.tableForceLayout() }
}
)QML";

void BM_FilterShowsAllRows(benchmark::State& state) {
    QQmlComponent component(g_engine);
    component.setData(kWindow, QUrl(QStringLiteral("qrc:/bench/LogTable.qml")));
    PlainTable plain;
    // The window's QML binds tableModel to the name "plain", so the property has to exist before
    // create() evaluates that binding.
    g_engine->rootContext()->setContextProperty(QStringLiteral("plain"), &plain);
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* product = root->property("product").value<QQuickItem*>();
    auto* model = qobject_cast<EventLogViewModel*>(product->property("viewModel").value<QObject*>());
    auto* productTable = product->property("table").value<QQuickItem*>();
    auto* anchorTable = root->property("anchorTable").value<QQuickItem*>();

    g_answer = Records(kRows);
    bool finished = false;
    QObject::connect(model, &EventLogViewModel::searchFinished, [&] { finished = true; });
    // The QML function is called by name and takes its arguments as QVariant. The answer arrives
    // through the event loop, which is why Pump has to run before any row is read.
    QMetaObject::invokeMethod(product, "search", Q_ARG(QVariant, QDateTime::fromMSecsSinceEpoch(0)),
                              Q_ARG(QVariant, QDateTime::fromMSecsSinceEpoch(kTime)), Q_ARG(QVariant, true),
                              Q_ARG(QVariant, QStringList()), Q_ARG(QVariant, true), Q_ARG(QVariant, QStringList()));
    Pump([&] { return finished; });
    // The anchor's texts are read back from the product's model, so both tables draw identical
    // strings.
    QVector<QStringList> texts;
    texts.reserve(model->rowCount());
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < 4; ++column) {
            fields << model->data(model->index(row, column)).toString();
        }
        texts.push_back(fields);
    }
    // Also catches a search that timed out in Pump, since the model then holds fewer rows than
    // expected.
    if (texts.size() != kRows) {
        state.SkipWithError("the search did not show every row");
        return;
    }

    double productTime = 0;
    double anchorTime = 0;
    for (auto _ : state) {
        root->setProperty("plainShown", false);
        // The generated devices are only d0 to d3, so this name belongs to none of them. The timed
        // step then starts from a table without the rows.
        model->filter({QStringLiteral("nowhere_0")}, {}, QString());
        // Draws the switched and emptied table before the clock starts, so that work is not
        // charged to the filter change.
        window->grabWindow();
        Clock::time_point start = Clock::now();
        model->filter({}, {}, QString());
        // Forces the layout inside the timed span rather than leaving it to a later pass of the
        // event loop.
        QMetaObject::invokeMethod(root.get(), "layOut", Q_ARG(QVariant, QVariant::fromValue(productTable)));
        // grabWindow renders the scene and returns the image before the clock is read, so the
        // drawing counts too.
        benchmark::DoNotOptimize(window->grabWindow());
        productTime += seconds(start);

        // The anchor goes through the same steps: shown, emptied and drawn untimed, then filled,
        // laid out and drawn under the clock.
        root->setProperty("plainShown", true);
        plain.show(nullptr);
        window->grabWindow();
        start = Clock::now();
        plain.show(&texts);
        QMetaObject::invokeMethod(root.get(), "layOut", Q_ARG(QVariant, QVariant::fromValue(anchorTable)));
        benchmark::DoNotOptimize(window->grabWindow());
        anchorTime += seconds(start);
    }
    const double iterations = static_cast<double>(state.iterations());
    // Both sums are in seconds over the whole run: 1.2 s over 4 iterations gives 300 ms.
    state.counters["product_ms"] = productTime * 1000 / iterations;
    state.counters["anchor_ms"] = anchorTime * 1000 / iterations;
    // Avoids a division by zero when nothing was timed. A value above 1 means the product is
    // slower than the plain model.
    if (anchorTime > 0) {
        state.counters["vs_plain_model"] = productTime / anchorTime;
    }
    state.counters["rows"] = model->rowCount();
    // The window goes first, while the model its table is bound to still exists; then the name is
    // cleared before `plain` leaves scope.
    root.reset();
    g_engine->rootContext()->setContextProperty(QStringLiteral("plain"), nullptr);
}
// The benchmark's own time spans both tables and the untimed preparation, so the counters are the
// figures to compare.
BENCHMARK(BM_FilterShowsAllRows)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!Vantora::Test::UseTemporaryHome(home)) {
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    // Qt picks the platform plugin when the application object is constructed, so the environment
    // has to be set before this line.
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Vantora");
    QCoreApplication::setApplicationName("VantoraViewer");
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\nvantora.*.debug=false"));
    spdlog::set_level(spdlog::level::warn);
    Vantora::Viewer::initProgramResources();
    // Types have to be registered before the engine loads QML that uses them.
    registerQmlTypes();
    EventLogThread::registerQml();
    QLocaleManager::Instance()->setLocale("English");

    g_service = std::make_shared<Vantora::Test::ScriptedCoreService>();
    // The handler looks up g_answer on each request, so it can be installed here while the pointer
    // is still null. The response shares the records.
    g_service->Answer("GetEventLog", [](const std::shared_ptr<Vantora::RequestBase>&) {
        auto response = std::make_shared<Vantora::Core::GetEventLogResponse>();
        response->eventLogs = g_answer;
        response->deletedDevices = std::make_shared<Vantora::Core::DeletedDeviceMap>();
        return std::vector<std::shared_ptr<Vantora::ResponseBase>>{response};
    });
    QCoreServiceManager* bridge = QCoreServiceManager::CreateInstance(g_service);
    bridge->Start();
    {
        // The inner block destroys the engine, and the QML objects it owns, before the bridge is
        // stopped and released.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        g_engine = &engine;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_engine = nullptr;
    }
    bridge->Stop();
    // Delivers events still queued for this thread while the bridge instance exists, before
    // Release.
    QCoreApplication::sendPostedEvents();
    QCoreServiceManager::Release();
    g_service.reset();
    return 0;
}
