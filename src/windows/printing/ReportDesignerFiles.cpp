// The report generator's file commands and the question before a design is dropped.
#include "ReportDesigner.h"

#include "document/TemplateDocument.h"
#include "model/Messages.h"
#include "platform/Dialogs.h"
#include "report/TemplateFile.h"
#include "windows/FileOnDiskGuard.h"

namespace evenmarch {

namespace {

// The first part of the filter is the text shown to the user, the part after the bar the pattern
// that file names are matched against.
const char* const kTemplateFilter = "Evenmarch Templates|*.evr";

} // namespace

// Returns true only when document_.SaveAs reported no error. A closed file dialog, a Cancel answer
// and a failed write all give false, which DesignMayBeDropped passes on so that the design is
// kept.
bool ReportDesigner::SaveDesign(bool chooseFile)
{
    std::string fileName = document_.FileName();
    if (chooseFile || fileName.empty()) {
        const auto chosen = dialogs().SaveFile({kTemplateFilter, "*.evr"});
        if (!chosen)
            return false;
        fileName = *chosen;
    }
    switch (templateOnDisk_->AskBeforeWritingOver(fileName)) {
    case OverwriteChoice::Overwrite:
        break;
    case OverwriteChoice::SaveAs:
        // Starting over with true forces the file dialog, so the newly chosen name goes through
        // the same overwrite question.
        return SaveDesign(true);
    case OverwriteChoice::Cancel:
        return false;
    }
    const auto error = document_.SaveAs(fileName);
    // The design stays as it is, unsaved, and the user is told why.
    if (error)
        dialogs().ErrorBox(SaveFailureMessage(*error, fileName));
    else
        templateOnDisk_->Watch(fileName);
    unsetCursor();
    return !error;
}

void ReportDesigner::GuardTemplateFile()
{
    // The guard gets callbacks rather than values, so it sees the stamp and the modified state as
    // they are when it asks. This must run before SaveDesign or onLoadTemplateClicked, which use
    // templateOnDisk_.
    templateOnDisk_ = new FileOnDiskGuard(
        *this, [this]() -> const FileStamp& { return document_.FileOnDisk(); }, kMaxTemplateFileSize);
    templateOnDisk_->hasUnsavedChanges = [this] { return document_.Modified(); };
    templateOnDisk_->openAgain = [this](const std::string& fileName) {
        if (const TemplateRead read = document_.Open(fileName); !read)
            dialogs().ErrorBox(read.refusal);
    };
}

bool ReportDesigner::DesignMayBeDropped()
{
    if (!document_.Modified())
        return true;
    switch (dialogs().AskToSave(messages::kUnsavedTemplate)) {
    case SaveChoice::Save:
        // A save that fails or is cancelled counts as a refusal, so the caller leaves the design
        // alone.
        return SaveDesign(false);
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

void ReportDesigner::onNewTemplateClicked()
{
    if (DesignMayBeDropped())
        document_.New();
}

void ReportDesigner::onSaveTemplateClicked()
{
    SaveDesign(true);
}

void ReportDesigner::onLoadTemplateClicked()
{
    if (!DesignMayBeDropped())
        return;
    const auto chosen = dialogs().OpenFile({kTemplateFilter, "*.evr"});
    if (!chosen)
        return;
    // Only a template that opened is handed to Watch; after a refusal the guard is not told of the
    // chosen name.
    if (const TemplateRead read = document_.Open(*chosen); !read)
        dialogs().ErrorBox(read.refusal);
    else
        templateOnDisk_->Watch(*chosen);
    dragging_ = false;
    unsetCursor();
}

} // namespace evenmarch
