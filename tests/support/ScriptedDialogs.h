#pragma once

#include "platform/Dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace evenmarch::testing {

// Answers the program's dialogs from a script, in order, and fails the test at once when a dialog
// comes that was not scripted, comes in another kind or with another text than scripted, and at
// the end when scripted answers are left over. Installed for its lifetime.
class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void ExpectError(const std::string& text);
    void ExpectConfirm(const std::string& text, bool answerYes);
    void ExpectAskToSave(const std::string& text, SaveChoice answer);
    void ExpectAskToOverwrite(const std::string& text, OverwriteChoice answer);
    // nullopt answers as a person pressing Cancel.
    void ExpectOpenFile(std::optional<std::string> answer);
    void ExpectSaveFile(std::optional<std::string> answer);
    // The print dialog: a file name sends the pages to that PDF file; nullopt cancels.
    void ExpectPrinter(std::optional<std::string> pdfFile);
    // The colour dialog: the colour chosen, or nullopt to cancel.
    void ExpectColour(std::optional<std::uint32_t> answer);
    // What the last colour dialog was given.
    std::uint32_t LastInitialColour() const { return lastInitialColour_; }
    const std::vector<std::string>& LastCustomColours() const { return lastCustomColours_; }

    // Texts of the boxes shown, in order, and the last file dialog's request.
    const std::vector<std::string>& Shown() const { return shown_; }
    const FileDialogRequest& LastFileRequest() const { return lastFileRequest_; }
    bool Finished() const { return script_.empty(); }

    void ErrorBox(const std::string& text) override;
    bool Confirm(const std::string& text) override;
    SaveChoice AskToSave(const std::string& text) override;
    OverwriteChoice AskToOverwrite(const std::string& text) override;
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
    bool ChoosePrinter(QPrinter& printer) override;
    std::optional<std::uint32_t> ChooseColour(
        std::uint32_t initial, const std::vector<std::string>& customColours) override;

private:
    enum class Kind { Error, Confirm, AskToSave, OpenFile, SaveFile, Printer, Colour, AskToOverwrite };
    struct Step {
        Kind kind;
        std::string text;
        bool yes = false;
        std::optional<std::string> file;
        std::optional<std::uint32_t> colour;
        SaveChoice saveChoice = SaveChoice::Cancel;
        OverwriteChoice overwriteChoice = OverwriteChoice::Cancel;
    };

    std::optional<Step> Take(Kind kind, const std::string& text);

    std::deque<Step> script_;
    std::vector<std::string> shown_;
    FileDialogRequest lastFileRequest_;
    std::uint32_t lastInitialColour_ = 0;
    std::vector<std::string> lastCustomColours_;
    Dialogs* previous_;
};

} // namespace evenmarch::testing
