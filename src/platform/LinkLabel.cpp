/*
 * Turns a QLabel into a focusable link that emits clicked from mouse or keyboard.
 */
#include "LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace evenmarch {

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged off the label and released outside does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit clicked();
        // The key stops here; QLabel would leave it to the parent widget.
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace evenmarch
