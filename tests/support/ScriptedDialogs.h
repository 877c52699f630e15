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
    // nullopt answers as a person pressing Cancel.
    void ExpectOpenFile(std::optional<std::string> answer);
    void ExpectSaveFile(std::optional<std::string> answer);
    // The print dialog: a file name sends the pages to that PDF file; nullopt cancels.
    void ExpectPrinter(std::optional<std::string> pdfFile);

    // Texts of the boxes shown, in order, and the last file dialog's request.
    const std::vector<std::string>& Shown() const { return shown_; }
    const FileDialogRequest& LastFileRequest() const { return lastFileRequest_; }
    bool Finished() const { return script_.empty(); }

    void ErrorBox(const std::string& text) override;
    bool Confirm(const std::string& text) override;
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
    bool ChoosePrinter(QPrinter& printer) override;

private:
    enum class Kind { Error, Confirm, OpenFile, SaveFile, Printer };
    struct Step {
        Kind kind;
        std::string text;
        bool yes = false;
        std::optional<std::string> file;
    };

    std::optional<Step> Take(Kind kind, const std::string& text);

    std::deque<Step> script_;
    std::vector<std::string> shown_;
    FileDialogRequest lastFileRequest_;
    Dialogs* previous_;
};

} // namespace evenmarch::testing
