#include "lobby/settings/complain_controllor.h"

#include "data/profile/player_data.h"
#include "online/collect_info_event.h"

namespace Marbeck::ScriptsUI {

void ComplainControllor::Init() {
  CloseOnClick();
  // The hotline is the player's to dial: the button only clicks.
  OnClick("ComplainButton", [] {});
}

void ComplainControllor::Show() {
  PopupBox::Show();
  CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Complain,
                              {"Level", std::to_string(PlayerData::Instance().GetSelectedLevel())});
}

}  // namespace Marbeck::ScriptsUI
