/*
 * Converts between byte strings and Qt's strings. Reading picks the decoding from the bytes
 * themselves; writing takes the encoding from the caller, or the system's when none is given.
 */
#include "TextConversion.h"

#include "model/ListEncoding.h"

#include <QByteArray>
#include <QList>
#include <QStringDecoder>

namespace evenmarch {

namespace {

QString FromWindows1252(const std::string& bytes)
{
    // The length is exact, one UTF-16 unit for each byte, so the loop below fills every unit left
    // uninitialised here.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes)
        *out++ = QChar(static_cast<char16_t>(Windows1252Character(static_cast<unsigned char>(c))));
    return text;
}

} // namespace

QString ToQt(const std::string& bytes)
{
    if (IsValidUtf8(bytes)) {
        // A byte order mark at the start of a name is part of it, not one to skip.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    return FromWindows1252(bytes);
}

EncodedText FromQt(const QString& text, TextEncoding encoding)
{
    return EncodedAs(text.toStdString(), encoding);
}

ResultWith<std::string> TypedForList(const QString& text, TextEncoding listEncoding, TextEncoding datafileEncoding)
{
    return InListEncoding(text.toStdString(), listEncoding, datafileEncoding);
}

std::string FromQt(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace evenmarch
