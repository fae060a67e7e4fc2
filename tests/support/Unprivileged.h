#pragma once
// While alive, a process that runs as root runs as the unprivileged user
// 65534 (its real and effective ids, no supplementary groups): root writes any
// file whatever its mode, so a check of the mode would never refuse. Root
// stays the saved id, which brings it back at the end. A process that is not
// root is checked as it is. Whatever the test writes meanwhile must be in a
// folder that user may write (see openTo).
//
//   test::Unprivileged user;
//   if (!user.ok()) GTEST_SKIP() << user.why();
#include <QFile>
#include <QString>

#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace qv::test {

class Unprivileged {
public:
    static constexpr uid_t kNobody = 65534;

    Unprivileged() {
        if (::geteuid() != 0) return;
        groups_.resize(size_t(std::max(0, ::getgroups(0, nullptr))));
        if (::getgroups(int(groups_.size()), groups_.data()) < 0) groups_.clear();
        switched_ = ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, 0) == 0 &&
                    ::setresuid(kNobody, kNobody, 0) == 0;
        if (!switched_) {
            restore();
            return;
        }
        // A change of user hides the process's own /proc entries from it,
        // which the nameless files are linked in through.
        (void)::prctl(PR_SET_DUMPABLE, 1);
    }
    ~Unprivileged() {
        if (switched_) restore();
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    bool ok() const { return switched_ || ::geteuid() != 0; }
    const char* why() const { return "running as root and cannot run as an unprivileged user: permissions not checked"; }

    // Lets anyone create and replace files in folder (before switching).
    static bool openTo(const QString& folder) { return ::chmod(QFile::encodeName(folder).constData(), 0777) == 0; }

private:
    void restore() {
        (void)::setresuid(0, 0, 0);
        (void)::setresgid(0, 0, 0);
        (void)::setgroups(groups_.size(), groups_.data());
        (void)::prctl(PR_SET_DUMPABLE, 1);
    }

    std::vector<gid_t> groups_;
    bool switched_ = false;
};

}  // namespace qv::test
