#pragma once
// While alive, a process that runs as root runs as the unprivileged user
// 65534 (its real and effective ids, no supplementary groups unless given):
// root writes any file whatever its mode, so a check of the mode would never
// refuse. Root stays the saved id, which brings it back at the end. A process
// that is not root is checked as it is. Whatever the test writes meanwhile
// must be in a folder that user may write (see openTo), and reach: under a
// private temporary folder (TMPDIR of mode 0700) it cannot, and nothing is
// checked.
//
//   test::Unprivileged user(folder());
//   if (!user.ok()) GTEST_SKIP() << user.why();
#include <QFile>
#include <QString>

#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace qv::test {

class Unprivileged {
public:
    static constexpr uid_t kNobody = 65534;

    // folder: where the test has the user write; groups: the user's
    // supplementary groups (none unless given).
    explicit Unprivileged(const QString& folder, const std::vector<gid_t>& groups = {}) {
        if (::geteuid() != 0) return;
        (void)::getresuid(&uid_[0], &uid_[1], &uid_[2]);
        (void)::getresgid(&gid_[0], &gid_[1], &gid_[2]);
        dumpable_ = ::prctl(PR_GET_DUMPABLE) == 1;
        groups_.resize(size_t(std::max(0, ::getgroups(0, nullptr))));
        if (::getgroups(int(groups_.size()), groups_.data()) < 0) groups_.clear();
        switched_ = ::setgroups(groups.size(), groups.data()) == 0 && ::setresgid(kNobody, kNobody, 0) == 0 &&
                    ::setresuid(kNobody, kNobody, 0) == 0;
        if (switched_) {
            // A change of user hides the process's own /proc entries from it,
            // which the nameless files are linked in through.
            (void)::prctl(PR_SET_DUMPABLE, 1);
            unreachable_ = ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0;
        }
        if (!switched_ || unreachable_) {
            restore();
            switched_ = false;
        }
    }
    ~Unprivileged() {
        if (switched_) restore();
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    bool ok() const { return switched_ || ::geteuid() != 0; }
    const char* why() const {
        return unreachable_ ? "the unprivileged user cannot reach the test's folder (is TMPDIR private?): "
                              "permissions not checked"
                            : "running as root and cannot run as an unprivileged user: permissions not checked";
    }

    // Lets anyone create and replace files in folder (before switching).
    static bool openTo(const QString& folder) { return ::chmod(QFile::encodeName(folder).constData(), 0777) == 0; }

private:
    // The ids the process had; glibc changes them for every thread. A test
    // program left as the other user would check every later test wrongly:
    // better to stop it.
    void restore() {
        if (::setresuid(uid_[0], uid_[1], uid_[2]) != 0 || ::setresgid(gid_[0], gid_[1], gid_[2]) != 0 ||
            ::setgroups(groups_.size(), groups_.data()) != 0)
            std::abort();
        (void)::prctl(PR_SET_DUMPABLE, dumpable_ ? 1 : 0);
    }

    uid_t uid_[3] = {0, 0, 0};
    gid_t gid_[3] = {0, 0, 0};
    bool dumpable_ = true;
    std::vector<gid_t> groups_;
    bool switched_ = false;
    bool unreachable_ = false;
};

}  // namespace qv::test
