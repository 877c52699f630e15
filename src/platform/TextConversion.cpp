#include "TextConversion.h"

#include <QByteArray>
#include <QList>
#include <QStringDecoder>

#include <array>

namespace evenmarch {

namespace {

// Windows-1252 from 0x80 to 0x9F, where it differs from Latin-1; elsewhere byte and code point
// are the same. The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read
// as the control characters of their own value, as Windows itself reads them, so that they too
// are written back as the bytes they were.
constexpr std::array<char16_t, 32> kFrom0x80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString FromWindows1252(const std::string& bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = QChar(byte >= 0x80 && byte < 0xA0 ? kFrom0x80[byte - 0x80] : char16_t{byte});
    }
    return text;
}

char ToWindows1252(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    for (std::size_t i = 0; i < kFrom0x80.size(); ++i) {
        if (kFrom0x80[i] == character)
            return static_cast<char>(0x80 + i);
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
