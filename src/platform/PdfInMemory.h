#pragma once

#include <QBuffer>
#include <QPdfWriter>

#include <string_view>

class QPageLayout;
class QString;

namespace evenmarch {

// A PDF drawn into memory, for its file to be written only once the document is complete (with
// PendingFile). Qt's own PDF output writes straight into its file and never says when a write
// fails, so a full disk would leave a file cut short in place of the one that was there.
class PdfInMemory {
public:
    // resolution 0 keeps the PDF writer's own.
    PdfInMemory(const QString& title, const QPageLayout& layout, int resolution);
    PdfInMemory(const PdfInMemory&) = delete;
    PdfInMemory& operator=(const PdfInMemory&) = delete;

    QPdfWriter& Writer() { return writer_; }
    // The document as drawn so far: complete once the painter on Writer() has ended.
    std::string_view Bytes() const;

private:
    QBuffer buffer_;
    QPdfWriter writer_;
};

} // namespace evenmarch
