#pragma once
// A name written between double quotes becomes the text between the first quote and the
// next one (the rest when there is no closing quote); any other name is left alone.
#include <string>

namespace motor {

void QuitaComillas(char* nombre);
void QuitaComillas(std::string& nombre);

}  // namespace motor
