#pragma once

#include "other_account.h"

#include <vector>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

// While it lives, the files of the process are reached as the account `user` would
// reach them (its group of the same number, and the `second` groups only), whose
// files it also makes; root can act so, and is root again afterwards. Other
// processes are not started meanwhile.
class ActingAs {
public:
    explicit ActingAs(uid_t user, const std::vector<gid_t> &second = {})
    {
        groups_.resize(size_t(std::max(::getgroups(0, nullptr), 0)));
        if (::getgroups(int(groups_.size()), groups_.data()) < 0)
            groups_.clear();
        acting_ = ::setgroups(second.size(), second.data()) == 0 && ::setegid(user) == 0 && ::seteuid(user) == 0;
    }
    ~ActingAs()
    {
        if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(groups_.size(), groups_.data()) != 0)
            std::abort();
    }
    ActingAs(const ActingAs &) = delete;
    ActingAs &operator=(const ActingAs &) = delete;

    bool acting() const { return acting_; }

private:
    std::vector<gid_t> groups_;
    bool acting_ = false;
};
