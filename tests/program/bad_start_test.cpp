/*
 * Starts the real program under conditions it cannot run in and checks that it ends by itself with
 * a short message naming the cause. Options and environment are varied directly; for assets,
 * Install() first builds a private tree in which single files can be moved or replaced.
 */
#include <fstream>

#include "tests/program/program_test.h"

namespace Marbeck {
namespace {

namespace fs = std::filesystem;
namespace Assets = Platform::Assets;

class BadStart : public ProgramTest {
 protected:
  // WaitForEnd() gives minus the signal for a killed program, so a result above 0 rules out a
  // crash as well as success.
  static void ExpectRefusal(Process game, const std::string& message) {
    EXPECT_GT(game.WaitForEnd(), 0);
    EXPECT_THAT(game.Output(), testing::HasSubstr(message));
    EXPECT_LE(std::ranges::count(game.Output(), '\n'), 2) << game.Output();
  }

  /// Makes `program` a copy whose assets, which are links, can be taken away.
  fs::path Install() {
    const fs::path root = folder.Path() / "installed";
    fs::create_directories(root / "bin");
    fs::copy_file(program, root / "bin/zephyrun");
    fs::create_symlink(program.parent_path() / "zephyrun-backend", root / "bin/zephyrun-backend");
    for (const fs::path& source : {Assets::Directory(), Assets::BakedDirectory()}) {
      for (const auto& file : fs::recursive_directory_iterator(source)) {
        // The path is taken from the source's parent, so the folder's own name is kept:
        // assets/Data/ModelData.csv lands in root/assets/Data.
        const fs::path link = root / file.path().lexically_relative(source.parent_path());
        fs::create_directories(link.parent_path());
        if (file.is_regular_file()) fs::create_symlink(file, link);
      }
    }
    // Later calls of Start() run the copy.
    program = root / "bin/zephyrun";
    return root;
  }
};

TEST_F(BadStart, AnUnknownOptionOrAnUnfitMachineGivesOneMessage) {
  ExpectRefusal(Start({}, {"--turbo"}), "--turbo");
  ExpectRefusal(Start({"DISPLAY="}), "No window can be opened");
  ExpectRefusal(Start({"MESA_GLES_VERSION_OVERRIDE=2.0"}), "OpenGL ES 3 is needed");
}

TEST_F(BadStart, AMissingOrBrokenAssetIsNamed) {
  const fs::path root = Install();
  for (const char* asset :
       {"assets/Data/ModelData.csv", "assets/scenes/GameScene.json", "baked/sprites/kit/rays.png"}) {
    fs::rename(root / asset, root / "aside");
    ExpectRefusal(Start(), std::string(asset) + " is missing");
    fs::rename(root / "aside", root / asset);
  }

  const fs::path box = root / "assets/templates/Boxes/GamePauseControllor.json";
  // The link must go first: writing through it would overwrite the real template.
  ASSERT_TRUE(fs::remove(box));
  std::ofstream(box) << R"({"name": "Pause", "Image": {"colour": "red"}})";
  ExpectRefusal(Start(), "GamePauseControllor.json, object");
}

}  // namespace
}  // namespace Marbeck
