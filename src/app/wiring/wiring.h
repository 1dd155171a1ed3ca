#pragma once

// A layer calls one that it can't include through an interface of its own. Each file here serves the interfaces that
// one layer declares. A class `WiredX` only forwards the calls of `X`; an implementation that decides anything belongs
// to the layer that is called.

namespace Marbeck {

/// Installs the implementation of every such interface. It must run before the profile is first used.
void WireLayers();

void WireDataLayer();
void WireUILayer();
void WireRaceLayer();
void WireShopLayer();
void WireLobbyLayer();

}  // namespace Marbeck
