// The files the build puts beside the program, opened as a person opens them: the header's "?"
// button opens the user manual of the set language and the maintenance page's "View" the
// open-source licence notice. The program's own start-up runs in this process, whose program
// file the build places in the program's folder, so the files it opens are the program's. The
// desktop's handler is a stand-in "xdg-open" first on PATH that records what it was handed.
#include "FirstStepsWalk.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Vantora::Test::Walk;

namespace {

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A handler in place of the desktop's: each file URL it is asked to open becomes a line.
class OpenRecorder {
public:
    OpenRecorder() {
        const QString script = m_dir.path() + QStringLiteral("/xdg-open");
        QFile file(script);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(record()) + "'\n");
            file.close();
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        // Qt looks the handler up on PATH when it first opens a document.
        const QByteArray path = QFile::encodeName(m_dir.path()) + ':' + qgetenv("PATH");
        ::setenv("PATH", path.constData(), 1);
    }
    QStringList opened() const {
        return readText(record()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The local file of the n-th opening, once it was made.
    QString openedFile(int n) const {
        const QStringList lines = opened();
        return lines.size() > n ? QUrl(lines.at(n)).toLocalFile() : QString();
    }

private:
    QString record() const { return m_dir.path() + QStringLiteral("/opened.txt"); }
    QTemporaryDir m_dir;
};

QString programFile(const char* relative) {
    return QStringLiteral(VANTORA_VIEWER_DIR "/") + QLatin1String(relative);
}

void setLanguage(const char* language) {
    QCoreServiceManager::Instance()->Settings()->setLanguage(QString::fromLatin1(language));
}

// The manual opened n-th is the one of the language: it exists and says its language.
void expectManual(const OpenRecorder& recorder, int n, const char* folder, const char* tag) {
    const QString expected = programFile("Manual/") + QLatin1String(folder) + QStringLiteral("/index.html");
    EXPECT_EQ(recorder.openedFile(n), expected);
    ASSERT_TRUE(QFileInfo::exists(expected)) << expected.toStdString();
    EXPECT_TRUE(readText(expected).contains(QStringLiteral("<html lang=\"%1\"").arg(QLatin1String(tag))));
}

TEST(ManualAndLicence, TheManualButtonOpensTheManualOfTheLanguageAndViewOpensTheLicenceNotice) {
    OpenRecorder recorder;
    std::vector<Step> steps = {
        {"licence", [] { return pageShown("licenseAgreementView"); },
         [] {
             save(mainWindow(), QStringLiteral("licence-agreement.png"));
             find("acceptCheck")->setProperty("checked", true);
             click("okButton");
         }},
        {"first-run", [] { return pageShown("initialPasswordSettingView"); },
         [] {
             find("initialPasswordBox")->setProperty("text", kAdminPassword);
             find("confirmPasswordBox")->setProperty("text", kAdminPassword);
             click("initialPasswordOkButton");
         }},
        {"login", [] { return pageShown("loginView"); }, [] { logIn(); }},
        {"monitoring", [] { return !pageShown("loginView") && shown("shortcutBoxView"); },
         [] {
             // The program looks beside itself: this process's program file is in its folder.
             ASSERT_EQ(QDir(QCoreApplication::applicationDirPath()), QDir(QStringLiteral(VANTORA_VIEWER_DIR)));
             setLanguage("English");
             click("manualButton");
         }},
        {"English manual", [&recorder] { return recorder.opened().size() == 1; },
         [&recorder] {
             expectManual(recorder, 0, "English", "en");
             setLanguage("Korean");
             click("manualButton");
         }},
        {"Korean manual", [&recorder] { return recorder.opened().size() == 2; },
         [&recorder] {
             expectManual(recorder, 1, "Korean", "ko");
             // Every other language reads the English manual.
             setLanguage("Japanese");
             click("manualButton");
         }},
        {"English for Japanese", [&recorder] { return recorder.opened().size() == 3; },
         [&recorder] {
             expectManual(recorder, 2, "English", "en");
             setLanguage("English");
             click("setupButton");
         }},
        {"setup", [] { return window("setupWindow") != nullptr && shown("deviceListPage"); },
         [] { QMetaObject::invokeMethod(window("setupWindow"), "selectTree", Q_ARG(QVariant, 9)); }},
        {"maintenance", [] { return shown("systemMaintenanceView") && shown("licenseButton"); },
         [] { click("licenseButton"); }},
        {"licence notice", [&recorder] { return recorder.opened().size() == 4; },
         [&recorder] {
             const QString expected = programFile("OpenSourceLicense.txt");
             EXPECT_EQ(recorder.openedFile(3), expected);
             EXPECT_TRUE(readText(expected).startsWith(QStringLiteral("Open-source software in Vantora Viewer ")));
             QMetaObject::invokeMethod(window("setupWindow"), "close");
             QMetaObject::invokeMethod(find("closeButton"), "clicked");
         }},
    };
    const int exitCode = run(steps, "VantoraViewerManualAndLicenceTests", std::chrono::seconds(240));

    expectCleanEnd(exitCode, steps);
}

// What the build wrote beside the program names the libraries whose notices must travel with
// it, each with the notice its package ships.
TEST(ManualAndLicence, TheLicenceNoticeCarriesEveryLibraryThatTravelsWithTheProgram) {
    const QString notice = readText(programFile("OpenSourceLicense.txt"));
    ASSERT_FALSE(notice.isEmpty());
    const int listEnd = notice.indexOf(QStringLiteral("\n\n\n"));
    ASSERT_GT(listEnd, 0);
    const QString list = notice.left(listEnd);
    const char* const packages[] = {
        "libqt5core5a", "libqt5quick5", "libqt5webenginecore5",       // Qt
        "libavcodec\\d+", "libavformat\\d+",                           // FFmpeg
        "libgstreamer1\\.0-0", "gstreamer1\\.0-plugins-bad",            // GStreamer and webrtcbin
        "libssl3", "libboost[\\d.]+-dev", "libsqlite3-0", "libspdlog[\\d.]+", "libfmt\\d+",
        "rapidjson-dev", "libpugixml1v5", "libtoml11-dev", "libjsoncpp\\d+",
        "libpaho-mqtt1\\.3", "libpaho-mqttpp3-1", "libnice10", "gstreamer1\\.0-nice",
        "fonts-noto-core", "fonts-noto-cjk",
    };
    for (const char* package : packages) {
        SCOPED_TRACE(package);
        const QRegularExpression listed(QStringLiteral("^  (%1) +(\\S+) ").arg(QLatin1String(package)),
                                        QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = listed.match(list);
        ASSERT_TRUE(match.hasMatch());
        // Its notice follows under the package's name and version.
        const QString heading = QStringLiteral("\n%1 %2\n").arg(match.captured(1), match.captured(2));
        const int at = notice.indexOf(heading, listEnd);
        ASSERT_GT(at, 0) << heading.toStdString();
        const int text = notice.indexOf(QStringLiteral("=\n\n"), at);
        ASSERT_GT(text, at);
        const int next = notice.indexOf(QStringLiteral("\n\n\n"), text);
        EXPECT_GT((next < 0 ? notice.size() : next) - text, 40) << "a notice of its own";
    }
    // Header-only libraries and fonts are compiled in rather than loaded.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^  libboost[\\d.]+-dev +\\S+ +compiled in$"),
                                   QRegularExpression::MultilineOption).match(list).hasMatch());
}

} // namespace
