#include "FolderChooser.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QWindow>

namespace {

// The window of the QML item the chooser was declared in, the dialog's transient parent.
QWindow* windowOf(QObject* object) {
    for (QObject* up = object; up != nullptr; up = up->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(up)) {
            return item->window();
        }
        if (auto* window = qobject_cast<QWindow*>(up)) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

FolderChooser::FolderChooser(QObject* parent) : QObject(parent) {}

FolderChooser::~FolderChooser() {
    delete m_dialog;
}

void FolderChooser::setTitle(const QString& title) {
    if (m_title != title) {
        m_title = title;
        emit titleChanged();
    }
}

void FolderChooser::setFolder(const QString& folder) {
    if (m_folder != folder) {
        m_folder = folder;
        emit folderChanged();
    }
}

bool FolderChooser::isVisible() const {
    return m_dialog && m_dialog->isVisible();
}

QString FolderChooser::documentsFolder() {
    // Made on first use, as the exports make theirs: a dialog asked for a folder that is not
    // there would open somewhere above it.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(folder);
    return folder;
}

QString FolderChooser::existingFolder(const QString& folder) {
    if (folder.isEmpty()) {
        return QDir::homePath();
    }
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo(path).isDir()) {
        const QString up = QFileInfo(path).path();
        if (up == path) {
            return QDir::homePath();
        }
        path = up;
    }
    return path;
}

void FolderChooser::open() {
    if (isVisible()) {
        m_dialog->raise();
        return;
    }
    delete m_dialog;
    m_dialog = new QFileDialog();
    m_dialog->setFileMode(QFileDialog::Directory);
    m_dialog->setOption(QFileDialog::ShowDirsOnly);
    m_dialog->setAcceptMode(QFileDialog::AcceptOpen);
    m_dialog->setWindowTitle(m_title);
    m_dialog->setDirectory(existingFolder(m_folder));
    m_dialog->setWindowModality(Qt::ApplicationModal);
    connect(m_dialog, &QDialog::finished, this, &FolderChooser::finished);
    if (QWindow* owner = windowOf(parent())) {
        m_dialog->winId();
        if (QWindow* handle = m_dialog->windowHandle()) {
            handle->setTransientParent(owner);
        }
    }
    m_dialog->open();
    emit visibleChanged();
}

void FolderChooser::close() {
    if (isVisible()) {
        m_dialog->reject();
    }
}

void FolderChooser::finished(int result) {
    auto* dialog = qobject_cast<QFileDialog*>(sender());
    if (dialog == nullptr) {
        return;
    }
    // Return in the path box accepts the dialog while its completer still lists the matches;
    // that list is a window of its own, which would stay and take the next click.
    for (QCompleter* completer : dialog->findChildren<QCompleter*>()) {
        if (completer->popup() != nullptr) {
            completer->popup()->hide();
        }
    }
    const QString chosen = dialog->selectedFiles().value(0);
    dialog->deleteLater();
    emit visibleChanged();
    if (result != QDialog::Accepted || chosen.isEmpty()) {
        emit rejected();
        return;
    }
    setFolder(QDir::cleanPath(QFileInfo(chosen).absoluteFilePath()));
    emit accepted(m_folder);
}
