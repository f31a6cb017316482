#pragma once

// The application object: it opens the program's top-level window and owns it until exit.
// The window manager (one QML engine per window, saved windows per login) takes this place
// once it exists; until then there is one window on "qrc:/Qml/View/VantoraViewer.qml".
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>

class LanguageManager;

class VantoraViewer : public QObject {
    Q_OBJECT
public:
    explicit VantoraViewer(LanguageManager* languageManager);
    ~VantoraViewer() override;

    // The engine of the open window; null once the window has closed and been deleted.
    QQmlApplicationEngine* window() const { return m_window; }

private:
    LanguageManager* m_languageManager;
    QPointer<QQmlApplicationEngine> m_window;
};
