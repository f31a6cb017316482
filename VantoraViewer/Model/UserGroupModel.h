#pragma once

#include "QCoreServiceEvent.h"

#include <QObject>
#include <QString>

// The logged-in user and that user's rights, for the screens to show, hide or disable
// features. It only gates screens: every request is checked again by the service, which
// stays the authority. It holds nothing: every read asks the bridge's cache afresh.
class UserGroupModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY isAdminChanged)
    Q_PROPERTY(bool playback READ playback NOTIFY playbackChanged)
    Q_PROPERTY(bool exportVideo READ exportVideo NOTIFY exportVideoChanged)
    Q_PROPERTY(bool ptzControl READ ptzControl NOTIFY ptzControlChanged)
    Q_PROPERTY(bool audio READ audio NOTIFY audioChanged)
    Q_PROPERTY(bool mic READ mic NOTIFY micChanged)
public:
    explicit UserGroupModel(QObject* parent = nullptr);
    ~UserGroupModel() override;

    QString userId() const;
    bool isAdmin() const;
    bool playback() const;
    bool exportVideo() const;
    bool ptzControl() const;
    bool audio() const;
    bool mic() const;

signals:
    void userIdChanged();
    void isAdminChanged();
    void playbackChanged();
    void exportVideoChanged();
    void ptzControlChanged();
    void audioChanged();
    void micChanged();

public slots:
    void coreServiceEventTriggered(QCoreServiceEventPtr event);
    void loginCompleted();

private:
    void emitAll();
};
