/*
 * Sends each dialog given to ShowModal through one shared runner pointer, or to its own exec()
 * while that is null.
 */
#include "Modal.h"

#include <QDialog>

namespace evenmarch {

namespace {

ModalRunner* installed = nullptr;

} // namespace

int ShowModal(QDialog& dialog)
{
    return installed ? installed->Run(dialog) : dialog.exec();
}

ModalRunner* InstallModalRunner(ModalRunner* replacement)
{
    ModalRunner* previous = installed;
    installed = replacement;
    return previous;
}

} // namespace evenmarch
