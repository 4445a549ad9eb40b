#pragma once

namespace API::LogEvent {

// Registers the analytics and attribution loggers with the content registry, so scenes can carry them.
// Runs once per engine, after the engine's types.
void RegisterLogEventTypes();

}  // namespace API::LogEvent
