// INTERIM until the auxiliary-line list lands: no lines known.
#include "model/Ventana.h"
ObjetoBase* Ventana::DameLinea() { return nullptr; }
void Ventana::PonLinea(const std::string&) { linea.clear(); }
void Ventana::QuitaLinea() { linea.clear(); }
