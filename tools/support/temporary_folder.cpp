/*
 * Lets mkdtemp choose and create the folder in one step, so two processes can't end up with the
 * same one.
 */
#include "tools/support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace Marbeck {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "zephyrun-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Takes the error instead of an exception, which must not leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace Marbeck
