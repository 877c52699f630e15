/*
 * Builds labels, buttons and lists with a common look, and adjusts the size, tab order and
 * visibility of existing widgets. The functions keep no state, and the widgets made here belong to
 * the parent passed in, which deletes them. OpenAtDefaultSize has to come before
 * GrowFromDefaultSize, since the second holds on to the sizes the first has laid out.
 */
#include "WindowLook.h"

#include "platform/TextConversion.h"

#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>

namespace evenmarch {

namespace {

void Name(QWidget* widget, const char* name)
{
    if (name)
        widget->setObjectName(QLatin1String(name));
}

} // namespace

QFont BoldFont(QFont font)
{
    font.setBold(true);
    return font;
}

QFont PanelFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);
    font.setBold(true);
    return font;
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    // The palette is copied, changed in one role and set again, so the widget's other colours
    // stay.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel* MakePanel(QWidget* parent, const char* name, const QColor& textColour)
{
    auto* panel = new QLabel(parent);
    Name(panel, name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(PanelFont());
    SetTextColour(panel, textColour);
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    Name(label, name);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    Name(button, name);
    // In a dialog Qt makes buttons auto-default, and Enter would press the focused one; a window
    // that wants Enter to work picks its button with setDefault.
    button->setAutoDefault(false);
    return button;
}

QListWidget* MakeListBox(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    Name(list, name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

QLabel* MakePointsLeftLabel(QWidget* parent)
{
    QLabel* label = MakeLabel(parent, "pointsLeftLabel", QString());
    label->setFont(BoldFont(label->font()));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTextColour(label, kNavy);
    label->hide();
    return label;
}

void ShowPointsLeft(QLabel& label, const std::string& text)
{
    label.setText(ToQt(text));
    label.setVisible(!text.empty());
}

void ShowNumberText(QLabel& label, const QString& text, int leastWidth)
{
    label.setText(text);
    // A text too long for the designed box gets room on both sides, as a short one has in it.
    constexpr int kBreathingRoom = 12;
    const int needed = label.fontMetrics().horizontalAdvance(text) + 2 * label.frameWidth();
    QRect place = label.geometry();
    // right() is left + width - 1, hence the + 1. With right 199 and leastWidth 60, a need of 50
    // gives left 140, 60 wide; a need of 70 gives left 118, 82 wide.
    place.setLeft(place.right() + 1 - (needed <= leastWidth ? leastWidth : needed + kBreathingRoom));
    label.setGeometry(place);
}

void ChainTabOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void OpenAtDefaultSize(QWidget& window)
{
    // The style and its fonts must be in place before the size is measured.
    window.ensurePolished();
    window.adjustSize();
    window.setMinimumSize(window.size());
    // A hidden window is arranged only when shown; its controls' sizes are wanted now.
    window.layout()->invalidate();
    window.layout()->activate();
}

void GrowFromDefaultSize(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls) {
        control->setMinimumSize(control->size());
        // Ignored drops the control's own size hint, so the minimum set above is what keeps it
        // from collapsing.
        control->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
}

void ShowStatusLineWhileUsed(QStatusBar& statusLine)
{
    const QList<QLabel*> labels = statusLine.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    // isHidden tells whether the label itself was hidden. isVisible would also be false for a
    // label whose status line is hidden, and the line would never come back.
    statusLine.setVisible(
        std::any_of(labels.begin(), labels.end(), [](const QLabel* label) { return !label->isHidden(); }));
}

} // namespace evenmarch
