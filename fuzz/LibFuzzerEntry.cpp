// The libFuzzer entry of one target, chosen by ROOMRUN_FUZZ_FUNCTION when the program is built.
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::ROOMRUN_FUZZ_FUNCTION(data, size);
}
