#pragma once

#include <functional>

#include "data/enums.h"

namespace Marbeck::Platform {
class Text;
class TouchArea;
}  // namespace Marbeck::Platform

/// Fills the elements that all offer boxes have in common from the offer configuration.
namespace Marbeck::ScriptsData::PayUIConfigurator {

template <typename T>
using PayUIConfigCallHander = std::function<void(T)>;

/// The parts of an offer box. Any of them may be absent.
struct Elements {
  Text* Hint1 = nullptr;
  Text* Hint2 = nullptr;
  Text* Desc1 = nullptr;
  Text* Desc2 = nullptr;
  /// The buy button's label.
  Text* GetBt = nullptr;
  /// The buy button's touch area.
  TouchArea* btArea = nullptr;
};

/// `cancelBtConfigCall` is told whether the offer shows a cancel button.
void PayUIConfig(PayType payType, const Elements& elements, const PayUIConfigCallHander<bool>& cancelBtConfigCall = {});

bool ShouldShowDecorativeDescription(PayType payType);
void ConfigureDescriptionText(Text& label);

}  // namespace Marbeck::ScriptsData::PayUIConfigurator
