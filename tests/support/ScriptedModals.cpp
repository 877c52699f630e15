/*
 * Runs a queued action on each modal window in place of a person. Run takes the front step,
 * compares object names, shows the dialog without an event loop of its own, calls the action and
 * returns the dialog's result.
 */
#include "ScriptedModals.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace evenmarch::testing {

ScriptedModals::ScriptedModals()
    : previous_(InstallModalRunner(this))
{
}

ScriptedModals::~ScriptedModals()
{
    InstallModalRunner(previous_);
    for (const Step& step : script_)
        ADD_FAILURE() << "scripted window never opened: " << step.objectName;
}

void ScriptedModals::Expect(const std::string& objectName, std::function<void(QDialog&)> action)
{
    script_.push_back({objectName, std::move(action)});
}

int ScriptedModals::Run(QDialog& dialog)
{
    const std::string name = dialog.objectName().toStdString();
    if (script_.empty()) {
        ADD_FAILURE() << "unscripted modal window: " << name;
        return QDialog::Rejected;
    }
    // A copy, removed from the queue before its action runs, because the action may call Expect or
    // open a further window that comes back into Run and changes the queue.
    const Step step = script_.front();
    script_.pop_front();
    if (step.objectName != name) {
        ADD_FAILURE() << "expected the window " << step.objectName << " but " << name << " opened";
        return QDialog::Rejected;
    }
    // Keeps an Accepted from an earlier showing of the same dialog from being returned.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    // Lets pending show and layout events arrive before the action touches the window.
    QCoreApplication::processEvents();
    step.action(dialog);
    if (dialog.isVisible()) {
        ADD_FAILURE() << "the script left " << name << " open";
        // Hidden so that a forgotten close does not leave the window up for the rest of the test.
        dialog.hide();
    }
    return dialog.result();
}

} // namespace evenmarch::testing
