#pragma once

namespace engine {

// What the roomrun process returns, so scripts and tests can tell failures apart.
enum class ExitCode : int {
    Ok = 0,
    Fatal = 1,           // the game could not run (first scene missing, a file that could not be written)
    BadCommandLine = 2,  // an option's value is out of range, unparsable or names a missing file
    BadInputScript = 3,  // a malformed line, an unknown action or a value the game does not know
    AutoplayStuck = 4,   // the autopilot could not finish a room
};

}  // namespace engine
