#pragma once

#include <vector>

namespace Marbeck::ScriptsUIScene {

/// A list from a save file, cut or filled with zeros to the length that its table asks for.
template <class T>
std::vector<T> Resized(std::vector<T> values, std::size_t size) {
  values.resize(size);
  return values;
}

}  // namespace Marbeck::ScriptsUIScene
