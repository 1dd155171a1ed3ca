/*
 * Keeps a row of recipes that trade a fixed amount of fruit for one item. ConvertCenterControllor
 * clones a ConvertItem for each table row, and a click on one changes the profile's counts and
 * raises `converted`. The controller answers with RefreshData, which brings the rows up to date
 * and passes the number of affordable recipes to the main interface. The profile is the state the
 * rows share, so one trade can change what another row can afford.
 */
#include "activities/centre/convert_center_controllor.h"

#include <algorithm>

#include "data/profile/player_data.h"
#include "data/tables/activity_data.h"
#include "lobby/home/main_interface_controllor.h"
#include "platform/core/fields.h"
#include "ui/audio/audio_manger.h"

namespace Marbeck::ScriptsUIScene {
namespace {

constexpr float kFirstRowX = -165;

}  // namespace

void ConvertItem::Init(int id) {
  const ConvertCenterData& table = ConvertCenterData::Instance();
  itemType = table.GetItemType(id);
  fruitItemType = table.GetFruitItemType(id);
  totalCount = table.GetMaterialCount(id);
  SetText("TitleText", table.GetTargetName(id));
  SetIcon("IconImage", table.GetTargetIcon(id));
  SetIcon("FruitImage", table.GetMaterialIcon(id));
  OnClick("ConvertButton", [this] { ConvertOnClick(); });
}

bool ConvertItem::HasEnough() const {
  return PlayerData::Instance().GetItemNum(fruitItemType) >= totalCount;
}

// RefreshData uses this as its counting predicate, so the texts and buttons are updated while the
// ready rows are counted.
bool ConvertItem::InitData() const {
  PlayerData& player = PlayerData::Instance();
  SetText("CountText", "x" + std::to_string(player.GetItemNum(itemType)));
  ShowProgress(*this, player.GetItemNum(fruitItemType), totalCount);
  const bool convertFlag = HasEnough();
  SetShown("ConvertButton", convertFlag);
  SetShown("TipText", !convertFlag);
  return convertFlag;
}

void ConvertItem::ConvertOnClick() const {
  // The button shows the state of the last refresh, so the fruit is counted again before it is
  // spent.
  if (!HasEnough()) return;
  PlayEffect(Part("Particle"));
  PlaySound(SoundName::CashMachine);
  PlayerData::Instance().ReduceItemNum(fruitItemType, totalCount);
  PlayerData::Instance().AddItemNum(itemType, 1);
  // Raised after both counts have changed, since the listener reads them at once.
  converted.Raise();
  PlayEffect(Part("OnClickParticle"));
  CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::ConvertCenter,
                              {"Exchange type", std::string(EnumName(itemType))});
}

void ConvertCenterControllor::Describe(Fields& fields) {
  fields("ItemLength", ItemLength);
}

void ConvertCenterControllor::Init() {
  RegisterInstance();
  CloseOnClick();
  for (int id = 1; id <= ConvertCenterData::Instance().GetDataRow(); ++id) {
    // Ids start at 1: with an ItemLength of 165, rows 1, 2 and 3 stand at x -165, 0 and 165.
    auto& row = rows_.Add<ConvertItem>("convertItem", Part("Content"), "ConvertItem" + std::to_string(id),
                                       {kFirstRowX + ItemLength * static_cast<float>(id - 1), 0, 0});
    row.Init(id);
    row.converted.Connect(this, [this] { RefreshData(); });
  }
  OnProfileReplaced([this] { RefreshData(); });
  RefreshData();
}

void ConvertCenterControllor::Show() {
  LobbyPopupBox::Show();
  RefreshData();
}

void ConvertCenterControllor::RefreshData() const {
  const auto ready = std::ranges::count_if(Object().AllInChildren<ConvertItem>(), &ConvertItem::InitData);
  MainInterfaceControllor::Instance()->SetConvertCount(static_cast<int>(ready));
}

}  // namespace Marbeck::ScriptsUIScene
