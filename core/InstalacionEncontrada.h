#pragma once
// Whether the program found its installation (core/Directorios.h); when it did not, the
// user is told which config.ini files were looked for, and the program stops.
namespace instalacionencontrada {

// True when the user has a home of his own, config.ini was found and every folder the
// program writes is a real folder of the user's; otherwise shows the error (the home or
// the folder at fault, or message 62's text and where config.ini was looked for) and
// returns false.
bool Comprueba();

}  // namespace instalacionencontrada
