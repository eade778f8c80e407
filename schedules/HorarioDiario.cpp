/*
 * Holds a 24-hour profile and moves it between the editors' property calls, description blocks,
 * library records and database rows. Fraction values are kept in percent in memory and in the
 * library record; reading a block multiplies by 100 and writing one divides by 100 again. The
 * list, block and record readers parse the hours into a local buffer before they touch valores, so
 * input that fails there leaves the old hours in place. Record writer and reader must agree on the
 * field order: name, type, state, 24 values.
 */
#include "schedules/HorarioDiario.h"

#include <istream>
#include <ostream>
#include <vector>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "schedules/PalabrasHorario.h"
#include "schedules/RegistroHorarios.h"

HorarioDiario::HorarioDiario(std::string nombreHorario)
    : ObjetoBase(std::move(nombreHorario)), tipo(PalabrasHorario::kFraccion) {
  // The qualifier is needed: plain tipo is this class's string, which hides the numeric kind code
  // of the base.
  ObjetoBase::tipo = kTipo;
}

void HorarioDiario::DamePropiedad(const std::string& propiedad, std::string& valor) {
  if (propiedad == "Tipo") valor = tipo;
}

void HorarioDiario::DamePropiedad(const std::string& propiedad, int& valor) {
  if (propiedad == "Indice") valor = indice;
}

void HorarioDiario::DameLista(const std::string& propiedad, ListaCadenas& lista) {
  // Cleared before the name is tested, so an unknown property gives an empty list and not the
  // caller's old entries.
  lista.clear();
  if (propiedad != "Valores") return;
  for (float v : valores) lista.push_back(ConfiguracionRegional::RealATexto(v, 15));
}

void HorarioDiario::PonPropiedad(const std::string& propiedad, const std::string& valor) {
  if (propiedad == "Tipo") AsignaCadena(tipo, estadoTipo, valor, "FRACCION");
}

void HorarioDiario::PonLista(const std::string& propiedad, const ListaCadenas& lista) {
  if (propiedad != "Valores") return;
  // Every entry is checked before any hour changes, so a bad list never half-loads.
  std::vector<float> leidos;
  for (size_t h = 0; h < lista.size() && h < valores.size(); ++h) {
    double v = 0;
    if (!ConfiguracionRegional::TextoAReal(lista[h], v)) {
      conErrores = true;
      return;
    }
    leidos.push_back(static_cast<float>(v));
  }
  // A short list changes just its own hours: three entries set hours 1 to 3 and the rest keep
  // their values. Entries past the 24th are ignored.
  for (size_t h = 0; h < leidos.size(); ++h) valores[h] = leidos[h];
}

void HorarioDiario::LeeBDL(LeerBDL& lector) {
  listaCapacidad.clear();
  LeeCadena(&lector, "TYPE ", tipo, estadoTipo);
  LeeEntero(&lector, "INDEX ", indice, estadoIndice);
  std::vector<double> leidos;
  // On failure the old hours stay, but the type and index read above have already been taken over.
  if (lector.LeeHorarioReales("VALUES ", kHoras, leidos) != 0) {
    estadoValores = estadovalor::kPorDefecto;
    return;
  }
  // A short list is extended with its last value: 0, 1 gives 0 for hour 1 and 1 for the other 23.
  // An empty list gives 24 zeros.
  leidos.resize(kHoras, leidos.empty() ? 0.0 : leidos.back());
  if (tipo == PalabrasHorario::kFraction) {
    // Descriptions carry fractions; the model holds percent. A value above 1000
    // stands for the hour before it (hour 1 has none: 0).
    for (int h = 0; h < kHoras; ++h) {
      // The hour before is already in percent when it is copied, so markers can follow each other:
      // 0.3, 1001, 1001, 0.5 becomes 30, 30, 30, 50.
      const float v = static_cast<float>(leidos[h]);
      valores[h] = v > 1000.0f ? (h > 0 ? valores[h - 1] : 0.0f) : v * 100.0f;
    }
  } else {
    for (int h = 0; h < kHoras; ++h) valores[h] = static_cast<float>(leidos[h]);
  }
  estadoValores = estadovalor::kLeido;
}

void HorarioDiario::EscribeBDL(std::ostream& salida) {
  // Fraction profiles are held in percent and written as fractions, so the block
  // means what it says whichever language the type word came in.
  const bool fraccion = PalabrasHorario::EsFraccion(tipo);
  const double escala = fraccion ? 0.01 : 1.0;
  salida << numeroc::formato("%s = DAY-SCHEDULE-PD\n", nombre.c_str());
  salida << numeroc::formato("    TYPE  = %s\n", PalabrasHorario::PalabraDescripcion(tipo).c_str());
  salida << numeroc::formato("    VALUES = ( %f", valores[0] * escala);
  for (int h = 1; h < kHoras; ++h) salida << numeroc::formato(", %f ", valores[h] * escala);
  salida << ")\n";
  salida << "    ..\n";
}

void HorarioDiario::EscribePD2(std::ostream& salida) { EscribeBDL(salida); }

void HorarioDiario::EscribeFichero(std::ostream& salida) {
  salida << RegistroHorarios::Protege(nombre) << ' '
         << RegistroHorarios::Protege(tipo, PalabrasHorario::kOnOff) << ' '
         << numeroc::formato("%f ", static_cast<double>(estado));
  for (float v : valores) salida << numeroc::formato("%f ", static_cast<double>(v));
  salida << "\n";
}

// Fields go into locals and are assigned together at the end, so a record that fails halfway
// leaves this object unchanged.
void HorarioDiario::LeeFichero(std::istream& entrada) {
  std::string nombreLeido, tipoLeido;
  float estadoLeido = 0;
  std::array<float, kHoras> leidos{};
  if (!RegistroHorarios::LeeToken(entrada, nombreLeido) || !RegistroHorarios::LeeToken(entrada, tipoLeido) ||
      !RegistroHorarios::LeeReal(entrada, estadoLeido))
    return;
  for (float& v : leidos)
    if (!RegistroHorarios::LeeReal(entrada, v)) return;
  // The state is a whole number; one that no integer holds makes the record unusable.
  if (!(estadoLeido >= -2147483648.0f && estadoLeido < 2147483648.0f)) {
    // The range test is written so that NaN fails it too. Setting failbit lets the caller treat
    // this record like one cut short.
    entrada.setstate(std::ios::failbit);
    return;
  }
  nombre = RegistroHorarios::Restaura(nombreLeido);
  tipo = RegistroHorarios::Restaura(tipoLeido);
  estado = static_cast<std::int32_t>(estadoLeido);
  valores = leidos;
}

std::int64_t HorarioDiario::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) { return EscribeSQL(bd, idPadre); }

std::int64_t HorarioDiario::EscribeSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  bd.ejecuta("INSERT INTO HorarioDiario (Indice, tipoD, nombre, idPadre) VALUES (?, ?, ?, ?)",
             {std::to_string(indice), tipo, nombre, std::to_string(idPadre)});
  // Taken before the capacity rows are inserted, because they refer to this row and their own
  // inserts would change the last id.
  const std::int64_t id = bd.ultimoId();
  for (const std::string& entrada : listaCapacidad) {
    SentenciaSQLite s = bd.prepara("INSERT INTO HorarioDiarioCapacidad (idPadre, lDiarios) VALUES (?, ?)");
    s.enlaza(1, id).enlaza(2, entrada);
    s.paso();
  }
  return id;
}
