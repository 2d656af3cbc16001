// Where the program lives.
#include "storage/program_dir.h"

#include <filesystem>
#include <system_error>

namespace vaxtorin {

// Reads the /proc/self/exe link and returns its folder, adding a '/' only where none ends it; if
// the link cannot be read, "./" is returned.
std::string ProgramDir() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "./";
  std::string dir = executable.parent_path().string();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace vaxtorin
