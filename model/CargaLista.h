#pragma once
// The loader the model's lists share: every object of one keyword in a parsed
// description, in text order, created through the list's factory and handed its block.
#include <string>

class Contenedor;
class LeerBDL;

// An object whose block cannot be read is reported to the check log as its name followed
// by " no se ha podido cargar.", its placeholder is taken out again and the loading goes
// on. A second object of a name already taken reads its own block under the name the
// list gave it. quitaBorra: the list's QuitaHijo deletes the element itself.
void CargaObjetosDeTipo(Contenedor& lista, LeerBDL& lector, const std::string& palabra, int tipo, bool quitaBorra);
