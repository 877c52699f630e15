#pragma once

#include <string>

#include <sys/types.h>
#include <unistd.h>

namespace evenmarch::testing {

// The superuser writes a file whatever its mode, so a test of a refused write runs its steps as
// an ordinary user: for the life of this object a process of the superuser acts as "nobody",
// and files the test gives that user with Own() are then its own, as an ordinary user's files
// are. Any other process is an ordinary user already and stays itself.
class OrdinaryUser {
public:
    static constexpr uid_t kNobody = 65534;

    OrdinaryUser()
        : group_(::getegid())
    {
        if (::geteuid() != 0 || ::setegid(kNobody) != 0)
            return;
        switched_ = ::seteuid(kNobody) == 0;
        if (!switched_)
            static_cast<void>(::setegid(group_));
    }
    ~OrdinaryUser()
    {
        if (switched_ && ::seteuid(0) == 0)
            static_cast<void>(::setegid(group_));
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // True when the superuser became nobody for the scope.
    bool Switched() const { return switched_; }

    // Gives a file or folder to the user the steps run as; call before taking that identity.
    static bool Own(const std::string& path)
    {
        return ::geteuid() != 0 || ::chown(path.c_str(), kNobody, kNobody) == 0;
    }

private:
    gid_t group_;
    bool switched_ = false;
};

} // namespace evenmarch::testing
