#include "engine/core/log.hpp"

// libFuzzer calls this once before the first input: a sink that drops every
// line keeps refused inputs from flooding the fuzzer's output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::AddSink([](const engine::LogEntry&) {});
    return 0;
}
