#pragma once

namespace engine {

// A request to end the run, from SIGINT or SIGTERM or from the program itself. Honoured from the start of
// the process: the frame loop stops after the frame under way, and a file read that waits (an input script
// or a config from a pipe, see InputFile) gives up at once. Stays requested until Clear().
class StopSignal {
  public:
    // Handlers for SIGINT and SIGTERM; the executable installs them first thing. Installing again does
    // nothing.
    static void Install();
    // Safe from a signal handler.
    static void Request();
    static bool Requested();
    // Forgets a request, so that a later run in the same process starts afresh.
    static void Clear();
    // Readable once a stop is requested: a wait (poll) on it ends with the request. -1 before Install().
    static int WakeDescriptor();
};

}  // namespace engine
