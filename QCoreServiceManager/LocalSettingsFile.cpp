/*
 * Reads and writes settings files in QSettings's INI syntax through a format registered with
 * QSettings. Read takes a line from nextLine, decodes its key with unescapeKey and its value with
 * unescapeValue, then lets toVariant, and decodeVariant for binary values, build the QVariant.
 * Write goes the other way through escapeKey, writeValue, textOf and escapeText. The two
 * directions share no state, only the syntax, so a change to one escape or "@" form has to be made
 * on both sides.
 */
#include "LocalSettingsFile.h"

#include "Logging.h"

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtEndian>

namespace LocalSettingsFile {
namespace {

constexpr const char* kTag = "[SETTINGS] ";

// QVariant's type ids in QDataStream's Qt 4.0 form, the form QSettings writes "@Variant" in.
constexpr quint32 kStringType = 10;
constexpr quint32 kStringListType = 11;
constexpr quint32 kByteArrayType = 12;
constexpr quint32 kUserType = 127;
// The one user type the program stores: the window's layout lists.
const QByteArray kLayoutListType = QByteArrayLiteral("QList<QStringList>");

// Reads QDataStream's big-endian values out of a byte string; a count is taken only when
// the bytes left can hold that many elements of the smallest size, so nothing is reserved
// beyond what the value itself carries.
class Bytes {
public:
    // Keeps a reference, not a copy: the byte array must outlive this reader.
    explicit Bytes(const QByteArray& data) : m_data(data) {}

    // Reads that succeed move `m_pos` forward; when too few bytes are left it stays where it was.
    bool u32(quint32& out) {
        if (left() < 4) {
            return false;
        }
        out = qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(m_data.constData() + m_pos));
        m_pos += 4;
        return true;
    }
    // Dividing the bytes left, rather than multiplying `n`, avoids overflow. With 8 bytes left and
    // elements of at least 4 bytes, a count of 2 passes and 3 is refused.
    bool count(quint32& n, int smallestElement) { return u32(n) && n <= static_cast<quint32>(left() / smallestElement); }
    bool bytes(QByteArray& out) {
        quint32 length = 0;
        if (!u32(length)) {
            return false;
        }
        // QDataStream writes this length for a null byte array, with no bytes after it, so it has
        // to be tested before the range check.
        if (length == 0xffffffffu) {
            out = QByteArray();
            return true;
        }
        if (length > static_cast<quint32>(left())) {
            return false;
        }
        out = m_data.mid(m_pos, static_cast<int>(length));
        m_pos += static_cast<int>(length);
        return true;
    }
    bool text(QString& out) {
        quint32 length = 0;
        if (!u32(length)) {
            return false;
        }
        if (length == 0xffffffffu) {
            out = QString();
            return true;
        }
        // The length counts bytes of UTF-16, two to a character, so an odd one cannot be right. A
        // length of 6 gives 3 characters.
        if (length % 2 != 0 || length > static_cast<quint32>(left())) {
            return false;
        }
        out.resize(static_cast<int>(length / 2));
        const auto* p = reinterpret_cast<const uchar*>(m_data.constData() + m_pos);
        for (int i = 0; i < out.size(); ++i) {
            out[i] = QChar(qFromBigEndian<quint16>(p + 2 * i));
        }
        m_pos += static_cast<int>(length);
        return true;
    }
    bool texts(QStringList& out) {
        quint32 n = 0;
        // An element takes at least 4 bytes, its own length field, even when the text is empty or
        // null.
        if (!count(n, 4)) {
            return false;
        }
        out.clear();
        out.reserve(static_cast<int>(n));
        for (quint32 i = 0; i < n; ++i) {
            QString item;
            if (!text(item)) {
                // `out` may hold the items read so far when this fails, so callers use it only
                // after true.
                return false;
            }
            out.append(item);
        }
        return true;
    }
    bool lists(QList<QStringList>& out) {
        quint32 n = 0;
        // The smallest inner list is a bare 4-byte count of 0.
        if (!count(n, 4)) {
            return false;
        }
        out.clear();
        out.reserve(static_cast<int>(n));
        for (quint32 i = 0; i < n; ++i) {
            QStringList item;
            if (!texts(item)) {
                return false;
            }
            out.append(item);
        }
        return true;
    }

private:
    int left() const { return m_data.size() - m_pos; }

