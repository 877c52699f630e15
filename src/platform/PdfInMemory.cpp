/*
 * Keeps a PDF writer working on a memory buffer.
 */
#include "PdfInMemory.h"

#include <QPageLayout>
#include <QString>

namespace evenmarch {

PdfInMemory::PdfInMemory(const QString& title, const QPageLayout& layout, int resolution)
    : writer_(&buffer_)
{
    buffer_.open(QIODevice::WriteOnly);
    writer_.setCreator(QStringLiteral("The Evenmarch"));
    writer_.setTitle(title);
    writer_.setPageLayout(layout);
    if (resolution > 0)
        writer_.setResolution(resolution);
}

std::string_view PdfInMemory::Bytes() const
{
    // The view points into the buffer's own array, so it must not be kept across further drawing.
    return {buffer_.data().constData(), static_cast<std::size_t>(buffer_.data().size())};
}

} // namespace evenmarch
