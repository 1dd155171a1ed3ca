#pragma once

namespace Marbeck {

/// Installs the implementation of every interface through which a layer calls one that it can't include.
void ConnectLayers();

}  // namespace Marbeck
