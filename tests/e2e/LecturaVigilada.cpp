// Every program the end-to-end tests run reads its files through the dictionary's watch:
// a reader asking for a keyword the project language does not declare for its object's
// kind ends the run, so these runs over the bundled projects and fixtures hold every
// reader to the dictionary.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool vigilada = ::setenv("BDL_ESTRICTO", "1", 0) == 0;

}  // namespace
