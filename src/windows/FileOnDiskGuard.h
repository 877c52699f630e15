#pragma once

#include "model/FileStamp.h"
#include "platform/Dialogs.h"
#include "platform/WatchedFile.h"

#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <string>

namespace evenmarch {

// Keeps what another program (or another copy of this one) wrote to a document's file from being
// lost unseen. Before a save writes over a file that changed on disk since the document last read
// or wrote it, the user is asked; while the document has no unsaved changes, a change of its file
// is offered to be opened again. Nothing is written or read again without the user's word.
class FileOnDiskGuard : public QObject {
public:
    // window: the one showing the document; fileOnDisk: the document's record of what it last read
    // or wrote; sizeLimit: the largest file of its kind.
    FileOnDiskGuard(QWidget& window, std::function<const FileStamp&()> fileOnDisk, std::size_t sizeLimit);

    // Before a save writes to fileName: Overwrite at once when the file is not the document's, or
    // did not change on disk; otherwise the user's answer.
    OverwriteChoice AskBeforeWritingOver(const std::string& fileName) const;

    // The document read or wrote its file: that file is watched from now on.
    void Watch(const std::string& fileName);

    // Whether the document has changes to save, when nothing is offered: a save asks then.
    std::function<bool()> hasUnsavedChanges;
    // Opens the file again, on the user's word.
    std::function<void(const std::string&)> openAgain;

private:
    void FileChanged();

    QWidget& window_;
    std::function<const FileStamp&()> fileOnDisk_;
    std::size_t sizeLimit_;
    WatchedFile file_;
    QTimer waitForModal_;
};

} // namespace evenmarch
