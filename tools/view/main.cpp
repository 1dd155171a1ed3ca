// Renders model and effect templates to a sheet of pictures.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "platform/core/component_registry.h"
#include "platform/core/runtime.h"
#include "platform/render/components.h"
#include "platform/render/window.h"
#include "tools/view/studio.h"

namespace Marbeck {
namespace {

// What to draw and how to lay it out; the initial values hold for options that aren't given. Each
// subject yields triggers times seconds times yaws pictures, so 2 triggers, 3 times and 2 angles
// make 12, and an empty list would make none.
struct Sheet {
  std::vector<std::string> subjects;
  std::vector<std::string> triggers{""};
  std::vector<float> seconds{0.5f};
  std::vector<float> yaws{35};
  std::pair<int, int> cell{360, 300};
  int columns = 4;
  std::string file = "view.png";
  StudioOptions studio;
};

// The options write straight into `sheet` during parsing, so it must outlive the parse.
void DeclareOptions(CLI::App& app, Sheet& sheet) {
  const auto addList = [&](const char* names, auto& values, const char* meaning) {
    // Each list is a single word split at commas. Without the ban on extra arguments, a list
    // option would also swallow the template names after it: in "-s 0.5,1 Tree", Tree has to stay
    // a template.
    app.add_option(names, values, meaning)->delimiter(',')->allow_extra_args(false);
  };
  app.add_option("templates", sheet.subjects, "Template names; A+B shows two together")->required();
  app.add_option("-o,--output", sheet.file, "The PNG file to write");
  addList("-t,--triggers", sheet.triggers, "Animator triggers or states, each shown on a fresh copy");
  addList("-s,--seconds", sheet.seconds, "Rising times at which to take pictures");
  addList("-y,--yaws", sheet.yaws, "Camera angles: 0 is from the front (+z), 180 from behind");
  addList("--show", sheet.studio.show, "Objects to switch on");
  addList("--hide", sheet.studio.hide, "Objects to switch off");
  app.add_option("--size", sheet.cell, "WxH of one picture")->delimiter('x')->check(CLI::Range(16, 4096));
  app.add_option("-c,--columns", sheet.columns, "Pictures in a row")->check(CLI::PositiveNumber);
  app.add_option("-p,--pitch", sheet.studio.pitch, "Degrees that the camera looks down");
  app.add_option("-z,--zoom", sheet.studio.zoom, "Above 1 is closer")->check(CLI::PositiveNumber);
  app.add_option("-r,--radius", sheet.studio.radius, "Frames this much around the origin")->check(CLI::PositiveNumber);
  app.add_option("--speed", sheet.studio.speed, "Drives the subject forwards, for trails");
  app.add_flag("--race", sheet.studio.race, "Draws as a race does, over a road");
}

/// Empty when a subject can't be loaded.
std::vector<Bitmap> TakePictures(const Sheet& sheet, Window& window) {
  Studio studio(window, sheet.studio);
  std::vector<Bitmap> pictures;
  for (const std::string& subject : sheet.subjects) {
    for (const std::string& trigger : sheet.triggers) {
      // Loading again for each trigger keeps the pose and time of the last one from carrying over.
      // One failure drops the pictures taken so far.
      if (!studio.Load(subject)) return {};
      studio.Trigger(trigger);
      for (const float seconds : sheet.seconds) {
        // The subject only moves on here, so all angles below show the same moment.
        studio.RunUntil(seconds);
        for (const float yaw : sheet.yaws) pictures.push_back(studio.Shoot(yaw));
      }
    }
    // Extents are measured from the centre, hence the doubling to get the full size.
    const Vec3 size = studio.subjectBounds().IsEmpty() ? kZero : studio.subjectBounds().Extents() * 2.0f;
    fmt::print("{}: {:.1f} x {:.1f} x {:.1f}; {} draws and {} triangles in its last picture\n", subject, size.x, size.y,
               size.z, studio.stats().draws, studio.stats().triangles);
  }
  return pictures;
}

// Fills the sheet row by row. The list must not be empty, and all pictures must be as large as the
// first, which sets the cell size.
Bitmap Arrange(const std::vector<Bitmap>& pictures, int mostColumns) {
  const int count = static_cast<int>(pictures.size());
  // Fewer pictures than columns make a narrower sheet instead of empty cells.
  const int columns = std::min(count, mostColumns);
  const int width = pictures.front().width;
  const int height = pictures.front().height;
  // The row count is rounded up: 5 pictures in 4 columns need (5 + 3) / 4 = 2 rows.
  Bitmap sheet = Bitmap::Filled(width * columns, height * ((count + columns - 1) / columns), {0, 0, 0, 255});
  // With cells of 360 by 300 and 4 columns, picture 5, counted from 0, goes to x = 360 and y =
  // 300.
  for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], i % columns * width, i / columns * height);
  return sheet;
}

int Fail(const std::string& reason) {
  fmt::print(stderr, "{}\n", reason);
  return EXIT_FAILURE;
}

int Render(const Sheet& sheet) {
  std::string error;
  // Opened at the size of one cell, since every picture is shot separately. It is declared before
  // the runtime and so outlives it.
  const auto window = Window::Open({.size = {sheet.cell.first, sheet.cell.second}, .offscreen = true}, error);
  if (!window) return Fail(error);
  Runtime runtime;
  // The components and the screen size have to be in place before TakePictures loads the first
  // template.
  RegisterRenderComponents(Service<ComponentRegistry>());
  Service<Screen>() = window->Size();
  const std::vector<Bitmap> pictures = TakePictures(sheet, *window);
  // Stops here because Arrange needs at least one picture.
  if (pictures.empty()) return EXIT_FAILURE;
  return Arrange(pictures, sheet.columns).SavePng(sheet.file) ? EXIT_SUCCESS : Fail("Can't write " + sheet.file);
}

}  // namespace
}  // namespace Marbeck

int main(int argc, char** argv) {
  CLI::App app("Renders templates to a PNG: one picture for each template, trigger, time and angle.");
  Marbeck::Sheet sheet;
  Marbeck::DeclareOptions(app, sheet);
  // Ends the program on --help or a bad option, before any window is opened.
  CLI11_PARSE(app, argc, argv);
  return Marbeck::Render(sheet);
}
