// Qt Quick Test runner for the viewing grid, in real windows on an Xvfb display of the run's
// own (VideoOutput draws with OpenGL only): the media framework's QML module with players
// that open scripted controls (no service behind them), the English texts installed, and a
// probe through which the QML tests read and drive those controls. A Qt warning during the
// run fails it.
#include "PlayerTestSupport.h"
#include "QuickTestRun.h"

#include "Player/VantoraMediaPlayer.h"
#include "ViewModel/PtzPresetItemModel.h"
#include "VantoraLanguageResources.h"
#include "VantoraStyleResources.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtWebEngine/QtWebEngine>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QVideoFrame>
#include <QtQml>
#include <QtQuickTest>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace Vantora;

// A scripted source whose status the tests set.
class ProbeSource : public Test::Player::RecordingSource {
public:
    using RecordingSource::RecordingSource;
    using FrameSourceBase::publishVideoSize;
    using FrameSourceBase::setStatus;
};

class ProbeControl : public Test::Player::RecordingControl {
public:
    explicit ProbeControl(QObject* parent) : RecordingControl(parent), m_probeSource(new ProbeSource(this)) {}
    Media::FrameSourceBase* source() const override { return m_probeSource; }
    ProbeSource* probeSource() const { return m_probeSource; }
    // A stop ends the recording, as a real control's does.
    bool setLocalRecording(bool start, QString path, QString name, int duration) override {
        return RecordingControl::setLocalRecording(start, path, name, duration) && start;
    }
    LocalRecordingResult lastLocalRecording() const override { return recorded; }
    // What the ended recording left: a file unless a test says otherwise.
    LocalRecordingResult recorded{{QStringLiteral("Gate(10.0.0.5)_20240502_140307_140310.mkv")}, false};

private:
    ProbeSource* m_probeSource;
};

