#pragma once

#include "platform/Desktop.h"

#include <QList>
#include <QUrl>

namespace evenmarch::testing {

// Records what the program hands to the desktop instead of starting anything; installed for its
// lifetime. answer says whether the desktop "had a program" for the address, mailHandler whether
// the user has a mail program.
class RecordingDesktop : public Desktop {
public:
    explicit RecordingDesktop(bool answer = true, bool mailHandler = true)
        : answer_(answer)
        , mailHandler_(mailHandler)
        , previous_(InstallDesktop(this))
    {
    }
    ~RecordingDesktop() override { InstallDesktop(previous_); }
    RecordingDesktop(const RecordingDesktop&) = delete;
    RecordingDesktop& operator=(const RecordingDesktop&) = delete;

    bool OpenUrl(const QUrl& url) override
    {
        opened << url;
        return answer_;
    }

    bool HasMailHandler() override { return mailHandler_; }

    QList<QUrl> opened;

private:
    bool answer_;
    bool mailHandler_;
    Desktop* previous_;
};

} // namespace evenmarch::testing
