// The access bracket.
#include "storage/access_bracket.h"

#include <exception>

#include "storage/scramble.h"

namespace vaxtorin {

void WithScrambledFile(const std::string& path, const std::function<void(IniFile&)>& block,
                       const std::function<void()>& cleanup) {
  Ango(path);
  std::exception_ptr firstError;
  {
    IniFile file(path);
    try {
      block(file);
    } catch (...) {
      firstError = std::current_exception();
    }
  }  // the reader/writer is freed here: its writes are all on disk
  try {
    Ango(path);
    if (cleanup) cleanup();
  } catch (...) {
    if (!firstError) firstError = std::current_exception();
  }
  if (firstError) std::rethrow_exception(firstError);
}

}  // namespace vaxtorin
