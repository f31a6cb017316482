/*
 * Makes a device's name usable as one path component, joins it to a folder while checking that the
 * result stays inside, and saves a picture under a name not yet taken.
 */
#include "Base/SafeFileName.h"

#include "OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#include <fcntl.h>
#include <unistd.h>

namespace Vantora::Media {

QString SafeFileNameComponent(const QString& name, int maxLength) {
    static const QString kForbidden = QStringLiteral("/\\<>:\"|?*");
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const bool bad = c.unicode() < 0x20 || c.unicode() == 0x7f || kForbidden.contains(c) ||
                         c.category() == QChar::Other_Control;
        out.append(bad ? QChar('_') : c);
    }
    // Runs after the replacement, so "../x" is ".._x" by now and ends as "_x"; a name of dots
    // alone ends empty, which PathInsideFolder refuses.
    int dots = 0;
    while (dots < out.size() && out.at(dots) == QChar('.')) {
        ++dots;
    }
    out.remove(0, dots);
    if (out.size() > maxLength) {
        out.truncate(maxLength);
        // A cut between the halves of a surrogate pair would leave an unpaired code unit.
        if (!out.isEmpty() && out.at(out.size() - 1).isHighSurrogate()) {
            out.chop(1);
        }
    }
    return out;
}

QString PathInsideFolder(const QString& folder, const QString& fileName) {
    if (fileName.isEmpty()) {
        return {};
    }
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + fileName);
    // The closing slash keeps sibling folders out: from /a/rec, "../rec2/x" resolves to /a/rec2/x,
    // which begins with /a/rec but not with /a/rec/.
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    if (!path.startsWith(prefix) || path.size() == prefix.size()) {
        return {};
    }
    return path;
}

bool SaveNewPicture(const QImage& image, const QString& file) {
    // The last four characters go unchecked, hence the rule on the name's ending: "a.png" gives "a
    // (2).png" for index 2.
    const QString stem = file.left(file.size() - 4); // ".png"
    const auto nameAt = [&](int index) {
        return QFile::encodeName(index <= 1 ? file : stem + QStringLiteral(" (%1).png").arg(index)).toStdString();
    };
    std::string created;
    int index = 1;
    const int fd = Library::CreateNumberedOwnerOnly(nameAt, 1, O_WRONLY, created, index, 100);
    if (fd < 0) {
        return false;
    }
    QFile out;
    // Once open succeeds QFile closes the descriptor; until then it belongs to this function.
    if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlink(created.c_str());
        return false;
    }
    QImageWriter writer(&out, "png");
    // The flush counts too, since buffered bytes can still fail to reach the disk.
    const bool written = writer.write(image) && out.flush();
    out.close();
    if (!written) {
        ::unlink(created.c_str()); // ours: nothing half-written stays behind
    }
    return written;
}

} // namespace Vantora::Media
