#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

/// The middle of a few rounds' figures, which one slow round on a busy machine does not move.
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
