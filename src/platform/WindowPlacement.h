#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace evenmarch {

// Where the user's settings keep the windows' sizes and places: one group per window, named after
// the window's object name ("windows/MainWindow").
inline const QString kWindowPlacementGroup = QStringLiteral("windows");

// Whether a window whose frame has its top-left corner at position and is width wide can still be
// taken by its title bar: one of the screens' available areas holds a piece of its top edge large
// enough to grab.
bool TitleBarReachable(QPoint position, int width, const QList<QRect>& screenAreas);

// Remembers a resizable window's size and place in the user's settings each time it is hidden and
// gives them back each time it is shown, so it opens where it was left, also in the next run. A
// remembered place whose title bar no screen shows (a screen that has gone) is ignored: the window
// opens at its default size and place then.
class WindowPlacement : public QObject {
public:
    // Watches the window for as long as it lives; its object name names its settings.
    explicit WindowPlacement(QWidget& window);

    // Whether the latest showing put the window at a remembered place.
    bool Restored() const { return restored_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Save() const;
    bool Restore();
    QString Key(const char* name) const;

    QWidget& window_;
    bool restored_ = false;
};

} // namespace evenmarch
