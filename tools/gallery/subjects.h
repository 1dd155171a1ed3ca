#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Marbeck {

class Playthrough;

/// Something to take a picture of, and how to get there from the first start of the game.
struct Subject {
  std::string name;
  std::function<void(Playthrough&)> stage;
};

/// Every box of both scenes, the lobby's tabs, the heroes, the tutorial's steps and the sceneries.
std::vector<Subject> AllSubjects();

}  // namespace Marbeck
