// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A driver for a fuzz target where libFuzzer does not run (the WebAssembly build under
// Node.js): random inputs of random length from a fixed seed, so that a failure repeats.
//   driver [RUNS] [SEED]

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    const long runs = argc > 1 ? std::atol(argv[1]) : 10000;
    std::uint64_t state = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 0x9E3779B97F4A7C15ull;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    std::vector<std::uint8_t> input;
    for (long run = 0; run < runs; ++run) {
        input.resize(next() % 1024);
        for (std::uint8_t& byte : input)
            byte = static_cast<std::uint8_t>(next());
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("Done %ld runs\n", runs);
    return 0;
}
