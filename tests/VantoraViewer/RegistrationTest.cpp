#include "QmlRegistrations.h"
#include "VantoraViewerDefine.h"
#include "ViewModel/LocalSettingViewModel.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"

#include <QList>
#include <QMetaEnum>
#include <QMetaType>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

TEST(Registrations, TheSettingsListTypesAreKnownByTheirNamesAndStoreThroughQSettings) {
    registerQmlTypes();
    registerQmlTypes();  // once per process: a second call changes nothing
    EXPECT_EQ(QMetaType::type("viewer_settings"), qMetaTypeId<QList<QStringList>>());
    EXPECT_EQ(QMetaType::type("qStringList"), qMetaTypeId<QStringList>());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lists.ini"));
    const QList<QStringList> layouts = {{"a", "b"}, {}, {"c"}};
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("Layout/admin", QVariant::fromValue(layouts));
    }
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(settings.value("Layout/admin").value<QList<QStringList>>(), layouts);
}

// QML reads the same numbers (quick/tst_Define.qml) except videoloss, whose lower-case key
// Qt 5.15's QML cannot name: the meta-object still carries it.
TEST(Registrations, TheLowerCaseRecordFilterKeyIsInTheMetaObject) {
    const QMetaEnum filter = QMetaEnum::fromType<VantoraViewerDefine::VantoraRecordFilterType::RecordFilterType>();
    EXPECT_EQ(filter.keyToValue("videoloss"), 65536);
    EXPECT_EQ(filter.keyToValue("All"), -1);
}

// The process-wide instance copies the settings once: start-up reads the language from it.
TEST(LocalSettingViewModelInstance, CopiesTheStoredLanguageAtConstructionOnly) {
    QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
    ASSERT_NE(settings, nullptr);
    settings->setLanguage(QStringLiteral("Japanese"));
    settings->setLiveBufferLength(300);
    LocalSettingViewModel* model = LocalSettingViewModel::getInstance();
    EXPECT_EQ(LocalSettingViewModel::getInstance(), model);
    EXPECT_EQ(model->language(), QStringLiteral("Japanese"));
    EXPECT_EQ(model->liveBufferLength(), 300);
    settings->setLanguage(QStringLiteral("French"));
    EXPECT_EQ(model->language(), QStringLiteral("Japanese"));
    QCoreServiceManager::Release();
}

// Row 9 of the start-up's table: tiles import the media framework's module.
TEST(Registrations, StartUpRegistersTheMediaModule) {
    registerQmlTypes();
    EXPECT_NE(QMetaType::type("VantoraMediaParam::StreamType"), 0);
    EXPECT_NE(QMetaType::type("VantoraMediaPlayer::PlayStatus"), 0);
    QQmlEngine engine;
    QQmlComponent tile(&engine);
    tile.setData("import VantoraMediaFramework 1.0\nVantoraMediaPlayer {}", QUrl());
    std::unique_ptr<QObject> player(tile.create());
    EXPECT_NE(player, nullptr) << tile.errorString().toStdString();
}
