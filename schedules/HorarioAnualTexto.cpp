// The annual schedule as description text: its daily profiles, one weekly schedule
// per week pattern and its own SCHEDULE-PD block, in the project, peak-load and
// export forms. Line ends are "\n"; the file writer turns them into CRLF.
#include <ostream>

#include "core/NumeroC.h"
#include "core/Version.h"
#include "schedules/HorarioAnual.h"
#include "schedules/PalabrasHorario.h"

namespace {

using Patron = std::array<int, 7>;

// An equal week returns the index it already has, a new one is appended. Nothing is removed or
// reordered, so an earlier index stays valid as a period reference and as the number in the weekly
// name.
int buscaOAnade(std::vector<Patron>& patrones, const Patron& semana) {
  for (size_t j = 0; j < patrones.size(); ++j)
    if (patrones[j] == semana) return static_cast<int>(j);
  patrones.push_back(semana);
  return static_cast<int>(patrones.size()) - 1;
}

// The week of the day map from day inicio; it opens a period when its pattern is not
// the one of the week before (anterior, -1 before the first).
void anadeSemana(HorarioAnual::Periodos& r, const std::array<std::int32_t, HorarioAnual::kDias>& diaAnual,
                 int inicio, int& anterior, int& periodos) {
  Patron semana;
  for (int d = 0; d < 7; ++d) semana[d] = diaAnual[static_cast<size_t>(inicio + d)];
  const int j = buscaOAnade(r.patrones, semana);
  // Weeks with patterns A, A, B, A give two patterns but three periods, 0, 1, 0: a pattern that
  // comes back opens a new period and reuses its index.
  if (j != anterior) {
    r.patronDePeriodo.push_back(j);
    ++periodos;
  }
  anterior = j;
}

// First days (day index) of the peak-load form's twelve sample weeks, and the end
// dates of 24 consecutive weeks from 1 January.
constexpr int kInicioMuestra[12] = {1, 36, 64, 92, 120, 154, 182, 217, 245, 273, 308, 336};
// Read in parallel with the day table below: entry m is day 7 * (m + 1) of a 365-day year, so
// entry 4 is day 35, 4 February, and entry 23 is day 168, 17 June.
constexpr int kMesMuestra[24] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6};
constexpr int kDiaMuestra[24] = {7, 14, 21, 28, 4, 11, 18, 25, 4, 11, 18, 25,
                                 1, 8, 15, 22, 29, 6, 13, 20, 27, 3, 10, 17};

// The group word a daily profile is written with; the space ventilation group only where
// the form keeps it.
std::string palabraGrupoDe(const std::string& grupo, bool fraccion, bool temperatura, bool ventilacionEspacio) {
  // Outside fractions the group follows from the kind alone and the stored group is ignored.
  if (!fraccion) return temperatura ? PalabrasHorario::kTemperaturas : PalabrasHorario::kEquipos;
  if (grupo == PalabrasHorario::kVentilacion) return PalabrasHorario::kVentilacion;
  if (grupo == PalabrasHorario::kVentilacionEspacio && ventilacionEspacio) return PalabrasHorario::kVentilacionEspacio;
  return PalabrasHorario::kInternas;
}

// "KEY = ( a, b, ...)" of the first n values.
template <typename T>
void escribeLista(std::ostream& salida, const char* clave, const std::vector<T>& v, size_t n) {
  salida << clave;
  // n may be smaller than the vector: entries past the last period are still 0 and must not reach
  // the text.
  for (size_t p = 0; p < n; ++p) salida << (p ? ", " : "") << v[p];
  salida << ")\n";
}

}  // namespace

