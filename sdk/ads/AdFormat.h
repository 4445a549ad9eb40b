#pragma once

namespace sdk {

enum class AdFormat { AppOpen, Interstitial, Rewarded, Banner };

// The format as the SDK's impression records name it: "APPOPEN", "INTER", "REWARDED", "BANNER".
const char* AdFormatLabel(AdFormat format);

}  // namespace sdk
