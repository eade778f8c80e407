/*
 * Reads the pollutant block into lists that run in parallel, one index per pollutant, cut or
 * zero-filled to the length of POLLUTANT-LIST. It also holds a shared pointer to the current
 * object, stored without being owned and cleared when that object is destroyed.
 */
#include "engine/CondicionesPolutantes.h"

#include <utility>

#include "engine/LeerBDL.h"

namespace motor {

namespace {

CondicionesPolutantes* instancia = nullptr;

std::vector<float> lista(const LeerBDL& bloque, const char* clave, int n) {
  std::vector<float> valores;
  bloque.LeeListaReales(clave, valores);
  valores.resize(size_t(n), 0.0f);
  return valores;
}

}  // namespace

CondicionesPolutantes::CondicionesPolutantes(const LeerBDL& b, std::string nombreBloque)
    : nombre(std::move(nombreBloque)) {
  const int n = b.CuentaCadenasLista("POLLUTANT-LIST");
  // The count is set only when names were read; otherwise it stays 0 and the four lists below end
  // up empty.
  if (n > 0 && b.LeeListaCadenas("POLLUTANT-LIST", polutantes) > 0) {
    polutantes.resize(size_t(n));
    numeroPolutantes = n;
  }
  concentracionExterior = lista(b, "OUTDOOR-AIR-CONCENTRATIONS", numeroPolutantes);
  concentracionChorro = lista(b, "JET-CONCENTRATIONS", numeroPolutantes);
  masaMolecular = lista(b, "MOLECULAR-MASS", numeroPolutantes);
  difusividadAire = lista(b, "DIFFUSIVITY-ON-AIR", numeroPolutantes);
}

CondicionesPolutantes::~CondicionesPolutantes() {
  if (instancia == this) instancia = nullptr;
}

CondicionesPolutantes* CondicionesPolutantes::DameInstancia() { return instancia; }
void CondicionesPolutantes::PonInstancia(CondicionesPolutantes* c) { instancia = c; }

}  // namespace motor
