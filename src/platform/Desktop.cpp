/*
 * Opens addresses and asks about the mail program through one replaceable object. Callers go
 * through desktop(), which prefers the installed replacement over the Qt one.
 */
#include "Desktop.h"

#include <QDesktopServices>
#include <QProcess>

namespace evenmarch {

namespace {

class QtDesktop : public Desktop {
public:
    bool OpenUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }

    // The freedesktop way to ask: xdg-mime names the handler's desktop entry, or nothing.
    bool HasMailHandler() override
    {
        QProcess query;
        query.start(QStringLiteral("xdg-mime"),
            {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")});
        // Blocks the caller for at most three seconds; a program that cannot start, crashes or
        // fails counts as no handler.
        if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
            return false;
        return !query.readAllStandardOutput().trimmed().isEmpty();
    }
};

Desktop* installed = nullptr;

} // namespace

Desktop& desktop()
{
    // Built on first use, and kept when a replacement is installed.
    static QtDesktop real;
    return installed ? *installed : real;
}

Desktop* InstallDesktop(Desktop* replacement)
{
    Desktop* previous = installed;
    installed = replacement;
    return previous;
}

} // namespace evenmarch
