/*
 * Sets and restores the application's override cursor; Qt stacks these, so lifetimes may nest.
 */
#include "WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace evenmarch {

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace evenmarch
