#pragma once

#include <QUrl>

namespace evenmarch {

// Hands documents and addresses to the desktop's own programs; tests install a recorder.
class Desktop {
public:
    virtual ~Desktop() = default;

    // False when the desktop has no program for the address or could not start it.
    virtual bool OpenUrl(const QUrl& url) = 0;

    // Whether the user has a program chosen for mailto: addresses.
    virtual bool HasMailHandler() = 0;
};

Desktop& desktop();

// Installs a replacement (not owned) and returns the previous one; nullptr restores the real one.
Desktop* InstallDesktop(Desktop* replacement);

} // namespace evenmarch
