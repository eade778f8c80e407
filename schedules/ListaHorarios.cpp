/*
 * Manages the per-kind registry slots of the schedule lists and loads and saves their library
 * files. Saving writes a count and then lets each schedule write its own record; loading creates
 * an empty schedule per record and lets it read itself, so both depend on the schedules'
 * EscribeFichero and LeeFichero matching. The stream's fail state is how a schedule reports a bad
 * record back to the load loop.
 */
#include "schedules/ListaHorarios.h"

#include <sstream>

#include "core/Directorios.h"
#include "core/Texto1252.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "schedules/FabricaHorarios.h"
#include "schedules/RegistroHorarios.h"

ListaHorarios::ListaHorarios(std::string nombreLista, unsigned char tipo, Registro& registro)
    : Contenedor(std::move(nombreLista)), tipoLista(tipo), registro_(registro) {}

ListaHorarios::~ListaHorarios() {
  // The slot is cleared only if it points here, so destroying another instance does not unregister
  // the current one.
  if (tipoLista < registro_.size() && registro_[tipoLista] == this) registro_[tipoLista] = nullptr;
}

void ListaHorarios::LiberaInstancia() {
  ListaHorarios* r = tipoLista < registro_.size() ? registro_[tipoLista] : nullptr;
  // The slot is emptied before the delete. As r may be this object, no member may be touched after
  // it.
  if (tipoLista < registro_.size()) registro_[tipoLista] = nullptr;
  delete r;
}

void ListaHorarios::Vacia() { EliminaHijosListados(); }

void ListaHorarios::DamePropiedad(const std::string& propiedad, std::string& valor) {
  if (propiedad == "Nombre") valor = nombre;
}

ListaCadenas ListaHorarios::NombresDelTipo(const ListaCadenas& nombres, const std::string& tipo) {
  ListaCadenas r;
  for (const std::string& n : nombres) {
    ObjetoBase* h = BuscaPorNombre(n);
    // Names not in the list are skipped, and so is the list itself, which the search can return.
    if (!h || h == this) continue;
    std::string t;
    h->DamePropiedad("Tipo", t);
    if (t == tipo) r.push_back(n);
  }
  return r;
}

std::string ListaHorarios::RutaLibreria(const char* fichero) {
  const std::string ruta = directorios->DameRutaLibreria(fichero);
  const std::string existente = buscafichero::busca(ruta);
  return existente.empty() ? ruta : existente;
}

bool ListaHorarios::GuardaRegistros(const char* fichero) {
  directorios = Directorios::DameInstancia();
  std::ostringstream texto;
  texto << NumeroHijos() << "\n";
  for (int i = 0; i < NumeroHijos(); ++i) DameHijo(i)->EscribeFichero(texto);
  return RegistroHorarios::Guarda(RutaLibreria(fichero), fichero, texto.str());
}

bool ListaHorarios::CargaRegistros(const char* fichero, const std::function<std::string()>& creaHorario,
                                   ListaCadenas& nombres) {
  nombres.clear();
  directorios = Directorios::DameInstancia();
  std::string bytes;
  if (!ficheros::leeFichero(RutaLibreria(fichero), bytes)) return false;
  std::istringstream entrada(texto1252::normalizaFinesDeLinea(bytes));
  int cuenta = 0;
  // Without a count the load ends before Vacia, so the schedules already held survive.
  if (!RegistroHorarios::LeeEntero(entrada, cuenta)) return true;
  // Loaded again each time the load dialog fills its list: start from the file alone,
  // so the next save cannot repeat every record.
  Vacia();
  FabricaHorarios::Registra();
  for (int n = 0; n < cuenta; ++n) {
    ObjetoBase* horario = BuscaPorNombre(creaHorario());
    if (!horario || horario == this) break;
    horario->LeeFichero(entrada);
    bool repetido = false;
    // The new schedule is already in the list, so it must be left out of the comparison or it
    // would match itself. Of two equal names the first is kept.
    for (int i = 0; i < NumeroHijos() && !repetido; ++i)
      repetido = DameHijo(i) != horario && DameHijo(i)->nombre == horario->nombre;
    if (entrada.fail() || repetido) {
      // A record cut short is no schedule; a repeated name could never be found.
      QuitaHijo(horario);
      delete horario;
      // After a failed read the position in the file is unreliable, so loading stops with what it
      // has; after a repeated name the next record can still be read.
      if (entrada.fail()) break;
      continue;
    }
    nombres.push_back(horario->nombre);
    // Ends the load when the count promises more records than the file holds.
    if (RegistroHorarios::AlFinal(entrada)) break;
  }
  return true;
}
