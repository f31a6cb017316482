/*
 * Holds the fields of a form for a web page entry and sends them to the service. m_webpageId
 * decides what saving means: resetModel() empties it for a new entry, and setWebpage() sets it and
 * loads the stored values for editing. saveWebpage() checks the address, builds the entry from the
 * fields and sends it without waiting for the answer.
 */
#include "WebpageAddViewModel.h"

#include "Logging.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QCoreServiceReply.h"

#include "ICoreService.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QUrl>

namespace {
constexpr const char* kTag = "[WebpageAddViewModel] ";
} // namespace

// Stored untranslated, as the look-up key; saveWebpage() translates it when the message is sent,
// so the language of that moment applies.
const char* const WebpageAddViewModel::kInvalidUrlText = "Enter an http or https address.";

WebpageAddViewModel::WebpageAddViewModel(QObject* parent) : QObject(parent) {}

void WebpageAddViewModel::setWebpageName(const QString& webpageName) {
    // The setters do not compare with the old value, so the signal goes out on every call, even
    // for an unchanged text.
    m_webpageName = webpageName;
    emit webpageNameChanged(m_webpageName);
}

void WebpageAddViewModel::setUrl(const QString& url) {
    m_url = url;
    emit urlChanged(m_url);
}

void WebpageAddViewModel::setUseAuth(bool useAuth) {
    m_useAuth = useAuth;
    emit useAuthChanged(m_useAuth);
}

void WebpageAddViewModel::setUserId(const QString& userId) {
    m_userId = userId;
    emit userIdChanged(m_userId);
}

void WebpageAddViewModel::setUserPassword(const QString& userPassword) {
    m_userPassword = userPassword;
    emit userPasswordChanged(m_userPassword);
}

QString WebpageAddViewModel::acceptedUrl(const QString& typed) {
    // A web tile opens what is stored: nothing but a web address may reach it (no file:,
    // javascript: or other schemes).
    const QUrl url = QUrl::fromUserInput(typed.trimmed());
    // The host test also drops local file paths and addresses such as mailto:, which have none.
    if (!url.isValid() || url.host().isEmpty()) {
        return {};
    }
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        return {};
    }
    return url.toString();
}

void WebpageAddViewModel::resetModel() {
    m_webpageId.clear();
    clearFields();
}

void WebpageAddViewModel::setWebpage(const QString& webpageId) {
    m_webpageId = webpageId;
    Vantora::Core::Webpage page;
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (!bridge || !bridge->DB() || !bridge->DB()->FindWebpage(webpageId.toStdString(), page)) {
        return;
    }
    setWebpageName(QString::fromStdString(page.name));
    setUrl(QString::fromStdString(page.url));
    setUseAuth(page.useAuth);
    setUserId(page.useAuth ? QString::fromStdString(page.userName) : QString());
    // The password box starts empty even if a password is stored; saveWebpage() reads the empty
    // box as "unchanged".
    setUserPassword(QString());
}

// True means that the request was sent, not that the page was stored: the service's answer is only
// logged. An address that is refused also emits resultMessage.
bool WebpageAddViewModel::saveWebpage() {
    const QString url = acceptedUrl(m_url);
    if (url.isEmpty()) {
        emit resultMessage(QCoreApplication::translate("VantoraLinguist", kInvalidUrlText));
        return false;
    }
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    if (!bridge) {
        return false;
    }
    Vantora::Core::Webpage page;
    page.webpageID = m_webpageId.isEmpty() ? QCoreServiceManager::CreateNewUUidString() : m_webpageId.toStdString();
    page.name = m_webpageName.toStdString();
    page.url = url.toStdString();
    page.useAuth = m_useAuth;
    // With authentication off, a user name or password still in the fields is not copied into the
    // entry.
    if (m_useAuth) {
        page.userName = m_userId.toStdString();
        page.password = m_userPassword.toStdString();
        // The box never shows the stored password, so leaving it empty means "unchanged".
        Vantora::Core::Webpage stored;
        // The stored password is taken over only when an existing page already used
        // authentication. If authentication is newly switched on and the box is empty, the
        // password stays empty.
        if (page.password.empty() && !m_webpageId.isEmpty() && bridge->DB() &&
            bridge->DB()->FindWebpage(page.webpageID, stored) && stored.useAuth) {
            page.password = stored.password;
        }
    }
    auto request = std::make_shared<Vantora::Core::SaveWebpageRequest>();
    request->webpage = page;
    // Copied for the callback, which may run after the form has been cleared or given another
    // name.
    const QString name = m_webpageName;
    bridge->RequestToCoreService(&Vantora::Core::ICoreService::SaveWebpage, this, request,
                                 [name](const QCoreServiceReplyPtr& reply) {
                                     // A missing reply or missing response data counts as a
                                     // failure; the order of the tests keeps null pointers from
                                     // being followed.
                                     const bool ok = reply && reply->responseData &&
                                                     reply->responseData->errorCode == Vantora::NoError;
                                     VLOG_DEBUG(kTag, "WebpageAddViewModel::saveWebpage() {} {}", name.toStdString(),
                                                ok ? "success" : "failure");
                                 });
    return true;
}

void WebpageAddViewModel::clearFields() {
    setWebpageName(QString());
    setUrl(QString());
    setUseAuth(false);
    setUserId(QString());
    setUserPassword(QString());
}
