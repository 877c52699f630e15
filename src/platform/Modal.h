#pragma once

class QDialog;

namespace evenmarch {

// Every modal window is shown through here, so a test can act inside it instead of a person.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;

    // Shows the dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int Run(QDialog& dialog) = 0;
};

// Shows the dialog modally through the installed runner (QDialog::exec unless a test installed one).
int ShowModal(QDialog& dialog);

// Installs a replacement (not owned) and returns the previous one; nullptr restores exec().
ModalRunner* InstallModalRunner(ModalRunner* replacement);

} // namespace evenmarch
