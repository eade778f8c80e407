#pragma once
// Why a write failed, as a user reads it.
#include <string>

namespace ficheros {

// The errno of the last step of a SalidaAtomica (or escribeFicheroAtomico) that failed in
// this thread; 0 when none has. A false escribeFicheroAtomico also leaves it in errno.
int ultimoErrorEscritura();

// The reason of a failed write from its errno ("no queda espacio en el disco" for a full
// disk), the system's own text for the less common ones.
std::string motivo(int error);
// "No se puede escribir el fichero RUTA: MOTIVO."
std::string noSeEscribe(const std::string& ruta, int error);

}  // namespace ficheros
