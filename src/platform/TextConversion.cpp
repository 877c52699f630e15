#include "TextConversion.h"

#include <QByteArray>
#include <QList>
#include <QStringDecoder>

namespace evenmarch {

namespace {

QString FromWindows1252(const std::string& bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes)
        *out++ = QChar(static_cast<char16_t>(Windows1252Character(static_cast<unsigned char>(c))));
    return text;
}

char ToWindows1252(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    for (unsigned byte = 0x80; byte < 0xA0; ++byte) {
        if (Windows1252Character(static_cast<unsigned char>(byte)) == character)
            return static_cast<char>(byte);
    }
    return '?';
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

std::string FromQt(const QString& text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return text.toStdString();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // Code points, so that a character beyond the 16-bit range is one '?', not two.
    for (const char32_t character : text.toUcs4())
        bytes += ToWindows1252(character);
    return bytes;
}

std::string FromQt(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace evenmarch