// Besides returning patterns and periods, this overwrites meses, dias, numMeses and numDias; the
// result and those members belong together until the next derivation.
HorarioAnual::Periodos HorarioAnual::DerivaPeriodos() {
  Periodos r;
  // 53 entries cover the worst case, a new period in each of the 52 weeks plus one for day 365.
  meses.assign(53, 0);
  dias.assign(53, 0);
  int anterior = -1;
  int periodos = 0;
  for (int w = 0; w < 52; ++w) {
    anadeSemana(r, diaAnual, 7 * w, anterior, periodos);
    // Rewritten each week while a period lasts, so it ends up with the period's last day; week 0
    // gives day 7. The first week differs from anterior = -1 and opens a period, so the index is
    // never -1.
    DiaMes(7 * w + 7, dias[periodos - 1], meses[periodos - 1]);
  }
  // The 365th day falls on weekday 0.
  const int ultimo = diaAnual[kDias - 1];
  int j365 = -1;
  if (r.patrones.back()[0] == ultimo) {
    j365 = static_cast<int>(r.patrones.size()) - 1;
  } else {
    for (size_t j = 0; j < r.patrones.size() && j365 < 0; ++j)
      if (r.patrones[j][0] == ultimo) j365 = static_cast<int>(j);
  }
  // No week starts with this profile, so a week made of it alone is added.
  if (j365 < 0) {
    Patron todo;
    todo.fill(ultimo);
    r.patrones.push_back(todo);
    j365 = static_cast<int>(r.patrones.size()) - 1;
  }
  // When the pattern is that of week 52, its period is stretched from 30 to 31 December; otherwise
  // day 365 becomes a period of its own and the one before it keeps 30 December.
  if (j365 != anterior) {
    r.patronDePeriodo.push_back(j365);
    ++periodos;
  }
  meses[periodos - 1] = 12;
  dias[periodos - 1] = 31;
  numMeses = numDias = periodos;
  return r;
}

HorarioAnual::Periodos HorarioAnual::DerivaPeriodosPunta() {
  Periodos r;
  meses.assign(24, 0);
  dias.assign(24, 0);
  int anterior = -1;
  int periodos = 0;
  for (int m = 0; m < 24; ++m) {
    // The twelve sample weeks are run through twice while the end dates advance over 24 weeks. If
    // the samples are all alike, a single period ending 17 June remains.
    anadeSemana(r, diaAnual, kInicioMuestra[m % 12], anterior, periodos);
    meses[periodos - 1] = kMesMuestra[m];
    dias[periodos - 1] = kDiaMuestra[m];
  }
  numMeses = numDias = periodos;
  return r;
}

void HorarioAnual::EscribeBDLLibreria(std::ostream& salida, int posicion, unsigned char tipoLista) {
  // This skip applies to the project form alone; the other two entry points also write an unused
  // schedule.
  if (Version::DameInstancia()->DameVersion() == Version::Hovnar && !utilizado) return;
  EscribeTexto(salida, posicion, tipoLista, Forma::Proyecto);
}

void HorarioAnual::EscribeBDLIndice(std::ostream& salida, int posicion) {
  EscribeTexto(salida, posicion, 0, Forma::Punta);
}

void HorarioAnual::EscribeBDL(std::ostream& salida, int posicion) {
  EscribeTexto(salida, posicion, 0, Forma::Exportacion);
}

