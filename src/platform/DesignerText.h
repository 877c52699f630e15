#pragma once

#include "report/DesignerGeometry.h"

#include <QFont>
#include <QSize>
#include <QString>

#include <string>

namespace evenmarch {

// Templates are laid out in designer pixels, 96 to the inch, whatever the screen: a label's font is
// sized to them, and every text is measured on the same basis, in the designer and its dialogs alike.
QFont DesignerFont(const std::string& name, int pointSize, bool bold, bool italic);
QFont DesignerFont(const TemplateLabel& label);

// Width and height of a text in a font, in designer pixels.
QSize DesignerTextSize(const QFont& font, const QString& text);
// The same as the designer's geometry takes it, and for a label's own text in its own font.
TextExtent DesignerTextExtent(const QFont& font, const QString& text);
TextExtent LabelTextExtent(const TemplateLabel& label);

} // namespace evenmarch
