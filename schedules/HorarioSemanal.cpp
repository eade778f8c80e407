/*
 * Keeps the daily-schedule names of a week and carries them between the editors' lists,
 * WEEK-SCHEDULE-PD blocks, text records and database rows. Reading a block completes or cuts the
 * names to seven, while the editor list and the record are taken at the length they have. The days
 * are told apart by position alone, so each path has to preserve the order of diarios.
 */
#include "schedules/HorarioSemanal.h"

#include <istream>
#include <limits>
#include <ostream>
#include <vector>

#include "core/BaseDatosSQLite.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Util.h"
#include "schedules/PalabrasHorario.h"
#include "schedules/RegistroHorarios.h"

namespace {
// A week list names at most ten daily schedules; only the first seven are used.
constexpr size_t kMaximoNombres = 10;
}  // namespace

HorarioSemanal::HorarioSemanal(std::string nombreHorario)
    : ObjetoBase(std::move(nombreHorario)), tipo(PalabrasHorario::kFraccion) {
  ObjetoBase::tipo = kTipo;
}

void HorarioSemanal::DamePropiedad(const std::string& propiedad, std::string& valor) {
  if (propiedad == "Tipo") valor = tipo;
}

void HorarioSemanal::DameLista(const std::string& propiedad, ListaCadenas& lista) {
  lista.clear();
  // The list was cleared first, so another property name returns it empty.
  if (propiedad == "Diarios") lista.insert(lista.end(), diarios.begin(), diarios.end());
}

void HorarioSemanal::PonPropiedad(const std::string& propiedad, const std::string& valor) {
  if (propiedad == "Tipo") AsignaCadena(tipo, estadoTipo, valor, "FRACCION");
}

void HorarioSemanal::PonLista(const std::string& propiedad, const ListaCadenas& lista) {
  // Replaces the whole week without checking or completing its length.
  if (propiedad == "Diarios") diarios = lista;
}

void HorarioSemanal::LeeBDL(LeerBDL& lector) {
  diarios.clear();
  // The block's word goes to tipoLeido and leaves tipo as it was. EscribeBDL writes tipo, and the
  // database row stores both.
  LeeCadena(&lector, "TYPE ", tipoLeido, estadoTipoLeido);
  std::vector<std::string> nombres;
  // The names were cleared above, so a failed read leaves an empty week, not the previous one.
  if (lector.LeeListaCadenas("DAY-SCHEDULES", nombres, kMaximoNombres) < 0) return;
  // Fewer than seven names: the last one serves the rest of the week.
  if (!nombres.empty())
    while (nombres.size() < kDiasSemana) nombres.push_back(nombres.back());
  // Names A, B have become A, B, B, B, B, B, B by now; of eight to ten names the extra ones are
  // dropped here. With no names the week stays empty.
  for (size_t d = 0; d < nombres.size() && d < kDiasSemana; ++d) {
    std::string n = nombres[d];
    Util::QuitaComillas(n);
    diarios.push_back(n);
  }
}

void HorarioSemanal::EscribeBDL(std::ostream& salida) {
  salida << numeroc::formato("%s = WEEK-SCHEDULE-PD\n", nombre.c_str());
  salida << numeroc::formato("    TYPE  = %s\n", PalabrasHorario::PalabraDescripcion(tipo).c_str());
  // An empty week has no first name to write, so the whole DAY-SCHEDULES entry is left out.
  if (!diarios.empty()) {
    salida << "    DAY-SCHEDULES = ( " << diarios[0];
    for (size_t d = 1; d < diarios.size(); ++d) salida << ", " << diarios[d] << ' ';
    salida << ")\n";
  }
  salida << "    ..\n";
}

void HorarioSemanal::EscribePD2(std::ostream& salida) { EscribeBDL(salida); }

void HorarioSemanal::EscribeFichero(std::ostream& salida) {
  // The number of names precedes them, because LeeFichero relies on it to know how many tokens to
  // take.
  salida << RegistroHorarios::Protege(nombre) << ' ' << RegistroHorarios::Protege(tipo, PalabrasHorario::kOnOff)
         << ' ' << diarios.size() << ' ';
  for (const std::string& d : diarios) salida << RegistroHorarios::Protege(d, " ") << ' ';
  salida << "\n";
}

void HorarioSemanal::LeeFichero(std::istream& entrada) {
  std::string nombreLeido, tipoRegistro;
  int n = 0;
  if (!RegistroHorarios::LeeToken(entrada, nombreLeido) || !RegistroHorarios::LeeToken(entrada, tipoRegistro) ||
      !RegistroHorarios::LeeEntero(entrada, n))
    return;
  // A negative count marks the record as bad; zero is accepted and gives a week without names.
  if (n < 0) {
    entrada.setstate(std::ios::failbit);
    return;
  }
  ListaCadenas leidos;
  for (int i = 0; i < n; ++i) {
    std::string d;
    if (!RegistroHorarios::LeeToken(entrada, d)) return;
    leidos.push_back(RegistroHorarios::Restaura(d));
  }
  nombre = RegistroHorarios::Restaura(nombreLeido);
  tipo = RegistroHorarios::Restaura(tipoRegistro);
  diarios = std::move(leidos);
  // Skips what is left of the line, so the next record starts on its own line.
  entrada.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

std::int64_t HorarioSemanal::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  return EscribeSQL(bd, idPadre);
}

std::int64_t HorarioSemanal::EscribeSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  bd.ejecuta("INSERT INTO HorarioSemanal (tipoS, tipoH, nombre, idPadre) VALUES (?, ?, ?, ?)",
             {tipo, tipoLeido, nombre, std::to_string(idPadre)});
  const std::int64_t id = bd.ultimoId();
  // The rows carry no day number, so insertion order is the one trace of the weekday.
  for (const std::string& d : diarios) {
    SentenciaSQLite s = bd.prepara("INSERT INTO HorarioSemanalCapacidad (idPadre, lDiarios) VALUES (?, ?)");
    s.enlaza(1, id).enlaza(2, d);
    s.paso();
  }
  return id;
}
