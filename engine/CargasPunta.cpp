/*
 * Keeps one shared pointer to the run's peak-load tables; it never deletes them.
 */
#include "engine/CargasPunta.h"

namespace motor::entorno {

namespace {
TablasCargasPunta* tablas = nullptr;
}  // namespace

TablasCargasPunta* tablasCargasPunta() { return tablas; }
void ponTablasCargasPunta(TablasCargasPunta* t) { tablas = t; }

}  // namespace motor::entorno
