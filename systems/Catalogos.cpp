#include "systems/Catalogos.h"

#include <map>
#include <memory>

#include "systems/InformeSistemas.h"
#include "systems/equipment/EQ_RendimientoCte.h"
#include "systems/equipment/Equipos.h"
#include "systems/equipment/FabricaEquipos.h"

namespace catalogos {
const char* NombreLista(int tipo) {
  switch (tipo) {
    case kEstandar: return "ListaTablEstandar";
    case kAutomatico: return "ListaAcrUsuario";
    case kPrograma: return "ListaPrograma";
    case kReferencia: return "ListaReferencia";
    default: return nullptr;
  }
}
}  // namespace catalogos

namespace {

template <class Catalogo>
std::map<int, std::unique_ptr<Catalogo>>& instancias() {
  // Never destroyed: a catalogue still alive at exit would otherwise outlive
  // the library's register of live objects, which its destructor updates.
  static auto* m = new std::map<int, std::unique_ptr<Catalogo>>;
  return *m;
}

template <class Catalogo>
Catalogo* dameInstancia(int tipo) {
  const char* nombre = catalogos::NombreLista(tipo);
  if (!nombre) return nullptr;
  auto& m = instancias<Catalogo>();
  auto& c = m[tipo];
  if (!c) c = std::make_unique<Catalogo>(nombre);
  return c.get();
}

}  // namespace

bdSistemaBase* bdSistemaBase::DameInstancia(int tipo) {
  catalogos::RegistraClases();
  return dameInstancia<bdSistemaBase>(tipo);
}
void bdSistemaBase::LiberaInstancias() { instancias<bdSistemaBase>().clear(); }

bdEquipos* bdEquipos::DameInstancia(int tipo) {
  catalogos::RegistraClases();
  return dameInstancia<bdEquipos>(tipo);
}
void bdEquipos::LiberaInstancias() { instancias<bdEquipos>().clear(); }

void bdEquipos::ImprimePropiedadesPDF(InformeSistemas& informe) {
  if (hijos.empty()) return;
  informe.EscribeTitulo("Equipos", 0);
  for (ObjetoBase* hijo : hijos)
    if (auto* equipo = dynamic_cast<Equipos*>(hijo); equipo && equipo->Valida())
      equipo->ImprimePropiedadesPDF(informe);
}

void bdEquipos::ImprimeEquipoPDF(InformeSistemas& informe) {
  std::vector<Equipos*> enUso;
  for (ObjetoBase* hijo : hijos)
    if (hijo->DameTipo() == EQ_RendimientoCte::kTipo && hijo->Valida()) enUso.push_back(static_cast<Equipos*>(hijo));
  if (enUso.empty()) return;
  informe.EscribeTitulo("Equipos rendimiento constante", 1);
  informe.EscribeFilaTabla({"En el edificio se utilizan los sistemas de rendimiento constante:"}, {"1"}, {"Normal"});
  for (Equipos* equipo : enUso) equipo->ImprimeEquipoPDF(informe);
  informe.EscribeFilaTabla({"cuyos rendimientos deben ser justificados en el proyecto."}, {"1"}, {"Normal"});
}

bdTablas* bdTablas::DameInstancia(int tipo) {
  catalogos::RegistraClases();
  return dameInstancia<bdTablas>(tipo);
}
void bdTablas::LiberaInstancias() { instancias<bdTablas>().clear(); }
