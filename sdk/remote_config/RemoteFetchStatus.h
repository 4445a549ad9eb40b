#pragma once

namespace sdk {

// How the last fetch ended. Pending: none has ended yet, or one is under way.
enum class RemoteFetchStatus { Success, Failure, Pending };

}  // namespace sdk
