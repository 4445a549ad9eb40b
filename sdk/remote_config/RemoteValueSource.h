#pragma once

namespace sdk {

// Where a value comes from: the fetched and activated values, the defaults, or neither (empty).
enum class RemoteValueSource { Static, Default, Remote };

}  // namespace sdk
