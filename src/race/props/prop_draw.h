#pragma once

namespace Marbeck::ScriptsGameScene {

/// The prop in a mystery box, by the prop table's rates for the player or for an opponent.
int GetRandomPropId(bool isPlayer);

}  // namespace Marbeck::ScriptsGameScene
