#pragma once

// The hand-over cases every log conversion thread is run through: searches in a row on the
// GUI thread, each only the newest input waiting converted, every result one whole hand-over.
#include <vector>

namespace Vantora::Test {

struct HandOverCase {
    const char* name;
    std::vector<int> sizes; // records of each hand-over, in order
    bool settle;            // wait for a result before the next hand-over
    int maxPasses;
};

inline const HandOverCase kHandOvers[] = {
    {"OneHandOverOnePass", {5}, false, 1},
    {"EachSettledHandOverItsOwnPass", {7, 3, 9}, true, 3},
    // The first pass is long, so the later ones come while it converts (or replace the first
    // before the worker took it): at most one pass before the one on the newest input.
    {"BackToBackWhileConvertingOnlyTheNewest", {60000, 11, 13}, false, 2},
    {"TwoBackToBack", {60000, 17}, false, 2},
};

} // namespace Vantora::Test
