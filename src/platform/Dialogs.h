#pragma once

#include <QStringList>

class QPrinter;

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace evenmarch {

// What a file dialog is asked: the filter in "Description|pattern|Description|pattern" form and
// the proposed file name. Open dialogs accept only existing files; save dialogs ask before
// overwriting and take the name as typed.
struct FileDialogRequest {
    std::string filter;
    std::string fileName;
    // Save dialogs: a name typed without an extension takes the chosen filter's, so that the
    // filter chosen says what kind of file to write.
    bool nameTakesFilterExtension = false;
};

// The answers to a question about unsaved changes.
enum class SaveChoice { Save, Discard, Cancel };

// The answers to the question before writing over a file another program changed.
enum class OverwriteChoice { Overwrite, SaveAs, Cancel };

// Every message box and file dialog of the program passes through here, so tests can answer them.
// Texts and file names are the program's 8-bit texts.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // An error box with an OK button; "\r" in the text starts a new line.
    virtual void ErrorBox(const std::string& text) = 0;

    // A question with Yes and No buttons; true for Yes.
    virtual bool Confirm(const std::string& text) = 0;

    // A question with Save, Discard and Cancel buttons, asked before unsaved work would be lost.
    virtual SaveChoice AskToSave(const std::string& text) = 0;

    // A question with Overwrite, Save As… and Cancel buttons, asked before a save would write over
    // what another program wrote.
    virtual OverwriteChoice AskToOverwrite(const std::string& text) = 0;

    // The chosen file, or nullopt when the user cancels.
    virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;

    // The system's print dialog: the user sets up the printer; false when the user cancels.
    virtual bool ChoosePrinter(QPrinter& printer) = 0;

    // The colour dialog, starting on a template colour (red in the lowest byte), with custom
    // colours given as "ColorA=HEX" to "ColorP=HEX" entries (the first of each name counts).
    virtual std::optional<std::uint32_t> ChooseColour(
        std::uint32_t initial, const std::vector<std::string>& customColours)
        = 0;
};

// The dialogs in use: the Qt ones unless a test installed its own.
Dialogs& dialogs();

// Installs a replacement (not owned) and returns the previous one; nullptr restores the Qt dialogs.
Dialogs* InstallDialogs(Dialogs* replacement);

// The dialogs shown to a person.
class QtDialogs : public Dialogs {
public:
    void ErrorBox(const std::string& text) override;
    bool Confirm(const std::string& text) override;
    SaveChoice AskToSave(const std::string& text) override;
    OverwriteChoice AskToOverwrite(const std::string& text) override;
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
    bool ChoosePrinter(QPrinter& printer) override;
    std::optional<std::uint32_t> ChooseColour(
        std::uint32_t initial, const std::vector<std::string>& customColours) override;
};

// "Ini Files(*.ini)|*.ini|All Files(*.*)|*.*" as Qt's name filters: a description that does not
// end in its patterns gets them appended ("Evenmarch lists (*.evl)").
QStringList QtNameFilters(const std::string& filter);

} // namespace evenmarch
