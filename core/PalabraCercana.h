#pragma once
// The known word a misspelt one most likely stands for, so that a refusal of an unknown
// word can say "¿quería decir …?".
#include <string>
#include <string_view>
#include <vector>

namespace palabracercana {

// The nearest of the known words (fewest letters changed, added or left out, case
// aside), or "" when none is near enough to be a misspelling of it.
std::string Cercana(std::string_view palabra, const std::vector<std::string>& conocidas);

}  // namespace palabracercana
