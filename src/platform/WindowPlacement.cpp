#include "WindowPlacement.h"

#include "UserSettings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace evenmarch {

namespace {

// The part of a window's top edge a person needs to see to drag it back: a title bar's height, as
// wide as a few words of its title (or the whole window when it is narrower).
constexpr int kTitleBarHeight = 20;
constexpr int kGrabWidth = 60;

} // namespace

bool TitleBarReachable(QPoint position, int width, const QList<QRect>& screenAreas)
{
    const QRect titleBar(position, QSize(width, kTitleBarHeight));
    return std::any_of(screenAreas.begin(), screenAreas.end(), [&](const QRect& area) {
        const QRect shown = titleBar.intersected(area);
        return shown.height() == kTitleBarHeight && shown.width() >= std::min(kGrabWidth, width);
    });
}

WindowPlacement::WindowPlacement(QWidget& window)
    : QObject(&window)
    , window_(window)
{
    window.installEventFilter(this);
}

QString WindowPlacement::Key(const char* name) const
{
    return kWindowPlacementGroup + QLatin1Char('/') + window_.objectName() + QLatin1Char('/') + QLatin1String(name);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // Only the program's own showing and hiding: a window minimised and brought back keeps its place.
    if (watched == &window_ && !event->spontaneous()) {
        if (event->type() == QEvent::Show)
            restored_ = Restore();
        else if (event->type() == QEvent::Hide)
            Save();
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::Save() const
{
    UserSettings::Change([this](QSettings& settings) {
        settings.setValue(Key("position"), window_.pos());
        settings.setValue(Key("size"), window_.size());
    });
}

bool WindowPlacement::Restore()
{
    const std::unique_ptr<QSettings> settings = UserSettings::Read();
    if (!settings)
        return false;
    const QVariant position = settings->value(Key("position"));
    const QVariant size = settings->value(Key("size"));
    if (position.typeId() != QMetaType::QPoint || size.typeId() != QMetaType::QSize || !size.toSize().isValid())
        return false;
    QList<QRect> screenAreas;
    for (const QScreen* screen : QGuiApplication::screens())
        screenAreas << screen->availableGeometry();
    if (!TitleBarReachable(position.toPoint(), size.toSize().width(), screenAreas))
        return false;
    window_.resize(size.toSize()); // kept to the window's minimum, its default size
    window_.move(position.toPoint());
    return true;
}

} // namespace evenmarch
