#include "engine/app/StopSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace engine {

namespace {

std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "Request is called from signal handlers");
// A pipe to itself: a byte written by Request wakes whoever waits on the reading end. Written by signal
// handlers, so plain ints set once at Install.
int wakeRead = -1;
int wakeWrite = -1;

void OnSignal(int) {
    StopSignal::Request();
}

}  // namespace

void StopSignal::Install() {
    if (wakeRead >= 0) return;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead = ends[0];
        wakeWrite = ends[1];
    }
    // Without SA_RESTART a system call that waits returns when a signal arrives instead of waiting on.
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void StopSignal::Request() {
    requested = true;
    if (wakeWrite >= 0) {
        const char byte = 1;
        // A full pipe is already readable: nothing is lost when this write fails.
        [[maybe_unused]] const ssize_t written = write(wakeWrite, &byte, 1);
    }
}

bool StopSignal::Requested() {
    return requested;
}

void StopSignal::Clear() {
    requested = false;
    if (wakeRead < 0) return;
    char drained[64];
    while (read(wakeRead, drained, sizeof(drained)) > 0) {
    }
}

int StopSignal::WakeDescriptor() {
    return wakeRead;
}

}  // namespace engine
