#pragma once
// Whether the program found its installation (core/Directorios.h); when it did not, the
// user is told which config.ini files were looked for, and the program stops.
namespace instalacionencontrada {

// True when config.ini was found; otherwise shows the error (message 62's text and where
// it was looked for) and returns false.
bool Comprueba();

}  // namespace instalacionencontrada
