#pragma once
// The systems listing's document in the program: the certification report's layout in
// the documents folder, shown through the main window's desktop "open".
#include <memory>

#include "systems/vistaGeneral.h"

class VentanaPrograma;

// The maker the systems controller prints its listing with.
vistaGeneral::CreaDocumentoListado CreaDocumentoListadoPrograma(VentanaPrograma* ventana);