    const QByteArray& m_data;
    int m_pos = 0;
};

// The body of "@Variant(...)": only the types the program stores; anything else is unreadable.
bool decodeVariant(const QByteArray& raw, QVariant& out) {
    // In the Qt 4.0 form the value follows the type id directly; the null flag that later stream
    // versions put between them is absent. This has to match the version textOf sets on its
    // stream.
    Bytes in(raw);
    quint32 type = 0;
    if (!in.u32(type)) {
        return false;
    }
    switch (type) {
    case kStringType: {
        QString text;
        if (!in.text(text)) {
            return false;
        }
        out = text;
        return true;
    }
    case kStringListType: {
        QStringList texts;
        if (!in.texts(texts)) {
            return false;
        }
        out = texts;
        return true;
    }
    case kByteArrayType: {
        QByteArray bytes;
        if (!in.bytes(bytes)) {
            return false;
        }
        out = bytes;
        return true;
    }
    case kUserType: {
        QByteArray name;
        if (!in.bytes(name)) {
            return false;
        }
        // QDataStream writes a C string with its terminating zero counted in the length, so the
        // zero is removed before the name is compared.
        if (name.endsWith('\0')) {
            name.chop(1);
        }
        QList<QStringList> lists;
        // The name is checked first, so the bytes of some other user type are not read as layout
        // lists.
        if (name != kLayoutListType || !in.lists(lists)) {
            return false;
        }
        out = QVariant::fromValue(lists);
        return true;
    }
    default:
        return false;
    }
}

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Valid only for characters that isHex accepts. Setting bit 0x20 turns capitals into small
// letters: 'B' becomes 'b', which gives 1 + 10 = 11.
int hexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

void chopBlanks(QString& text) {
    int n = text.size();
    while (n > 0 && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char('\t'))) {
        --n;
    }
    text.truncate(n);
}

