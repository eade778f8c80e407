#pragma once
// The date a report prints on its cover and in its footer.
#include <string>

namespace fechainforme {

// Today in local time as "dd/mm/yyyy".
std::string Hoy();

}  // namespace fechainforme