// The periods come first because the weekly blocks and the MONTH and DAY lists depend on them.
// Writing therefore changes the object: after the peak-load form, meses and dias hold its dates
// until another derivation.
void HorarioAnual::EscribeTexto(std::ostream& salida, int posicion, unsigned char tipoLista, Forma forma) {
  const Periodos periodos = forma == Forma::Punta ? DerivaPeriodosPunta() : DerivaPeriodos();
  const bool proyecto = forma == Forma::Proyecto;
  const std::string i = std::to_string(posicion);
  const std::string etiqueta = proyecto ? Etiqueta(tipoLista) + "_" : "";
  auto nombreDiario = [&](int k) {
    const std::string slot = k >= 0 && static_cast<size_t>(k) < diarios.size() ? diarios[k] : " ";
    return "HA" + i + "_" + etiqueta + slot;
  };
  auto nombreSemanal = [&](int j) {
    return "HA" + i + "_HS" + std::to_string(j) + (proyecto ? "_" + etiqueta : "");
  };
  auto entreComillas = [&](const std::string& t) { return proyecto ? "\"" + t + "\"" : t; };

  const std::string palabra = PalabrasHorario::PalabraDescripcion(tipo);
  const bool fraccion = PalabrasHorario::EsFraccion(tipo);
  const bool temperatura = PalabrasHorario::EsTemperatura(tipo);
  const bool porCaudal = proyecto && grupo == PalabrasHorario::kVentilacionEspacio;
  auto valor = [&](int k, int h) {
    const double v = valores[k][h];
    // Percent becomes a fraction: 50 is written as 0.50, or as 100.00 with a caudal of 200 when
    // the project form writes the space ventilation group.
    if (fraccion) return numeroc::formato("%.2f", v * 0.01 * (porCaudal ? static_cast<double>(caudal) : 1.0));
    if (temperatura) return numeroc::formato("%.1f", v);
    return numeroc::formato("%.0f", v);
  };

  // Daily profiles of the slots in use.
  std::string palabraGrupo;
  for (int k = 0; k < kSlots; ++k) {
    if (!SlotUsado(k)) continue;
    // The word is the same for each slot and the SCHEDULE-PD block reuses it; with no slot in use
    // it stays empty.
    palabraGrupo = palabraGrupoDe(grupo, fraccion, temperatura, forma != Forma::Punta);
    salida << '"' << nombreDiario(k) << "\" = DAY-SCHEDULE-PD\n";
    salida << "    TYPE  = " << entreComillas(palabra) << "\n";
    if (forma != Forma::Exportacion) {
      int primero = k;
      // Slots that share a profile name write the index of the first of them: if slots 0 and 2
      // match, both write indiceDiario[0].
      for (int j = 0; j < k; ++j)
        if (diarios[j] == diarios[k]) {
          primero = j;
          break;
        }
      salida << "    GROUP = " << entreComillas(palabraGrupo) << "\n";
      salida << "    INDEX = " << indiceDiario[primero] << "\n";
    }
    salida << "    VALUES  = ( ";
    for (int h = 0; h < kHoras; ++h) {
      if (h > 0) {
        if (forma == Forma::Exportacion && (h == 6 || h == 12 || h == 18)) salida << "\n";
        salida << ", ";
      }
      salida << valor(k, h);
    }
    salida << ")\n";
    salida << "    ..\n";
  }

  // One weekly schedule per week pattern.
  const std::string margenDias(22, ' ');
  for (size_t j = 0; j < periodos.patrones.size(); ++j) {
    const Patron& patron = periodos.patrones[j];
    salida << "  \"" << nombreSemanal(static_cast<int>(j)) << "\" = WEEK-SCHEDULE-PD\n";
    salida << "    TYPE  = " << palabra << "\n";
    salida << "    DAY-SCHEDULES = ( \"" << nombreDiario(patron[0]) << '"';
    for (int d = 1; d < 7; ++d) salida << ",\n" << margenDias << '"' << nombreDiario(patron[d]) << '"';
    salida << ")\n";
    salida << "    ..\n";
  }

  // The schedule itself.
  salida << '"' << nombre << "\" = SCHEDULE-PD\n";
  if (proyecto) {
    salida << "    TYPE   = \"" << palabra << "\"\n";
    salida << "    GROUP  = \"" << palabraGrupo << "\"\n";
    if (palabraGrupo == PalabrasHorario::kVentilacionEspacio)
      salida << "    CAUDAL = " << numeroc::formato("%4.2g", static_cast<double>(caudal)) << "\n";
  } else {
    salida << "    TYPE  = " << palabra << "\n";
    if (forma == Forma::Punta) salida << "    GROUP = " << palabraGrupo << "\n";
  }
  const size_t n = periodos.patronDePeriodo.size();
  escribeLista(salida, "    MONTH = ( ", meses, n);
  escribeLista(salida, "    DAY   = ( ", dias, n);
  const std::string margenSemanas(23, ' ');
  salida << "    WEEK-SCHEDULES = ( ";
  for (size_t p = 0; p < n; ++p) {
    if (p) salida << ",\n" << margenSemanas;
    // A pattern used by several periods is named once for each: periods 0, 1, 0 list HS0, HS1,
    // HS0.
    salida << '"' << nombreSemanal(periodos.patronDePeriodo[p]) << '"';
  }
  salida << ")\n";
  salida << "    ..\n";
}