// The next key or section line in [pos, size): comments (';') and blank lines are passed
// over; a line ends at a line break or ';' outside quotes, and a backslash carries the
// character after it (a line break too) into the line.
bool nextLine(const QByteArray& d, int& pos, int& start, int& end, int& equals) {
    const int n = d.size();
    for (;;) {
        while (pos < n && (isBlank(d[pos]) || d[pos] == '\n' || d[pos] == '\r')) {
            ++pos;
        }
        if (pos >= n) {
            return false;
        }
        if (d[pos] != ';') {
            break;
        }
        while (pos < n && d[pos] != '\n' && d[pos] != '\r') {
            ++pos;
        }
    }
    start = pos;
    equals = -1;
    bool quoted = false;
    for (; pos < n; ++pos) {
        const char c = d[pos];
        // `pos` stays on the character that ended the line. After "a=1 ; note" the next call
        // therefore begins at ';' and skips the rest as a comment.
        if ((c == '\n' || c == '\r' || c == ';') && !quoted) {
            break;
        }
        // The escaped character is stepped over unseen, so `\"` does not open or close a quoted
        // stretch.
        if (c == '\\') {
            if (++pos == n) {
                break;
            }
            // Two different line break characters in a row, as in "\r\n", count as one escaped
            // break; otherwise the second would end the line.
            if ((d[pos] == '\n' || d[pos] == '\r') && pos + 1 < n && (d[pos + 1] == '\n' || d[pos + 1] == '\r') &&
                d[pos + 1] != d[pos]) {
                ++pos;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '=' && !quoted && equals < 0) {
            equals = pos;
        }
    }
    end = pos;
    return true;
}

// Keys and section names: "%XX" and "%UXXXX" stand for one character, '\' for '/'.
QString unescapeKey(const QByteArray& d, int from, int to) {
    QString out;
    int i = from;
    while (i < to) {
        const char c = d[i];
        if (c == '\\') {
            out += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c == '%' && i + 1 < to) {
            // "%41" has 2 digits from i + 1 and gives 'A'; "%U20AC" has 4 digits from i + 2 and
            // gives the character U+20AC.
            const int first = d[i + 1] == 'U' ? i + 2 : i + 1;
            const int digits = d[i + 1] == 'U' ? 4 : 2;
            bool hex = first + digits <= to;
            int value = 0;
            for (int k = first; hex && k < first + digits; ++k) {
                hex = isHex(d[k]);
                value = value * 16 + (hex ? hexValue(d[k]) : 0);
            }
            // When digits are missing or are not hex, the '%' is kept as an ordinary character and
            // the scan goes on right after it.
            if (hex) {
                out += QChar(static_cast<ushort>(value));
                i = first + digits;
                continue;
            }
        }
        out += QLatin1Char(c);
        ++i;
    }
    return out;
}

// A value's text: quotes, C escapes (\x and octal ones wrap at 16 bits), and commas outside
// quotes that make it a list. Bytes stand for Latin-1 characters, as Qt reads them.
QStringList unescapeValue(const QByteArray& d, int from, int to, bool& isList) {
    static const char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                       {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QStringList items;
    QString current;
    bool quoted = false;
    // Records that the current item held a quote. Its trailing blanks are then part of the text
    // and must not be chopped.
    bool currentQuoted = false;
    isList = false;
    int i = from;
    auto skipBlanks = [&] {
        while (i < to && isBlank(d[i])) {
            ++i;
        }
    };
    skipBlanks();
    while (i < to) {
        const char c = d[i];
        if (c == '\\') {
            if (++i >= to) {
                break;
            }
            const char e = d[i++];
            bool known = false;
            for (const auto& escape : kEscapes) {
                if (e == escape[0]) {
                    current += QLatin1Char(escape[1]);
                    known = true;
                    break;
                }
            }
            if (known) {
                continue;
            }
            if (e == 'x') {
                if (i < to && isHex(d[i])) {
                    uint value = 0;
                    while (i < to && isHex(d[i])) {
                        // Takes as many hex digits as follow and keeps the low 16 bits: `\x12345`
                        // gives 0x2345. Because the run is open-ended, escapeText has to escape a
                        // hex digit that comes after such an escape.
                        value = ((value << 4) + static_cast<uint>(hexValue(d[i++]))) & 0xffffu;
                    }
                    current += QChar(static_cast<ushort>(value));
                }
            } else if (e >= '0' && e <= '7') {
                uint value = static_cast<uint>(e - '0');
                while (i < to && d[i] >= '0' && d[i] <= '7') {
                    value = ((value << 3) + static_cast<uint>(d[i++] - '0')) & 0xffffu;
                }
                current += QChar(static_cast<ushort>(value));
            } else if ((e == '\n' || e == '\r') && i < to && (d[i] == '\n' || d[i] == '\r') && d[i] != e) {
                ++i;  // an escaped line break continues the value
            }
            // Any other escaped character is dropped.
            continue;
        }
        if (c == '"') {
            ++i;
            currentQuoted = true;
            quoted = !quoted;
            // Blanks between a closing quote and the next comma are not part of the item, and
            // chopBlanks will not run on a quoted one.
            if (!quoted) {
                skipBlanks();
            }
            continue;
        }
        if (c == ',' && !quoted) {
            if (!currentQuoted) {
                chopBlanks(current);
            }
            isList = true;
            items.append(current);
            current.clear();
            currentQuoted = false;
            ++i;
            skipBlanks();
            continue;
        }
        // The search starts one past `i` because the character at `i` is already known to be text.
        // It may be a comma inside quotes, which would stop the search at once and leave the loop
        // without progress.
        int j = i + 1;
        while (j < to && d[j] != '\\' && d[j] != '"' && d[j] != ',') {
            ++j;
        }
        current += QString::fromLatin1(d.constData() + i, j - i);
        i = j;
    }
    if (!currentQuoted) {
        chopBlanks(current);
    }
    // The last item is added even when empty, so the result has at least one entry and Read can
    // call first(). "a, b" gives two items, and an empty value gives one empty text.
    items.append(current);
    return items;
}

// "@Rect(x y w h)" and the like: the numbers between the parentheses.
QList<int> arguments(const QString& text, int open) {
    QList<int> numbers;
    // `open` is the index of '(' and the text must end with ')'. For "@Size(800 600)" `open` is 5
    // and the size 14, so 7 characters from index 6 are split. A part that is no number counts as
    // 0.
    const QStringList parts = text.mid(open + 1, text.size() - open - 2).split(QLatin1Char(' '));
    for (const QString& part : parts) {
        numbers.append(part.toInt());
    }
    return numbers;
}

// One text as QSettings reads it; false when it is a "@Variant" this reader cannot take.
bool toVariant(const QString& text, QVariant& out) {
    if (!text.startsWith(QLatin1Char('@'))) {
        out = text;
        return true;
    }
    if (text.endsWith(QLatin1Char(')'))) {
        if (text.startsWith(QLatin1String("@ByteArray("))) {
            // 11 is the length of "@ByteArray(" and 12 adds the closing parenthesis. toLatin1
            // turns a character back into one byte, undoing the fromLatin1 in textOf.
            out = text.mid(11, text.size() - 12).toLatin1();
            return true;
        }
        if (text.startsWith(QLatin1String("@Variant("))) {
            return decodeVariant(text.mid(9, text.size() - 10).toLatin1(), out);
        }
        if (text == QLatin1String("@Invalid()")) {
            out = QVariant();
            return true;
        }
        const QList<int> rect = text.startsWith(QLatin1String("@Rect(")) ? arguments(text, 5) : QList<int>();
        const QList<int> pair = text.startsWith(QLatin1String("@Size(")) ? arguments(text, 5)
                                : text.startsWith(QLatin1String("@Point(")) ? arguments(text, 6)
                                                                            : QList<int>();
        // With any other number of arguments the form is not recognised and the text is kept as it
        // stands.
        if (rect.size() == 4) {
            out = QRect(rect[0], rect[1], rect[2], rect[3]);
            return true;
        }
        if (pair.size() == 2) {
            out = text.startsWith(QLatin1String("@Size(")) ? QVariant(QSize(pair[0], pair[1]))
                                                          : QVariant(QPoint(pair[0], pair[1]));
            return true;
        }
    }
    // A doubled "@" marks a text that really starts with one: "@@home" gives "@home". An unknown
    // form such as "@home" is kept whole.
    out = text.startsWith(QLatin1String("@@")) ? text.mid(1) : text;
    return true;
}

// A comma list: texts, or, when one of them is an "@" form, each read on its own.
bool toVariant(const QStringList& items, QVariant& out) {
    bool forms = false;
    // The "@@" is shortened only in this copy. If some item turns out to be an "@" form, the loop
    // below needs the untouched items, because the single-text overload shortens "@@" itself.
    QStringList texts = items;
    for (QString& item : texts) {
        if (item.startsWith(QLatin1String("@@"))) {
            item.remove(0, 1);
        } else if (item.startsWith(QLatin1Char('@'))) {
            forms = true;
        }
    }
    if (!forms) {
        out = texts;
        return true;
    }
    QVariantList values;
    for (const QString& item : items) {
        QVariant value;
        if (!toVariant(item, value)) {
            // One unreadable item fails the whole list, so a list is not returned with entries
            // missing or shifted.
            return false;
        }
        values.append(value);
    }
    out = values;
    return true;
}

// ---- writing -----------------------------------------------------------------------

const char kHexDigits[] = "0123456789ABCDEF";

void escapeKey(const QString& key, QByteArray& out) {
    for (const QChar qc : key) {
        const uint ch = qc.unicode();
        // '/' becomes '\', which unescapeKey turns back. A '%' in the key falls to the branch
        // below and is written "%25", so it cannot be taken for the start of an escape.
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
                   ch == '-' || ch == '.') {
            out += static_cast<char>(ch);
        } else if (ch <= 0xff) {
            out += '%';
            out += kHexDigits[ch / 16];
            out += kHexDigits[ch % 16];
        } else {
            // Four hex digits, highest first: U+20AC is written "%U20AC".
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) {
                out += kHexDigits[(ch >> shift) & 0xf];
            }
        }
    }
}

