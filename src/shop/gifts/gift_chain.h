#pragma once

#include "data/namespaces.h"

/// The gifts that follow one another over the level box. Each function opens the first one that applies, passing over
/// an offer that this edition can't sell.
namespace Marbeck::ScriptsUIScene::GiftChain {

/// The month card's reward, the month card, or else what follows them.
void DelayCheckGiftBag();
/// The new-player gift, the discount gift, the common gift, or else the tutorial's step.
void OpenAfterMonthCard();
/// False when the common gift is switched off or was won.
bool OpenCommonGift();
/// Leads a new player on to the first race.
void OpenGuide();

}  // namespace Marbeck::ScriptsUIScene::GiftChain
