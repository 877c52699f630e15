#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <initializer_list>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;
class QStatusBar;
class QWidget;

namespace evenmarch {

// The controls every window builds the same way: named after their part in the window, with the
// program's fonts and colours.
inline const QColor kPurple(128, 0, 128);
inline const QColor kNavy(0, 0, 128);
inline const QColor kMaroon(128, 0, 0);
// What breaks a rule of the army (over its points limit).
inline const QColor kWarningRed(208, 0, 0);

QFont BoldFont(QFont font);

// The bold 19-pixel Arial of the totals panels.
QFont PanelFont();

void SetTextColour(QWidget* widget, const QColor& colour);

// A raised panel showing a number or a name. name may be nullptr for an unnamed control.
QLabel* MakePanel(QWidget* parent, const char* name, const QColor& textColour);
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text);
QListWidget* MakeListBox(QWidget* parent, const char* name);

// Sets a number's text on a label placed by its right edge, widening it to the left as far as the
// text needs and narrowing it back, never below leastWidth.
void ShowNumberText(QLabel& label, const QString& text, int leastWidth);

// What the points limit leaves while an editor works ("20 left", "35 over"): a small label hidden
// while the text is empty (no limit), so the editor's layout stays as it was.
QLabel* MakePointsLeftLabel(QWidget* parent);
void ShowPointsLeft(QLabel& label, const std::string& text);

// Sizes and arranges a window built on a layout as Qt would open it (what the layout asks for,
// within the screen) and makes that its smallest size: it can grow from there, never shrink.
void OpenAtDefaultSize(QWidget& window);

// Keeps each control at least at the size it has now, in a window at its default size, and lets its
// layout give it more by the stretch factors alone, whatever the control would ask for.
void GrowFromDefaultSize(std::initializer_list<QWidget*> controls);

// Tab visits the widgets in this order, where creating them in reading order was not natural.
void ChainTabOrder(std::initializer_list<QWidget*> widgets);

// Shows a window's status line while one of its labels is shown, and hides it otherwise.
void ShowStatusLineWhileUsed(QStatusBar& statusLine);

} // namespace evenmarch