// A text with C escapes, non-ASCII as "\x" escapes, quoted when it holds ';', ',' or '=' or
// starts or ends with a space.
void escapeText(const QString& text, QByteArray& out) {
    // `out` already holds the key and perhaps earlier list items, so the place where this text
    // starts is kept for the opening quote.
    const int start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    for (const QChar qc : text) {
        const uint ch = qc.unicode();
        if (ch == ';' || ch == ',' || ch == '=') {
            needsQuotes = true;
        }
        // A hex digit right after a numeric escape would be read as part of its number. U+00E9
        // followed by 'a' is therefore written `\xe9\x61`, not `\xe9a`. The flag stays set here
        // because this output again ends in a numeric escape.
        if (escapeNextIfHex && ch < 0x80 && isHex(static_cast<char>(ch))) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            // "\0" is read back as an octal number of any length, so a digit after it has the same
            // problem.
            escapeNextIfHex = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += static_cast<char>(ch);
            break;
        default:
            if (ch <= 0x1f || ch >= 0x7f) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfHex = true;
            } else {
                out += static_cast<char>(ch);
            }
        }
    }
    // Without quotes the reader would drop spaces at the ends, end the line at ';' or start a new
    // list item at ','. The size test keeps at() off an empty text, for which nothing is written.
    if (needsQuotes || (out.size() > start && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// A value as the text QSettings writes for it.
QString textOf(const QVariant& value) {
    switch (static_cast<int>(value.type())) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return QStringLiteral("@ByteArray(") + QString::fromLatin1(bytes.constData(), bytes.size()) + QLatin1Char(')');
    }
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Double: {
        // Numbers and booleans are stored as bare text, so Read gives them back as a QString for
        // the user of the setting to convert. A leading '@' is doubled to keep the text from being
        // read as a form.
        const QString text = value.toString();
        return text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QStringLiteral("@Rect(%1 %2 %3 %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QStringLiteral("@Size(%1 %2)").arg(s.width()).arg(s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QStringLiteral("@Point(%1 %2)").arg(p.x()).arg(p.y());
    }
    default: {
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            // Must be set before the value is streamed: decodeVariant knows the type ids and
            // layout of this version only.
            stream.setVersion(QDataStream::Qt_4_0);
            stream << value;
        }
        return QStringLiteral("@Variant(") + QString::fromLatin1(bytes.constData(), bytes.size()) + QLatin1Char(')');
    }
    }
}

