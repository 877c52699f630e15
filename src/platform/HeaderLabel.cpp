/*
 * Paints a caption bar whose look depends on its note and on where the keyboard focus is. SetNote
 * and the application's focus signal only store state and ask for a repaint when it changed;
 * paintEvent draws everything from that state, without calling QLabel's own painting.
 */
#include "HeaderLabel.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>

namespace evenmarch {

HeaderLabel::HeaderLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void HeaderLabel::SetNote(const QString& note, bool marked)
{
    if (note == note_ && marked == noteMarked_)
        return;
    note_ = note;
    noteMarked_ = marked;
    update();
}

void HeaderLabel::FollowFocusOf(QWidget& list)
{
    // The list may be destroyed before the bar; the guarded pointer then reads null and the bar
    // goes dark at the next focus change. The state is first worked out at the next change, not
    // here.
    const QPointer<QWidget> followed(&list);
    connect(qApp, &QApplication::focusChanged, this, [this, followed](QWidget*, QWidget* now) {
        const bool lit = followed && now && (now == followed || followed->isAncestorOf(now));
        if (lit != lit_) {
            lit_ = lit;
            update();
        }
    });
}

void HeaderLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    QLinearGradient shade(area.topLeft(), area.topRight());
    shade.setColorAt(0.0, lit_ ? QColor(0x2a, 0x4c, 0xc0) : QColor(0x1f, 0x2f, 0x6b));
    shade.setColorAt(1.0, lit_ ? QColor(0xb8, 0xc8, 0xff) : QColor(0x9a, 0xa8, 0xd8));
    painter.fillRect(area, shade);
    if (lit_) {
        painter.setPen(Qt::white);
        // drawRect reaches one pixel beyond the width it is given. In a bar 100 wide the frame's
        // sides fall on columns 1 and 98, leaving 0 and 99 to the bevel.
        painter.drawRect(area.adjusted(1, 1, -2, -2));
    }

    painter.setPen(QColor(255, 255, 255, 160));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(QColor(0, 0, 0, 160));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());

    painter.setPen(Qt::white);
    painter.setFont(font());
    // Captions carry their own leading blanks for indentation; keep them.
    const QRect captionArea = area.adjusted(4, 0, -4, 0);
    painter.drawText(captionArea, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextDontClip, text());
    if (note_.isEmpty())
        return;
    // Amber reads on the dark end of the gradient, where the note stands.
    painter.setPen(noteMarked_ ? QColor(0xff, 0xc0, 0x40) : QColor(Qt::white));
    // Measured in the widget's font, the one the painter uses, so the note starts two blanks after
    // the caption.
    const int noteLeft = fontMetrics().horizontalAdvance(text() + QStringLiteral("  "));
    painter.drawText(captionArea.adjusted(noteLeft, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, note_);
}

} // namespace evenmarch
