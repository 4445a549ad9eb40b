/*
 * Reads a whole file or pipe into memory while staying open to a stop request. Read opens without
 * blocking, then loops: it tests for a stop, waits in poll on both the file and the stop's wake
 * descriptor, and reads a chunk, until the end of the file, an error or the size limit.
 */
#include "engine/app/InputFile.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/app/StopSignal.h"
#include "engine/core/TextFile.h"

namespace engine {

namespace {

// Owns an open descriptor and closes it on each return path; copying is off because two owners
// would close it twice. A negative value, from a failed open, is left alone.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

bool InputFile::Read(const std::filesystem::path& file, std::size_t maxBytes, std::string& text,
                     std::string& error) {
    text.clear();
    // Not blocking: opening a pipe no one writes to yet would wait, beyond the reach of a stop.
    const Descriptor in(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.Get() < 0) {
        error = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        if (StopSignal::Requested()) {
            error = "was not read: the run was stopped while it waited for the file";
            return false;
        }
        // Waits for data, the writer's end, or a stop; a pipe that no writer has opened yet is waited on.
        std::array<pollfd, 2> waits{pollfd{in.Get(), POLLIN, 0},
                                    pollfd{StopSignal::WakeDescriptor(), POLLIN, 0}};
        const nfds_t count = waits[1].fd >= 0 ? 2 : 1;
        if (poll(waits.data(), count, -1) < 0) {
            // A signal can break the wait; going round again tests for a stop.
            if (errno == EINTR) continue;
            error = std::string("cannot be read: ") + std::strerror(errno);
            return false;
        }
        if (waits[0].revents == 0) continue;
        // Without the poll above, a pipe with no writer yet would return 0 here and pass for an
        // empty file.
        const ssize_t got = read(in.Get(), buffer.data(), buffer.size());
        if (got > 0) {
            // Checked before appending, so text never exceeds maxBytes; exactly maxBytes is
            // accepted.
            if (text.size() + static_cast<size_t>(got) > maxBytes) {
                text.clear();
                error = TooLargeFileProblem(maxBytes);
                return false;
            }
            text.append(buffer.data(), static_cast<size_t>(got));
        } else if (got == 0) {
            return true;
        } else if (errno != EAGAIN && errno != EINTR) {
            error = std::string("cannot be read: ") + std::strerror(errno);
            return false;
        }
    }
}

}  // namespace engine
