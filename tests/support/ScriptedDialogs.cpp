/*
 * Plays the part of the user at message, file, print and colour dialogs while a test runs. The
 * test first queues the answers with the Expect methods, and each dialog the program then asks for
 * goes through Take, which removes the front step and checks it. A mismatch is reported with
 * ADD_FAILURE, which neither throws nor returns, so the program still gets a harmless answer such
 * as Cancel and the test can run to its end. Steps left over are reported by the destructor.
 */
#include "ScriptedDialogs.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace evenmarch::testing {

namespace {

// The array is indexed by the numeric value of Kind, so its order must match that enum:
// Kind::Colour is 6 and finds "colour dialog", AskToOverwrite is 7 and finds the last name. A new
// enumerator needs a name at the same position, as there is no range check. The parameter is an
// int because Kind is private to the class.
const char* KindName(int kind)
{
    static const char* const names[] = {"error box", "Yes/No question", "Save/Discard/Cancel question", "open dialog",
        "save dialog", "print dialog", "colour dialog", "Overwrite/Save As/Cancel question"};
    return names[kind];
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
    : previous_(InstallDialogs(this))
{
}

ScriptedDialogs::~ScriptedDialogs()
{
    // The previous object is put back before the leftovers are reported. Nested instances must be
    // destroyed in reverse order of creation, or an already destroyed one would be installed
    // again.
    InstallDialogs(previous_);
    for (const Step& step : script_)
        ADD_FAILURE() << "scripted " << KindName(static_cast<int>(step.kind)) << " never came: " << step.text;
}

void ScriptedDialogs::ExpectError(const std::string& text)
{
    script_.push_back({Kind::Error, text, false, std::nullopt, std::nullopt, SaveChoice::Cancel});
}

void ScriptedDialogs::ExpectConfirm(const std::string& text, bool answerYes)
{
    script_.push_back({Kind::Confirm, text, answerYes, std::nullopt, std::nullopt, SaveChoice::Cancel});
}

void ScriptedDialogs::ExpectAskToSave(const std::string& text, SaveChoice answer)
{
    script_.push_back({Kind::AskToSave, text, false, std::nullopt, std::nullopt, answer});
}

void ScriptedDialogs::ExpectAskToOverwrite(const std::string& text, OverwriteChoice answer)
{
    // The other Expect methods stop at saveChoice in their braces and leave overwriteChoice at its
    // Cancel default; here it is set by name afterwards.
    Step step{Kind::AskToOverwrite, text, false, std::nullopt, std::nullopt, SaveChoice::Cancel};
    step.overwriteChoice = answer;
    script_.push_back(std::move(step));
}

void ScriptedDialogs::ExpectOpenFile(std::optional<std::string> answer)
{
    script_.push_back({Kind::OpenFile, {}, false, std::move(answer), std::nullopt, SaveChoice::Cancel});
}

void ScriptedDialogs::ExpectSaveFile(std::optional<std::string> answer)
{
    script_.push_back({Kind::SaveFile, {}, false, std::move(answer), std::nullopt, SaveChoice::Cancel});
}

void ScriptedDialogs::ExpectPrinter(std::optional<std::string> pdfFile)
{
    // The PDF name travels in the same file field that the open and save steps use.
    script_.push_back({Kind::Printer, {}, false, std::move(pdfFile), std::nullopt, SaveChoice::Cancel});
}

void ScriptedDialogs::ExpectColour(std::optional<std::uint32_t> answer)
{
    script_.push_back({Kind::Colour, {}, false, std::nullopt, answer, SaveChoice::Cancel});
}

std::optional<ScriptedDialogs::Step> ScriptedDialogs::Take(Kind kind, const std::string& text)
{
    if (script_.empty()) {
        ADD_FAILURE() << "unscripted " << KindName(static_cast<int>(kind)) << ": " << text;
        return std::nullopt;
    }
    // Copied before the pop, which destroys the front element.
    Step step = script_.front();
    // The step is used up even when its kind turns out wrong. With an error and then a question
    // scripted, a question that comes first fails against the error step, and the next dialog
    // meets the question step.
    script_.pop_front();
    if (step.kind != kind) {
        ADD_FAILURE() << "expected a " << KindName(static_cast<int>(step.kind)) << " but got a "
                      << KindName(static_cast<int>(kind)) << ": " << text;
        return std::nullopt;
    }
    // Just these four kinds carry a scripted text. For the others the text passed in serves the
    // failure messages alone. A differing text fails the test, but the step is still returned, so
    // the scripted answer is given.
    if ((kind == Kind::Error || kind == Kind::Confirm || kind == Kind::AskToSave || kind == Kind::AskToOverwrite)
        && step.text != text)
        ADD_FAILURE() << "expected the text\n  " << step.text << "\nbut the program showed\n  " << text;
    return step;
}

void ScriptedDialogs::ErrorBox(const std::string& text)
{
    shown_.push_back(text);
    Take(Kind::Error, text);
}

bool ScriptedDialogs::Confirm(const std::string& text)
{
    shown_.push_back(text);
    const auto step = Take(Kind::Confirm, text);
    // Without a matching step the answer is No.
    return step && step->yes;
}

SaveChoice ScriptedDialogs::AskToSave(const std::string& text)
{
    shown_.push_back(text);
    const auto step = Take(Kind::AskToSave, text);
    // An unscripted question has failed the test; Cancel loses nothing while it ends.
    return step ? step->saveChoice : SaveChoice::Cancel;
}

OverwriteChoice ScriptedDialogs::AskToOverwrite(const std::string& text)
{
    shown_.push_back(text);
    const auto step = Take(Kind::AskToOverwrite, text);
    // Cancel writes nothing while the failed test ends.
    return step ? step->overwriteChoice : OverwriteChoice::Cancel;
}

std::optional<std::string> ScriptedDialogs::OpenFile(const FileDialogRequest& request)
{
    lastFileRequest_ = request;
    const auto step = Take(Kind::OpenFile, request.fileName);
    return step ? step->file : std::nullopt;
}

std::optional<std::string> ScriptedDialogs::SaveFile(const FileDialogRequest& request)
{
    lastFileRequest_ = request;
    const auto step = Take(Kind::SaveFile, request.fileName);
    return step ? step->file : std::nullopt;
}

bool ScriptedDialogs::ChoosePrinter(QPrinter& printer)
{
    const auto step = Take(Kind::Printer, "print dialog");
    // False covers both a failed match and a scripted Cancel; the printer is then left untouched.
    if (!step || !step->file)
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(*step->file));
    return true;
}

std::optional<std::uint32_t> ScriptedDialogs::ChooseColour(
    std::uint32_t initial, const std::vector<std::string>& customColours)
{
    lastInitialColour_ = initial;
    lastCustomColours_ = customColours;
    const auto step = Take(Kind::Colour, "colour dialog");
    return step ? step->colour : std::nullopt;
}

} // namespace evenmarch::testing
