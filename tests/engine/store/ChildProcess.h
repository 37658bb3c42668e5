#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace store_test {

enum class ChildUser { Same, Unprivileged };

/// Runs `body` in a forked child process, for what must not touch the test process (a kill, a
/// resource limit, another user). The body appends a line per failed check to the list it gets;
/// returns those lines, or how the child ended if it did not end normally ("killed by signal 9").
/// With ChildUser::Unprivileged a root parent's child becomes user and group nobody first, so that
/// file permissions apply to it as they do to a player.
inline std::string InChild(const std::function<void(std::vector<std::string>& failures)>& body,
                           ChildUser user = ChildUser::Same) {
    int channel[2];
    if (pipe(channel) != 0) return "pipe failed";
    pid_t pid = fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        close(channel[0]);
        std::vector<std::string> failures;
        constexpr uid_t kNobody = 65534;
        if (user == ChildUser::Unprivileged && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            failures.push_back(std::string("cannot become user nobody: ") + std::strerror(errno));
        } else {
            body(failures);
        }
        std::string report;
        for (auto& line : failures) report += line + "\n";
        if (write(channel[1], report.data(), report.size()) < 0) _exit(2);
        _exit(0);
    }
    close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) return report + "killed by signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0) return report + "exited with " + std::to_string(WEXITSTATUS(status));
    return report;
}

}  // namespace store_test