// What the QML tests see of a tile's player: the calls its control and source received, and
// the status and open result they report.
class GridProbe : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE QStringList calls(QObject* player) const {
        ProbeControl* control = controlOf(player);
        return control ? control->calls + control->probeSource()->calls : QStringList();
    }
    Q_INVOKABLE bool opened(QObject* player) const { return controlOf(player) != nullptr; }
    Q_INVOKABLE void clearCalls(QObject* player) {
        if (ProbeControl* control = controlOf(player)) {
            control->calls.clear();
            control->probeSource()->calls.clear();
        }
    }
    Q_INVOKABLE void setStatus(QObject* player, int status) {
        if (ProbeControl* control = controlOf(player)) {
            control->probeSource()->setStatus(static_cast<Media::FrameSourceBase::PlayStatus>(status));
        }
    }
    // The camera's presets as [number, name] pairs, reported as a new list.
    Q_INVOKABLE void setPresets(QObject* player, int maxPresets, const QVariantList& presets) {
        ProbeControl* control = controlOf(player);
        if (!control) {
            return;
        }
        ProbeSource* source = control->probeSource();
        qDeleteAll(source->ptzPresets);
        source->ptzPresets.clear();
        for (const QVariant& entry : presets) {
            const QVariantList pair = entry.toList();
            auto* preset = new PtzPresetItemModel(source);
            preset->setPresetNo(pair.value(0).toInt());
            preset->setPresetName(pair.value(1).toString());
            source->ptzPresets.append(preset);
        }
        source->maxPtzPresets = maxPresets;
        emit source->maxPtzPresetsChanged();
        emit source->ptzPresetsChanged();
    }
    // A small PNG in the run's own folder, made on first use.
    Q_INVOKABLE QUrl pictureUrl() const {
        const QString path = QDir::home().filePath(QStringLiteral("grid-test-picture.png"));
        if (!QFileInfo::exists(path)) {
            QImage image(64, 36, QImage::Format_RGB32);
            image.fill(QColor(40, 160, 90));
            image.save(path);
        }
        return QUrl::fromLocalFile(path);
    }
    // The camera's preset support and the user's PTZ right, as the recorder would report them.
    Q_INVOKABLE void setPtzSupport(QObject* player, bool supportPreset, bool permissionPtzControl) {
        if (ProbeControl* control = controlOf(player)) {
            ProbeSource* source = control->probeSource();
            source->supportPreset = supportPreset;
            source->permissionPtzControl = permissionPtzControl;
            emit source->supportPresetChanged();
            emit source->permissionPtzControlChanged();
        }
    }
    // Where a grab named `name` is kept: the build's screenshots folder.
    Q_INVOKABLE QString screenshotPath(const QString& name) const {
        const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        return QDir(folder).filePath(name);
    }
    Q_INVOKABLE void reportOpenResult(QObject* player, int error) {
        if (ProbeControl* control = controlOf(player)) {
            emit control->openResult(static_cast<Media::MediaControlBase::Error>(error));
        }
    }

    // Capabilities and rights of the tile's camera, by field name, each announced as the
    // source would.
    Q_INVOKABLE void setAbilities(QObject* player, const QVariantMap& abilities) {
        ProbeControl* control = controlOf(player);
        if (!control) {
            return;
        }
        ProbeSource* source = control->probeSource();
        static const struct {
            const char* name;
            bool Media::FrameSourceBase::*field;
        } kFields[] = {
            {"supportPanTilt", &Media::FrameSourceBase::supportPanTilt},
            {"supportZoom", &Media::FrameSourceBase::supportZoom},
            {"supportPreset", &Media::FrameSourceBase::supportPreset},
            {"supportFocus", &Media::FrameSourceBase::supportFocus},
            {"supportSimpleFocus", &Media::FrameSourceBase::supportSimpleFocus},
            {"supportAutoFocus", &Media::FrameSourceBase::supportAutoFocus},
            {"supportResetFocus", &Media::FrameSourceBase::supportResetFocus},
            {"supportDualStreamLive", &Media::FrameSourceBase::supportDualStreamLive},
            {"supportDualStreamPlayback", &Media::FrameSourceBase::supportDualStreamPlayback},
            {"permissionPtzControl", &Media::FrameSourceBase::permissionPtzControl},
            {"permissionLocalRecording", &Media::FrameSourceBase::permissionLocalRecording},
        };
        for (const auto& f : kFields) {
            if (abilities.contains(QLatin1String(f.name))) {
                source->*f.field = abilities.value(QLatin1String(f.name)).toBool();
                QMetaObject::invokeMethod(source, (QByteArray(f.name) + "Changed").constData());
            }
        }
    }
    Q_INVOKABLE void setMediaName(QObject* player, const QString& name) {
        if (ProbeControl* control = controlOf(player)) {
            control->probeSource()->setMediaName(name);
        }
    }
    // One picture of the given size in one colour, delivered as the source's next frame.
    Q_INVOKABLE void presentFrame(QObject* player, int width, int height, const QColor& color,
                                  qlonglong timeMsec = 0) {
        if (ProbeControl* control = controlOf(player)) {
            QImage image(width, height, QImage::Format_RGB32);
            image.fill(color);
            emit control->probeSource()->newVideoFrame(QVideoFrame(image), timeMsec, false);
        }
    }
    // The resolution the stream reports, whatever size its frames are scaled to.
    Q_INVOKABLE void setVideoSize(QObject* player, int width, int height) {
        if (ProbeControl* control = controlOf(player)) {
            control->probeSource()->publishVideoSize(QSize(width, height));
        }
    }
    // How the next recording ends: 0 its file saved, 1 nothing before the first key frame,
    // 2 its file could not be written.
    Q_INVOKABLE void setRecordingOutcome(QObject* player, int outcome) {
        if (ProbeControl* control = controlOf(player)) {
            control->recorded.files = outcome == 1 ? QStringList() : QStringList{QStringLiteral("Gate.mkv")};
            control->recorded.failed = outcome == 2;
        }
    }
    // The control ends a local recording at its time limit.
    Q_INVOKABLE void endRecordingByTimeLimit(QObject* player) {
        if (ProbeControl* control = controlOf(player)) {
            emit control->localRecordingTimeout();
        }
    }
    // The folder that local recordings and snapshots go to.
    Q_INVOKABLE void setRecordingFolder(const QString& folder) {
        if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
            if (QLocalSettings* settings = bridge->Settings()) {
                settings->setLocalRecordingPath(folder);
            }
        }
    }
    Q_INVOKABLE QString makeTemporaryFolder() {
        m_folders.push_back(std::make_unique<QTemporaryDir>());
        return m_folders.back()->path();
    }
    Q_INVOKABLE QStringList filesBelow(const QString& folder) const {
        QStringList found;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found << QDir(folder).relativeFilePath(it.next());
        }
        return found;
    }
    Q_INVOKABLE QSize imageSize(const QString& file) const { return QImage(file).size(); }
    // The colour of a saved image's top-left pixel, as "#rrggbb".
    Q_INVOKABLE QString imageCorner(const QString& file) const {
        const QImage image(file);
        return image.isNull() ? QString() : QColor(image.pixel(0, 0)).name();
    }

private:
    static ProbeControl* controlOf(QObject* player) {
        auto* p = qobject_cast<Media::VantoraMediaPlayer*>(player);
        return p ? dynamic_cast<ProbeControl*>(p->mediaControl()) : nullptr;
    }
    std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
};

} // namespace

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        initVantoraStyleResources();
        initVantoraLanguageResources();
        Media::VantoraMediaPlayer::registerQml();
        Media::VantoraMediaPlayer::setMediaControlFactory(
            [](Media::VantoraMediaPlayer* player, Media::VantoraMediaParam::SourceType, const QString&) {
                return new ProbeControl(player);
            });
        qmlRegisterSingletonType<GridProbe>("GridTest", 1, 0, "GridProbe",
                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new GridProbe; });
        if (m_translator.load(QStringLiteral(":/VantoraLanguage/lang_en.qm"))) {
            QCoreApplication::installTranslator(&m_translator);
        }
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        Test::QuickRun::CountEngineWarnings(engine);
    }

private:
    QTranslator m_translator;
};

int main(int argc, char** argv) {
    Setup setup;
    Vantora::Test::QuickRun::Options options;
    options.beforeRun = [] {
        // Web tiles share their GL context with the views: the engine is set up before the
        // test main makes the application. Tests run as root, where Chromium's sandbox cannot
        // start.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QtWebEngine::initialize();
    };
    options.afterRun = [] {
        Vantora::Media::VantoraMediaPlayer::setMediaControlFactory({});
        QCoreServiceManager::Release();
    };
    return Vantora::Test::QuickRun::Run(argc, argv, "ViewingGrid", QUICK_TEST_SOURCE_DIR, &setup, options);
}

#include "GridQuickTestMain.moc"
