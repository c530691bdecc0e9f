// What a test needs of the system to see a refusal or a full disk: acting as an ordinary
// user when run as root, and a limit on the size of the files the process writes.
#pragma once

#include <QFile>
#include <QString>
#include <csignal>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// A file-size limit on the whole process while it lives, as a full disk would stop a
// write part-way; the signal it raises is ignored, so the write fails with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// Root may write any file, so a refusal shows only for another user: as root, `act` runs in a
// child process that has become the user nobody, to whom the files must then belong (see
// giveToUser); as an ordinary user, it runs here. Returns what `act` returned.
inline int asOrdinaryUser(const std::function<int()>& act) {
    if (::geteuid() != 0)
        return act();
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) {
        ADD_FAILURE() << "there is no user nobody to write as";
        return -1;
    }
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(100);
        ::_exit(act());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        ADD_FAILURE() << "the child that writes as nobody did not end normally";
        return -1;
    }
    EXPECT_NE(WEXITSTATUS(status), 100) << "the child could not become the user nobody";
    return WEXITSTATUS(status);
}

// Hands the file (not a link's target) to the user that asOrdinaryUser writes as.
inline void giveToUser(const QString& file) {
    if (::geteuid() != 0)
        return;
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_TRUE(nobody);
    ASSERT_EQ(::lchown(QFile::encodeName(file).constData(), nobody->pw_uid, nobody->pw_gid), 0);
}

} // namespace testing_support