void writeValue(const QVariant& value, QByteArray& out) {
    const auto type = static_cast<int>(value.type());
    // A string list with one text is written without a comma, so it reads back as a plain text. A
    // QVariantList with one value goes through textOf instead, which writes it as a "@Variant".
    if (type == QMetaType::QStringList || (type == QMetaType::QVariantList && value.toList().size() != 1)) {
        const QVariantList items = value.toList();
        if (items.isEmpty()) {
            // An empty list has no items to write, so it is stored as an invalid value and reads
            // back as one.
            out += "@Invalid()";
            return;
        }
        for (int i = 0; i < items.size(); ++i) {
            if (i != 0) {
                out += ", ";
            }
            escapeText(textOf(items.at(i)), out);
        }
        return;
    }
    escapeText(textOf(value), out);
}

} // namespace

// The function static makes the registration run once, on the first call; later calls return the
// same format.
QSettings::Format Format() {
    static const QSettings::Format format = [] {
        // Registered before QSettings keeps a value of the type: the type registry then outlives
        // QSettings's cache of read files at exit, whose values it is needed to destroy.
        qMetaTypeId<QList<QStringList>>();
        return QSettings::registerFormat(QStringLiteral("ini"), &Read, &Write);
    }();
    return format;
}

// Returns false only when the content is over the size limit. A line that cannot be understood is
// skipped and the rest of the file still loads.
bool Read(QIODevice& device, QSettings::SettingsMap& map) {
    if (device.size() > kMaxFileBytes) {
        VLOG_WARN(kTag, "viewer settings: the file holds {} bytes, more than a settings file can; it is not read",
                  device.size());
        return false;
    }
    // Asking for one byte more than the limit shows whether the device held more than its reported
    // size, without reading it to the end.
    QByteArray data = device.read(kMaxFileBytes + 1);
    if (data.size() > kMaxFileBytes) {
        return false;
    }
    // Left in place, a UTF-8 byte order mark would become part of the first line, and a '[' behind
    // it would not be seen as a section.
    if (data.startsWith("\xef\xbb\xbf")) {
        data.remove(0, 3);
    }
    QString section;
    int pos = 0;
    int start = 0;
    int end = 0;
    int equals = -1;
    while (nextLine(data, pos, start, end, equals)) {
        if (data.at(start) == '[') {
            const int close = data.indexOf(']', start);
            // The search for ']' runs through the whole data and may find one on a later line, so
            // a hit at or past `end` counts as none and the name then runs to the end of the line.
            const QByteArray name = data.mid(start + 1, (close < 0 || close >= end ? end : close) - start - 1).trimmed();
            // Keys under [General], in any letter case, get no prefix. "[%General]" stands for a
            // section that is really named so, giving the prefix "General/".
            if (qstricmp(name.constData(), "general") == 0) {
                section.clear();
            } else {
                section = qstricmp(name.constData(), "%general") == 0 ? QString::fromLatin1(name.mid(1))
                                                                      : unescapeKey(name, 0, name.size());
                section += QLatin1Char('/');
            }
            continue;
        }
        if (equals < 0) {
            continue;  // neither a key nor a section: ignored, as Qt does
        }
        int keyEnd = equals;
        while (keyEnd > start && isBlank(data.at(keyEnd - 1))) {
            --keyEnd;
        }
        if (keyEnd == start) {
            continue;
        }
        const QString key = section + unescapeKey(data, start, keyEnd);
        bool isList = false;
        const QStringList items = unescapeValue(data, equals + 1, end, isList);
        QVariant value;
        // The comma decides the overload: a list even if its items are empty, otherwise the single
        // text.
        if (!(isList ? toVariant(items, value) : toVariant(items.first(), value))) {
            VLOG_WARN(kTag, "viewer settings: the value of {} cannot be read and is dropped", key.toStdString());
            continue;
        }
        // insert replaces an earlier value, so the last of several lines with the same key wins.
        map.insert(key, value);
    }
    return true;
}

bool Write(QIODevice& device, const QSettings::SettingsMap& map) {
    // Section by section, the general keys (no '/') first.
    QMap<QString, QList<QPair<QString, QVariant>>> sections;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // Only the first '/' separates the section: "a/b/c" goes to section "a" with the key
        // "b/c", which escapeKey writes as "b\c".
        const int slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        sections[section].append({slash < 0 ? it.key() : it.key().mid(slash + 1), it.value()});
    }
    bool first = true;
    for (auto it = sections.constBegin(); it != sections.constEnd(); ++it) {
        QByteArray block;
        if (!first) {
            block += '\n';
        }
        first = false;
        QByteArray name;
        escapeKey(it.key(), name);
        if (name.isEmpty()) {
            block += "[General]\n";
        } else if (qstricmp(name.constData(), "general") == 0) {
            block += "[%General]\n";
        } else {
            block += '[' + name + "]\n";
        }
        for (const auto& [key, value] : it.value()) {
            escapeKey(key, block);
            block += '=';
            writeValue(value, block);
            block += '\n';
        }
        // A short or failed write ends the work at once; blocks already handed to the device are
        // not taken back.
        if (device.write(block) != block.size()) {
            return false;
        }
    }
    return true;
}

} // namespace LocalSettingsFile
