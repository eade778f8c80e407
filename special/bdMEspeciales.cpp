/*
 * Keeps one catalogue of special walls per list kind in a process-wide map and prints the report
 * parts of a wall chosen by index. DameLista fills the map on demand; the destructor takes the
 * instance out again through Olvida, so a later request makes a new one instead of returning a
 * dead pointer.
 */
#include "special/bdMEspeciales.h"

#include <map>

#include "special/MurosEspeciales.h"

namespace {

// Never destroyed: the instances live until released, and stay reachable at exit.
std::map<std::uint8_t, bdMEspeciales*>& instancias() {
  static auto* m = new std::map<std::uint8_t, bdMEspeciales*>;
  return *m;
}

}  // namespace

bdMEspeciales::bdMEspeciales(std::uint8_t tipoLista)
    : CatalogoEspecial(NombreLista(tipoLista), tipoLista,
                       Forma{"DESCRIP_CAPACIDAD_ADICIONAL ", MurosEspeciales::kTipo,
                             "$+++++++++++++++++++++++++++++++++\n", "$         MUROS ESPECIALES        \n", false}) {
}

bdMEspeciales::~bdMEspeciales() { Olvida(); }

void bdMEspeciales::Olvida() {
  auto i = instancias().find(tipoLista);
  if (i != instancias().end() && i->second == this) instancias().erase(i);
}

bdMEspeciales* bdMEspeciales::DameLista(std::uint8_t tipoLista) {
  // The generated-capacities kind is refused by its own test, since those capacities live in
  // bdCapacidadAdicional's catalogue; other kinds are refused when they have no list name.
  if (tipoLista == kCapacidadesGeneradas || NombreLista(tipoLista).empty()) return nullptr;
  MurosEspeciales::Registra();
  bdMEspeciales*& p = instancias()[tipoLista];
  if (!p) p = new bdMEspeciales(tipoLista);
  return p;
}

namespace {

MurosEspeciales* muro(bdMEspeciales& l, int i) {
  // An index out of range, or a child of another class, gives null, and the report then shows the
  // heading alone.
  return i >= 0 && i < l.NumeroHijos() ? dynamic_cast<MurosEspeciales*>(l.DameHijo(i)) : nullptr;
}

}  // namespace

void bdMEspeciales::DameDescripcionElemento(DocumentoMurosEspeciales& d, int i) {
  d.EscribeTitulo("Descripción del Elemento", 0);
  if (MurosEspeciales* m = muro(*this, i)) m->DameDescripcionElemento(d);
}

void bdMEspeciales::DameInformeDetallado(DocumentoMurosEspeciales& d, int i) {
  d.EscribeTitulo("Informe Detallado", 0);
  if (MurosEspeciales* m = muro(*this, i)) m->DameInformeDetallado(d);
}

void bdMEspeciales::DameInformeResumido(DocumentoMurosEspeciales& d, int i) {
  d.EscribeTitulo("Informe Resumido", 0);
  if (MurosEspeciales* m = muro(*this, i)) m->DameInformeResumido(d);
}
