#include "Desktop.h"

#include <QDesktopServices>

namespace evenmarch {

namespace {

class QtDesktop : public Desktop {
public:
    bool OpenUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

Desktop* installed = nullptr;

} // namespace

Desktop& desktop()
{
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
