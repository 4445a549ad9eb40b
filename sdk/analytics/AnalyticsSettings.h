#pragma once
#include <cstdint>
#include <string>

namespace sdk {

// The analytics service ("analytics" in the --config file). Times are real (unscaled) seconds.
struct AnalyticsSettings {
    // Where batches of events are posted; empty: events are only kept in the local sink.
    std::string collectorUrl;
    int batchSize = 20;              // events per request at most
    double flushSeconds = 5.0;       // a smaller batch goes out once its oldest event waited this long
    double retrySeconds = 2.0;       // back-off after the first refused batch, doubled after each one...
    double maxRetrySeconds = 300.0;  // ...up to this
    double timeoutSeconds = 10.0;    // of one request
    // The local record (analytics.jsonl) is moved aside to analytics.jsonl.1 once it holds this many bytes,
    // keeping `sinkKeptFiles` older parts, so years of play never fill the device.
    std::uintmax_t sinkLimitBytes = 4 * 1024 * 1024;
    int sinkKeptFiles = 2;
};

}  // namespace sdk
