#pragma once

#include <algorithm>
#include <vector>

namespace Marbeck::Platform {

/// Sorts a short list by `key`, keeping the order of equal items and allocating nothing.
template <class T, class Key>
void InsertionSort(std::vector<T>& items, Key key) {
  for (auto next = items.begin(); next != items.end(); ++next) {
    std::rotate(std::ranges::upper_bound(items.begin(), next, key(*next), {}, key), next, next + 1);
  }
}

}  // namespace Marbeck::Platform
