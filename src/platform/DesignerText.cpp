/*
 * Turns font names and point sizes into Qt fonts sized in designer pixels and measures texts with
 * them. The label overloads convert a template label's fields and text, then rely on the same
 * functions, so sizes agree everywhere.
 */
#include "DesignerText.h"

#include "TextConversion.h"
#include "model/Template.h"
#include "report/PrintEngine.h"

#include <QFontMetrics>

#include <algorithm>

namespace evenmarch {

QFont DesignerFont(const std::string& name, int pointSize, bool bold, bool italic)
{
    // At 96 pixels to the inch, 12 points become 12 * 96 / 72 = 16 pixels.
    QFont font(ToQt(name));
    // A size of 0 or less falls back to the platform's default height, as a point size would.
    if (pointSize > 0)
        font.setPixelSize(std::max(1, qRound(pointSize * static_cast<double>(kDesignerResolution) / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont DesignerFont(const TemplateLabel& label)
{
    return DesignerFont(label.fontName, label.fontSize, label.bold, label.italic);
}

QSize DesignerTextSize(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    // The height is the font's, so an empty text has no width but full height.
    return {metrics.horizontalAdvance(text), metrics.height()};
}

TextExtent DesignerTextExtent(const QFont& font, const QString& text)
{
    const QSize size = DesignerTextSize(font, text);
    return {size.width(), size.height()};
}

TextExtent LabelTextExtent(const TemplateLabel& label)
{
    return DesignerTextExtent(DesignerFont(label), ToQt(label.text));
}

} // namespace evenmarch
