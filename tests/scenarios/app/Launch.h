#pragma once
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

// The built roomrun started as a child process with `args`, its output (both streams) into `output`, and
// `environment` ("NAME=value") added to this process's. Answers the child's id.
inline pid_t LaunchRoomrun(const std::vector<std::string>& args, const std::filesystem::path& output,
                           const std::vector<std::string>& environment = {}) {
    const pid_t child = fork();
    if (child != 0) return child;
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(out, STDERR_FILENO) < 0) _exit(126);
    for (const std::string& variable : environment)
        putenv(const_cast<char*>(variable.c_str()));
    std::vector<char*> argv{const_cast<char*>(ROOMRUN_EXE)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(ROOMRUN_EXE, argv.data());
    _exit(127);
}

// How a launched child ended: its exit code, or the signal that ended it.
struct LaunchEnd {
    int exitCode = -1;  // -1 when a signal ended it
    int signal = 0;     // 0 when it exited
};

inline LaunchEnd WaitForRoomrun(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) return {};
    if (WIFSIGNALED(status)) return {-1, WTERMSIG(status)};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0};
}
