#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QFileDialog;

// The setup pages' folder dialog: the platform's own where it has one, else Qt's widget
// dialog. It opens at `folder` (or the nearest folder above it that exists) and, once
// accepted, gives the folder the operator chose as a local path, a typed one included: Qt's
// widget folder dialog behind Qt.labs.platform answers with the folder it was browsing and
// leaves its completer's list on screen after Return.
class FolderChooser : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
public:
    explicit FolderChooser(QObject* parent = nullptr);
    ~FolderChooser() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    // A local path: where the dialog opens, and after an accept the chosen folder.
    QString folder() const { return m_folder; }
    void setFolder(const QString& folder);
    bool isVisible() const;

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    // The user's documents folder, where the pages' dialogs start, made when it is missing.
    Q_INVOKABLE static QString documentsFolder();
    // The folder itself when it exists, else the nearest existing one above it, else home.
    static QString existingFolder(const QString& folder);

signals:
    void titleChanged();
    void folderChanged();
    void visibleChanged();
    void accepted(const QString& folder);
    void rejected();

private:
    void finished(int result);

    QString m_title;
    QString m_folder;
    QPointer<QFileDialog> m_dialog;
};
