#pragma once

#include <QObject>
#include <QString>

// The web-page editor of one window. The form never holds the stored password: the password
// box is empty on every opening, and saving an edited page with it still empty keeps the
// stored one.
class WebpageAddViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString webpageName READ webpageName WRITE setWebpageName NOTIFY webpageNameChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool useAuth READ useAuth WRITE setUseAuth NOTIFY useAuthChanged)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY userIdChanged)
    Q_PROPERTY(QString userPassword READ userPassword WRITE setUserPassword NOTIFY userPasswordChanged)
public:
    // Shown when the address is not a web address a tile may open.
    static const char* const kInvalidUrlText;

    explicit WebpageAddViewModel(QObject* parent = nullptr);

    QString webpageName() const { return m_webpageName; }
    void setWebpageName(const QString& webpageName);
    QString url() const { return m_url; }
    void setUrl(const QString& url);
    bool useAuth() const { return m_useAuth; }
    void setUseAuth(bool useAuth);
    QString userId() const { return m_userId; }
    void setUserId(const QString& userId);
    QString userPassword() const { return m_userPassword; }
    void setUserPassword(const QString& userPassword);

    // The page being edited; empty for a new page.
    QString webpageId() const { return m_webpageId; }

    // The address as it would be sent: http or https only; empty when refused.
    static QString acceptedUrl(const QString& typed);

    Q_INVOKABLE void resetModel();
    // Loads a cached page; an id the cache lacks keeps the form as it is, under that id (the
    // stored password is never in the form, so none can move to another page).
    Q_INVOKABLE void setWebpage(const QString& webpageId);
    // Sends the form; false, with `resultMessage`, when the address is refused.
    Q_INVOKABLE bool saveWebpage();

signals:
    void webpageNameChanged(QString webpageName);
    void urlChanged(QString url);
    void useAuthChanged(bool useAuth);
    void userIdChanged(QString userId);
    void userPasswordChanged(QString userPassword);
    void resultMessage(QString message);

private:
    void clearFields();

    QString m_webpageId;
    QString m_webpageName;
    QString m_url;
    bool m_useAuth = false;
    QString m_userId;
    QString m_userPassword;
};
