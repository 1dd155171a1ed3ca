/*
 * Looks up tutorial steps by number in their table; the plain columns convert inline, while the
 * position needs its own parsing because its cell carries a label.
 */
#pragma once

#include <string>
#include <vector>

#include "data/tables/i_data.h"

namespace Marbeck::ScriptsData {

/// The tutorial's speech bubbles, by step number.
class GuideTextData : public IData, public SingletonBase<GuideTextData> {
 public:
  GuideTextData() : IData("Data/GuideTextData") {}

  bool GetIsShow(int id) const { return Bool("IsShow", id); }
  std::string GetText(int id) const { return GetProperty("Text", id); }
  float GetXScale(int id) const { return Float("XScale", id); }
  Vec3 GetPosition(int id) const;
};

}  // namespace Marbeck::ScriptsData
