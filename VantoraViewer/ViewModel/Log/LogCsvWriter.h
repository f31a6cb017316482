#pragma once

// The CSV file of a log table: a header line, then the display texts of the visible rows in
// their order. Fields are joined by "," and lines ended by "\n"; a field is quoted (inner
// quotes doubled) only when it holds a comma, a quote, CR or LF, so ordinary lines stay as
// they are, and a field that a spreadsheet would take for a formula gets a leading "'".
// The bytes are UTF-8 without a byte-order mark, whatever the locale.
#include <QAbstractItemModel>
#include <QString>
#include <QStringList>

namespace LogCsvWriter {

// One field as it is written.
QString field(const QString& text);

// A name of a file in a folder: not empty, no separator, neither "." nor "..".
bool isBareFileName(const QString& fileName);

// Writes `header` and columns 0 to header.size()-1 of every row of `model` to `fileName` in
// `folder`. The file appears whole or not at all: an earlier file of that name stays as it
// was when any step fails, and is replaced only as a name (its content is never written
// to). Nothing is written through a link: a link or anything but a plain file at the name
// refuses the export. False when the name is not bare or any step fails.
bool write(const QString& folder, const QString& fileName, const QStringList& header, const QAbstractItemModel& model);

} // namespace LogCsvWriter
