#pragma once

#include "QCoreServiceEvent.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The user-group editor: one group read from the cache into properties (name, five function
// permissions, the administrator and all-resources flags, its channels and layouts), the
// group names for the user page's combo box, and one save request. The rights the editor
// does not show (device control, microphone, webpages) stay as the cached group has them.
class AddUserGroupViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString groupId READ groupId WRITE setGroupId NOTIFY groupIdChanged)
    Q_PROPERTY(QString groupName READ groupName WRITE setGroupName NOTIFY groupNameChanged)
    Q_PROPERTY(bool playback READ playback WRITE setPlayback NOTIFY playbackChanged)
    Q_PROPERTY(bool exportVideo READ exportVideo WRITE setExportVideo NOTIFY exportVideoChanged)
    Q_PROPERTY(bool localRecording READ localRecording WRITE setLocalRecording NOTIFY localRecordingChanged)
    Q_PROPERTY(bool ptzControl READ ptzControl WRITE setPtzControl NOTIFY ptzControlChanged)
    Q_PROPERTY(bool audio READ audio WRITE setAudio NOTIFY audioChanged)
    Q_PROPERTY(bool isAdminGroup READ isAdminGroup WRITE setIsAdminGroup NOTIFY isAdminGroupChanged)
    Q_PROPERTY(bool isAllResource READ isAllResource WRITE setIsAllResource NOTIFY isAllResourceChanged)
    Q_PROPERTY(QStringList channelGuidList READ channelGuidList WRITE setChannelGuidList NOTIFY channelGuidListChanged)
    Q_PROPERTY(QStringList layoutGuidList READ layoutGuidList WRITE setLayoutGuidList NOTIFY layoutGuidListChanged)
    Q_PROPERTY(QStringList groupNameList READ groupNameList NOTIFY groupNameListChanged)
public:
    // The device tree's choice passed to saveUserGroup.
    enum DeviceSelection { NoDevice = 0, AllDevices = 1, SomeChannels = 2 };

    explicit AddUserGroupViewModel(QObject* parent = nullptr);
    ~AddUserGroupViewModel() override;

    Q_INVOKABLE void readUserGroup(const QString& userGroupId, bool groupView);
    Q_INVOKABLE QString findUserGroupId(const QString& name) const;
    // String lists as QStringList: QML passes script arrays and the lists C++ hands it (a
    // property, a return value, a signal's argument), and Qt converts only the first to any
    // other container type.
    Q_INVOKABLE void saveUserGroup(int deviceSelectionType, const QStringList& channelList,
                                   const QStringList& layoutList);

    QString groupId() const { return m_groupId; }
    QString groupName() const { return m_groupName; }
    bool playback() const { return m_playback; }
    bool exportVideo() const { return m_exportVideo; }
    bool localRecording() const { return m_localRecording; }
    bool ptzControl() const { return m_ptzControl; }
    bool audio() const { return m_audio; }
    bool isAdminGroup() const { return m_isAdminGroup; }
    bool isAllResource() const { return m_isAllResource; }
    QStringList channelGuidList() const { return m_channelGuidList; }
    QStringList layoutGuidList() const { return m_layoutGuidList; }
    QStringList groupNameList() const;

    void setGroupId(const QString& value);
    void setGroupName(const QString& value);
    void setPlayback(bool value);
    void setExportVideo(bool value);
    void setLocalRecording(bool value);
    void setPtzControl(bool value);
    void setAudio(bool value);
    void setIsAdminGroup(bool value);
    void setIsAllResource(bool value);
    void setChannelGuidList(const QStringList& value);
    void setLayoutGuidList(const QStringList& value);

signals:
    void groupIdChanged();
    void groupNameChanged();
    void playbackChanged();
    void exportVideoChanged();
    void localRecordingChanged();
    void ptzControlChanged();
    void audioChanged();
    void isAdminGroupChanged();
    void isAllResourceChanged();
    void channelGuidListChanged();
    void layoutGuidListChanged();
    void groupNameListChanged();
    void resultMessage(const QString& msg, const QString& groupId = QString());

public slots:
    void coreServiceEventTriggered(QCoreServiceEventPtr event);

private:
    void setGroupNameList(const QStringList& value);

    QString m_groupId;
    QString m_groupName;
    bool m_playback = false;
    bool m_exportVideo = false;
    bool m_localRecording = false;
    bool m_ptzControl = false;
    bool m_audio = false;
    bool m_isAdminGroup = false;
    bool m_isAllResource = false;
    QStringList m_channelGuidList;
    QStringList m_layoutGuidList;
    QStringList m_groupNameList;
};
