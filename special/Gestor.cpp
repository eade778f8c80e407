/*
 * Keeps one manager per database kind and has it read, write, store and empty its capacities and
 * annual schedules, which live in shared lists looked up by kind. A read takes the capacities
 * first, because the schedule names they hold decide which annual schedules are loaded. Each
 * operation fetches the lists again instead of relying on the pointers kept from the one before.
 */
#include "special/Gestor.h"

#include <map>
#include <memory>
#include <ostream>

#include "core/LeerBDL.h"
#include "schedules/bdHorariosAnuales.h"
#include "schedules/bdHorariosDiarios.h"
#include "schedules/bdHorariosSemanales.h"
#include "special/bdCapacidadAdicional.h"

namespace {

std::string nombreBase(std::uint8_t tipo) {
  switch (tipo) {
    case 2: return "BDUsuario";
    case 3: return "BDEstandar";
    case 5: return "BDHora_Capa";
    default: return "";
  }
}

// The map is allocated once and never deleted, so program exit destroys no manager held in it.
std::map<std::uint8_t, std::unique_ptr<Gestor>>& gestores() {
  static auto* m = new std::map<std::uint8_t, std::unique_ptr<Gestor>>;
  return *m;
}

}  // namespace

Gestor* Gestor::DameInstancia(std::uint8_t tipo) {
  const std::string nombre = nombreBase(tipo);
  if (nombre.empty()) return nullptr;
  auto& g = gestores()[tipo];
  if (!g) g = std::make_unique<Gestor>(nombre, tipo);
  return g.get();
}

// The parameter n has been moved into the base, so nombre in the later initialisers is the base's
// field. Horarios() reads tipoBase, which must therefore stay declared before horarios.
Gestor::Gestor(std::string n, std::uint8_t tipo)
    : ObjetoBase(std::move(n)),
      tipoBase(tipo),
      capacidades(bdCapacidadAdicional::DameListaConNombre(nombre, tipo)),
      horarios(Horarios()) {}

// Looked up at each use: the program releases and remakes its schedule lists.
bdHorariosAnuales* Gestor::Horarios() const {
  return tipoBase == 2 ? nullptr : bdHorariosAnuales::DameInstancia(tipoBase);
}

Gestor::~Gestor() {
  // The kept pointer is only compared until it proves to be the current list; one left over from a
  // list since remade is not followed.
  if (capacidades && bdCapacidadAdicional::DameListaConNombre(nombre, tipoBase) == capacidades) capacidades->Libera();
}

void Gestor::LeeBDL(LeerBDL* lector) {
  if (!lector) return;
  lector->Rebobina();
  std::string plantilla;
  if (lector->LeeCadena("TEMPLARY ", plantilla) == 0 && plantilla == "STANDARD") estandar = true;
  capacidades = bdCapacidadAdicional::DameListaConNombre(nombre, tipoBase);
  capacidades->LeeBDL(*lector);
  horarios = Horarios();
  if (!horarios) return;
  ListaCadenas nombresHorarios;
  // Gathers the schedule names from the capacities just read, so this cannot move above their
  // LeeBDL.
  capacidades->LlenaListaSi("Horarios", nombresHorarios);
  bdHorariosDiarios* diarios = bdHorariosDiarios::DameInstancia(tipoBase);
  bdHorariosSemanales* semanales = bdHorariosSemanales::DameInstancia(tipoBase);
  // The daily and weekly lists serve only the load of the annual ones: both are filled before
  // CargaFichero and emptied after it.
  diarios->LeeBDL(*lector);
  semanales->LeeBDL(*lector);
  horarios->CargaFichero(*lector, nombresHorarios);
  semanales->Vacia();
  diarios->Vacia();
}

void Gestor::EscribeBDL(std::ostream& s) {
  // The rule starts with its own line break, so the pieces around it end without one.
  const std::string regla = "\n$ " + std::string(59, '-');
  s << "\n$" << regla << "\n$      Datos de Base de Datos de Capacidades Adicionales" << regla << "\n$\n";
  capacidades = bdCapacidadAdicional::DameListaConNombre(nombre, tipoBase);
  capacidades->EscribeBDL(s);
  horarios = Horarios();
  if (horarios) horarios->EscribeBDLLibreria(s, false);
  const std::string cierre = "$ " + std::string(66, '-');
  s << cierre << '\n' << "$ Final de la base de datos " << '\n' << cierre << '\n';
}

std::int64_t Gestor::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  return bdCapacidadAdicional::DameListaConNombre(nombre, tipoBase)->GuardaSQL(bd, idPadre);
}

void Gestor::VaciaListas() {
  bdCapacidadAdicional::DameListaConNombre(nombre, tipoBase)->Vacia();
  horarios = Horarios();
  if (horarios) horarios->Vacia();
}
