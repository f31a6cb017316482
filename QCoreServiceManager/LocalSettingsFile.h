#pragma once

#include <QIODevice>
#include <QSettings>

// The INI syntax of viewer_settings.ini, read and written by the program itself. Qt's own INI
// reader decodes every "@Variant(...)" value of the file through QDataStream, whose container
// readers reserve whatever count the file states, so one damaged value aborts the program.
// This reader takes the same syntax (sections, percent-escaped keys, quoted and escaped values,
// comma lists, "@ByteArray", "@Invalid", "@Variant") and decodes "@Variant" only for the types
// the program stores, with every count checked against the bytes that remain. A value that
// cannot be read is left out with a log line, so the caller's default stands; the writer puts
// values back in the form Qt's INI reader (and older versions of the program) read.
namespace LocalSettingsFile {

// The QSettings format over this reader and writer (registered once).
QSettings::Format Format();

// A larger settings file is damaged beyond use: it is not read at all.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

bool Read(QIODevice& device, QSettings::SettingsMap& map);
bool Write(QIODevice& device, const QSettings::SettingsMap& map);

} // namespace LocalSettingsFile
