#pragma once

namespace evenmarch {

// Shows the wait cursor for its lifetime, while work blocks the event loop.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace evenmarch
