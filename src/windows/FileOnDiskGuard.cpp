#include "FileOnDiskGuard.h"

#include "model/Messages.h"

#include <QApplication>

#include <utility>

namespace evenmarch {

namespace {

constexpr int kModalRetryMs = 1000;

} // namespace

FileOnDiskGuard::FileOnDiskGuard(QWidget& window, std::function<const FileStamp&()> fileOnDisk, std::size_t sizeLimit)
    : QObject(&window)
    , window_(window)
    , fileOnDisk_(std::move(fileOnDisk))
    , sizeLimit_(sizeLimit)
    , file_(this)
{
    file_.onChanged = [this] { FileChanged(); };
    waitForModal_.setSingleShot(true);
    connect(&waitForModal_, &QTimer::timeout, this, &FileOnDiskGuard::FileChanged);
}

OverwriteChoice FileOnDiskGuard::AskBeforeWritingOver(const std::string& fileName) const
{
    const FileStamp& stamp = fileOnDisk_();
    if (!stamp.IsOf(fileName) || !stamp.ChangedOnDisk(sizeLimit_))
        return OverwriteChoice::Overwrite;
    return dialogs().AskToOverwrite(messages::ChangedOnDisk(fileName));
}

void FileOnDiskGuard::Watch(const std::string& fileName)
{
    if (fileName != file_.Path())
        file_.Watch(fileName);
}

void FileOnDiskGuard::FileChanged()
{
    const FileStamp& stamp = fileOnDisk_();
    // What the document itself wrote, and a file it no longer holds, are no news.
    if (!stamp.IsOf(file_.Path()) || (hasUnsavedChanges && hasUnsavedChanges()) || !stamp.ChangedOnDisk(sizeLimit_))
        return;
    // A window open over the document's works on it as it is; the offer waits until it closes.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != &window_) {
        waitForModal_.start(kModalRetryMs);
        return;
    }
    if (dialogs().Confirm(messages::OpenChangedFileAgain(file_.Path())) && openAgain)
        openAgain(file_.Path());
}

} // namespace evenmarch
