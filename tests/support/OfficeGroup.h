#pragma once
// A program folder shared by the accounts of one office group, with no
// set-group bit: what each of its writers makes there (root, a member of the
// group, someone outside it) should belong to the group, as a set-group
// folder would make it, but where the writer may not give it.
//
//   test::ExpectMadeInTheOfficeGroup(folder(), QStringLiteral("Clienti.xls"), [](const QString& path) { ... });
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "support/Unprivileged.h"

namespace qv::test {

// The test's own group: no group of this machine is needed.
inline constexpr gid_t kOfficeGroup = 4242;

// For each writer, `make` makes `name` afresh in folder (given to the office
// group and opened to all); true when it made it.
inline void ExpectMadeInTheOfficeGroup(const QString& folder, const QString& name,
                                       const std::function<bool(const QString& path)>& make) {
    struct Writer {
        const char* who;
        bool unprivileged;
        std::vector<gid_t> groups;
        gid_t group;  // of what it made
    };
    const Writer writers[] = {
        {"root", false, {}, kOfficeGroup},
        {"a member of the group", true, {kOfficeGroup}, kOfficeGroup},
        {"someone outside the group", true, {}, Unprivileged::kNobody},
    };
    const QByteArray native = QFile::encodeName(folder);
    if (::geteuid() != 0 || ::chown(native.constData(), uid_t(-1), kOfficeGroup) != 0)
        GTEST_SKIP() << "the folder cannot be given a group: only root can";
    ASSERT_TRUE(Unprivileged::openTo(folder));
    const QString path = QDir(folder).filePath(name);
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.who);
        if (QFileInfo(path).isDir()) {
            ASSERT_TRUE(QDir(path).removeRecursively());
        } else if (QFileInfo::exists(path)) {
            ASSERT_TRUE(QFile::remove(path));
        }
        {
            std::optional<Unprivileged> user;
            if (w.unprivileged) {
                user.emplace(folder, w.groups);
                if (!user->ok()) GTEST_SKIP() << user->why();
            }
            ASSERT_TRUE(make(path));
        }
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_gid, w.group);
    }
}

}  // namespace qv::test
