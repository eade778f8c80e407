// The annual schedule: properties, the SCHEDULE-PD reader and the library record.
// The text writers are in HorarioAnualTexto.cpp.
#include "schedules/HorarioAnual.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <limits>
#include <ostream>

#include "core/ConfiguracionRegional.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "platform/Mensajes.h"
#include "schedules/HorarioDiario.h"
#include "schedules/HorarioSemanal.h"
#include "schedules/PalabrasHorario.h"
#include "schedules/RegistroHorarios.h"
#include "schedules/bdHorariosAnuales.h"
#include "schedules/bdHorariosDiarios.h"
#include "schedules/bdHorariosSemanales.h"

namespace {

// Day number before the first day of each month, and two stops past the year.
constexpr int kInicioMes[14] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 366, 370};

bool libre(const std::string& nombre) { return nombre.empty() || nombre == " "; }

void anota(const std::string& texto) { FicheroLog::DameInstancia()->AnadeError(HorarioAnual::kTipo, texto); }

// Null when there is no list or when the object found is not a weekly schedule, so callers have
// one pointer to test.
HorarioSemanal* semanalDe(bdHorariosSemanales* lista, const std::string& nombre) {
  return lista ? dynamic_cast<HorarioSemanal*>(lista->BuscaPorNombre(nombre)) : nullptr;
}

}  // namespace

// A new schedule is complete as it stands: one period ending on 31 December, slot 0 named, the
// other slots free and a day map of zeros, which puts the whole year on slot 0.
HorarioAnual::HorarioAnual(std::string nombreHorario)
    : ObjetoBase(std::move(nombreHorario)), tipo(PalabrasHorario::kFraccion), meses{12}, dias{31} {
  ObjetoBase::tipo = kTipo;
  grupo = PalabrasHorario::kInternas;
  utilizado = false;
  diarios.assign(kSlots, " ");
  diarios[0] = "Diario";
  for (int k = 0; k < kFilas; ++k) indiceDiario[k] = k;
  // Built from nombre because the parameter has already been moved from. "Oficina" gives "Ofic_7":
  // the first four characters and the length.
  codigo = nombre.substr(0, 4) + "_" + std::to_string(nombre.size());
}

bool HorarioAnual::SlotUsado(int k) const {
  // The size test is needed besides the range test, since diarios is a public vector that can be
  // shorter than kSlots.
  return k >= 0 && k < kSlots && static_cast<size_t>(k) < diarios.size() && !libre(diarios[k]);
}

// ---- Properties.

void HorarioAnual::DamePropiedad(const std::string& propiedad, std::string& valor) {
  // A name outside these three shows a message and leaves valor as it was; the bool overload
  // ignores unknown names silently.
  if (propiedad == "Tipo")
    valor = tipo;
  else if (propiedad == "Grupo")
    valor = grupo;
  else if (propiedad == "Caudal")
    valor = ConfiguracionRegional::RealATextoFijo(caudal, 2);
  else
    mensajes::muestra("Atributo erroneo pedido a horario anual", "Error");
}

void HorarioAnual::DamePropiedad(const std::string& propiedad, bool& valor) {
  if (propiedad == "Utilizado") valor = utilizado;
}

void HorarioAnual::DameColor(const std::string& propiedad, int& estadoValor) {
  if (propiedad == "Caudal") estadoValor = estadoCaudal;
}

void HorarioAnual::DameLista(const std::string& propiedad, ListaCadenas& lista) {
  lista.clear();
  if (propiedad == "Semanales") {
    lista.insert(lista.end(), diarios.begin(), diarios.end());
  } else if (propiedad == "Dia") {
    // Bounded by the count and by the vector, since they are separate public fields and may
    // disagree.
    for (int p = 0; p < numDias && static_cast<size_t>(p) < dias.size(); ++p)
      lista.push_back(ConfiguracionRegional::RealATextoFijo(dias[p], 2));
  } else if (propiedad == "Mes") {
    for (int p = 0; p < numMeses && static_cast<size_t>(p) < meses.size(); ++p)
      lista.push_back(ConfiguracionRegional::RealATextoFijo(meses[p], 2));
  }
}

void HorarioAnual::PonPropiedad(const std::string& propiedad, const std::string& valor) {
  if (propiedad == "Tipo")
    AsignaCadena(tipo, estadoTipo, valor, PalabrasHorario::kFraction);
  else if (propiedad == "Grupo")
    AsignaCadena(grupo, estadoGrupo, valor, PalabrasHorario::kInternas);
  else if (propiedad == "Nombre")
    nombre = valor;
  else if (propiedad == "Caudal")
    AsignaReal(caudal, estadoCaudal, valor, 0.0f, 100.0f, 1.0f);
}

void HorarioAnual::PonPropiedad(const std::string& propiedad, float valor) {
  if (propiedad != "HR") return;
  // Slot 0 is the full rate; slot 1 keeps 4 air changes over the night hours.
  const double renovaciones = valor == 0.0f ? 0.01 : static_cast<double>(valor);
  for (int h = 0; h < kHoras; ++h) {
    valores[0][h] = 100.0f;
    // A rate of 8 gives 4 / 8 * 100 = 50 for hours 0 to 7 and 100 for the rest. Zero was replaced
    // by 0.01 above to keep the division finite.
    valores[1][h] = h < 8 ? static_cast<float>(4.0 / renovaciones * 100.0) : 100.0f;
  }
}

void HorarioAnual::PonPropiedad(const std::string& propiedad, bool valor) {
  if (propiedad == "Utilizado") utilizado = valor;
}

void HorarioAnual::PonLista(const std::string& propiedad, const ListaCadenas& lista) {
  if (propiedad == "Semanales") {
    diarios = lista;
    // Short lists are padded with free slots because the loops over kSlots index diarios directly;
    // longer lists keep their extra names.
    if (diarios.size() < static_cast<size_t>(kSlots)) diarios.resize(kSlots, " ");
  } else if (propiedad == "Dia" || propiedad == "Mes") {
    const bool esDia = propiedad == "Dia";
    std::vector<std::int32_t> nuevos;
    // All entries write the same state word. An empty list leaves it alone but still empties the
    // vector and sets the count to 0.
    int& estado = esDia ? estadoDias : estadoMeses;
    for (const std::string& texto : lista) {
      int v = 0;
      AsignaEntero(v, estado, texto, 0, 100, 3);
      nuevos.push_back(v);
    }
    (esDia ? dias : meses) = nuevos;
    (esDia ? numDias : numMeses) = static_cast<std::int32_t>(nuevos.size());
  }
}

void HorarioAnual::Copia(ObjetoBase* origen) {
  auto* otro = dynamic_cast<HorarioAnual*>(origen);
  // Copying onto itself must stop here, because diarios is cleared before it is refilled from the
  // source. The name, the periods and caudal are not copied.
  if (!otro || otro == this) return;
  diaAnual = otro->diaAnual;
  indiceDiario = otro->indiceDiario;
  diarios.clear();
  diarios.insert(diarios.end(), otro->diarios.begin(), otro->diarios.end());
  valores = otro->valores;
  std::string texto;
  otro->DamePropiedad("Tipo", texto);
  tipo = texto;
  otro->DamePropiedad("Grupo", texto);
  grupo = texto;
}

// ---- Calendar.

int HorarioAnual::DiaDelAnio(int diaMes, int mes) {
  // The clamp keeps the table index between 0 and 11. The result counts from 1: 15 March gives 15
  // + 59 = 74.
  mes = std::clamp(mes, 1, 12);
  // The day comes from the file as written: far out of range it must not overflow.
  const long long dia = static_cast<long long>(diaMes) + kInicioMes[mes - 1];
  return static_cast<int>(std::clamp<long long>(dia, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void HorarioAnual::DiaMes(int dia, int& diaMes, int& mes) {
  // The clamp guarantees that one interval below matches, so both outputs are set. Day 74 lies
  // between 59 and 90, which gives month 3 and day 74 - 59 = 15.
  dia = std::clamp(dia, 1, kInicioMes[13]);
  for (int m = 1; m <= 13; ++m) {
    if (kInicioMes[m - 1] < dia && dia <= kInicioMes[m]) {
      mes = m;
      diaMes = dia - kInicioMes[m - 1];
      return;
    }
  }
}

std::string HorarioAnual::Etiqueta(unsigned char tipoLista) {
  // QuitaPrefijo carries the same four tags in its own table; a new tag has to go into both.
  switch (tipoLista) {
    case 3: return "PP";
    case 5: return "CC";
    case 7: return "VV";
    default: return "SS";
  }
}

// ---- SCHEDULE-PD block.

void HorarioAnual::LeeBDLAmpliado(LeerBDL& lector) {
  // Outside an annual list the kind falls back to 0.
  auto* lista = dynamic_cast<bdHorariosAnuales*>(padre);
  LeeBDLAmpliado(lector, lista ? lista->tipoLista : 0);
}

// The writers name every daily schedule "HA<i>_<tag>_<name>" (project form) or
// "HA<i>_<name>"; only that exact prefix is taken off, so a name of the user's own
// with "HA" or "_" in it comes back whole.
std::string HorarioAnual::QuitaPrefijo(const std::string& n) const {
  if (n.size() < 4 || n.compare(0, 2, "HA") != 0) return n;
  // At least one digit and then an underscore must follow "HA": "HA12_Noche" becomes "Noche",
  // while "HALL_1" is returned unchanged because no digit follows.
  size_t j = 2;
  while (j < n.size() && std::isdigit(static_cast<unsigned char>(n[j]))) ++j;
  if (j == 2 || j >= n.size() || n[j] != '_') return n;
  std::string resto = n.substr(j + 1);
  static const char* const kEtiquetas[] = {"PP", "CC", "VV", "SS"};
  // A tag counts only with its own underscore, so the rest "CC_Noche" loses three characters and
  // "Noche" loses none.
  if (resto.size() >= 3 && resto[2] == '_')
    for (const char* e : kEtiquetas)
      if (resto.compare(0, 2, e) == 0) return resto.substr(3);
  return resto;
}

// Order matters here. The group and caudal are read before the profiles are loaded, CargaDiarios
// fills marcado before MapaDeDias uses it, and the periods must exist before the days are mapped.
void HorarioAnual::LeeBDLAmpliado(LeerBDL& lector, unsigned char tipoLista) {
  if (diarios.size() < static_cast<size_t>(kSlots)) diarios.resize(kSlots, " ");
  meses.clear();
  dias.clear();
  LeeCadena(&lector, "TYPE ", tipo, estadoTipo);
  LeeCadena(&lector, "GROUP ", grupo, estadoGrupo);
  LeeReal(&lector, "CAUDAL ", caudal, estadoCaudal);
  ListaCadenas semanales;
  LeeListaCadenas(&lector, "WEEK-SCHEDULES", semanales, estadoSemanas);

  const size_t n = semanales.size();
  if (n == 0) {
    // No weekly schedule: nothing to map, one period over the whole year.
    meses = {12};
    dias = {31};
    numMeses = numDias = 1;
    // Every day goes to slot 0; the slots keep the names and values they had.
    diaAnual.fill(0);
    return;
  }

  // Periods. Ends that the lists do not give stay at 31 December.
  LeePeriodos(lector, n);

  // Daily slots, from the weekly and daily lists of the same kind; then the day map.
  std::array<bool, kFilas> marcado{};
  CargaDiarios(semanales, tipoLista, marcado);
  MapaDeDias(semanales, tipoLista, marcado);

  // Done last, because the steps above compare slot names with the names in the weekly and daily
  // lists, prefix included.
  for (int k = 0; k < kSlots; ++k)
    if (!libre(diarios[k])) diarios[k] = QuitaPrefijo(diarios[k]);
}

// The end month and day of each of the n periods.
void HorarioAnual::LeePeriodos(LeerBDL& lector, size_t n) {
  meses.assign(n, 12);
  dias.assign(n, 31);
  numMeses = numDias = static_cast<std::int32_t>(n);
  std::vector<int> leidos;
  if (lector.LeeHorarioEnteros("MONTH", leidos) > 0) {
    // Surplus values are ignored and missing ones keep the default: three periods with months 3
    // and 8 end in months 3, 8 and 12.
    for (size_t p = 0; p < n && p < leidos.size(); ++p) meses[p] = leidos[p];
    estadoMeses = estadovalor::kLeido;
  }
  leidos.clear();
  if (lector.LeeHorarioEnteros("DAY ", leidos) > 0) {
    for (size_t p = 0; p < n && p < leidos.size(); ++p) dias[p] = leidos[p];
    estadoDias = estadovalor::kLeido;
  } else {
    // Without days, the first period is made to end on day 365. MapaDeDias compares that with
    // indices up to 363, so it never moves on and the first 364 days follow the first weekly
    // schedule, whatever months were read.
    meses[0] = 12;
    dias[0] = 31;
  }
}

// Names already filled by this read; the slots' older names do not count.
int HorarioAnual::SlotLeido(const std::array<bool, kFilas>& marcado, const std::string& nd) const {
  // Returns -1 when the name has no slot yet, so callers test for k >= 0.
  for (int k = 0; k < kSlots; ++k)
    if (marcado[k] && diarios[k] == nd) return k;
  return -1;
}

// Each daily profile the weekly schedules name takes a slot: its INDEX when free, else
// the first free one; marcado marks the slots filled.
void HorarioAnual::CargaDiarios(const ListaCadenas& semanales, unsigned char tipoLista,
                                std::array<bool, kFilas>& marcado) {
  bdHorariosSemanales* listaSemanal = bdHorariosSemanales::DameInstancia(tipoLista);
  bdHorariosDiarios* listaDiaria = bdHorariosDiarios::DameInstancia(tipoLista);
  const bool porCaudal = grupo == PalabrasHorario::kVentilacionEspacio;
  for (const std::string& ns : semanales) {
    HorarioSemanal* hs = semanalDe(listaSemanal, ns);
    if (!hs) break;
    ListaCadenas nombresDia;
    hs->DameLista("Diarios", nombresDia);
    for (const std::string& nd : nombresDia) {
      // Several weekdays and weeks usually name the same profile; the first mention takes the slot
      // and later ones reuse it.
      if (SlotLeido(marcado, nd) >= 0) continue;
      auto* hd = listaDiaria ? dynamic_cast<HorarioDiario*>(listaDiaria->BuscaPorNombre(nd)) : nullptr;
      if (!hd) continue;
      int k = -1;
      if (hd->estadoIndice != estadovalor::kPorDefecto) {
        // An INDEX counts only when it was given, lies in 0-9 and is still unmarked. If two
        // profiles ask for 2, the second falls through without a log entry to the search below;
        // only an INDEX out of range is logged.
        if (hd->indice >= 0 && hd->indice < kSlots && !marcado[hd->indice])
          k = hd->indice;
        else if (hd->indice < 0 || hd->indice >= kSlots)
          anota(nombre + ": INDEX " + std::to_string(hd->indice) + " de " + nd + " fuera de 0-9.");
      }
      // Does nothing when the INDEX was accepted; otherwise it stops at the lowest unmarked slot.
      // A slot that only holds a name from before this read counts as unmarked and is overwritten.
      for (int libreK = 0; k < 0 && libreK < kSlots; ++libreK)
        if (!marcado[libreK]) k = libreK;
      if (k < 0) {
        anota(nombre + ": m\xE1s de 10 horarios diarios, " + nd + " no se ha podido cargar.");
        continue;
      }
      marcado[k] = true;
      diarios[k] = nd;
      indiceDiario[k] = k;
      for (int h = 0; h < kHoras; ++h) {
        float v = hd->valores[h];
        // Values of this group are stored relative to caudal: 50 with a caudal of 2 is kept as 25.
        // A zero caudal stores 0 instead of dividing.
        if (porCaudal) v = caudal == 0.0f ? 0.0f : v / caudal;
        valores[k][h] = v;
      }
    }
  }
}

// Day map. A day whose profile is not among the slots takes slot 0; the last period runs
// to 31 December whatever its end date says.
void HorarioAnual::MapaDeDias(const ListaCadenas& semanales, unsigned char tipoLista,
                              const std::array<bool, kFilas>& marcado) {
  bdHorariosSemanales* listaSemanal = bdHorariosSemanales::DameInstancia(tipoLista);
  const size_t n = semanales.size();
  // Gives the slot for weekday d of one weekly schedule; a missing schedule or a day beyond its
  // list gives 0.
  auto slotDe = [&](const std::string& ns, int d) {
    HorarioSemanal* hs = semanalDe(listaSemanal, ns);
    if (!hs || static_cast<size_t>(d) >= hs->diarios.size()) return 0;
    const std::string& nd = hs->diarios[d];
    int k = SlotLeido(marcado, nd);
    if (k >= 0) return k;
    // Slots that this read did not fill still carry earlier names, and a match there is accepted
    // before falling back to 0.
    for (int j = 0; j < kSlots; ++j)
      if (diarios[j] == nd) return j;
    return 0;
  };
  size_t p = 0;
  for (int w = 0; w < 52; ++w) {
    for (int d = 0; d < 7; ++d) {
      const int i = 7 * w + d;
      // The index counts from 0 and DiaDelAnio from 1, so reaching the end value means the day
      // after it: an end on 15 March is 74, and index 74 is 16 March. At most one period is passed
      // per day, so a period whose end is already behind when it starts still gets one day.
      if (p + 1 < n && i >= DiaDelAnio(dias[p], meses[p])) ++p;
      diaAnual[i] = slotDe(semanales[p], d);
    }
  }
  // The 52 weeks cover 364 days. The last index, 364, is a multiple of 7 and so takes weekday 0.
  // The caller guarantees n >= 1.
  diaAnual[kDias - 1] = slotDe(semanales[n - 1], 0);
}

// ---- Library record.

void HorarioAnual::EscribeFichero(std::ostream& salida) {
  // Field order is the contract with LeeFichero: name, type, number of used slots, the slots, then
  // the 365 entries of the day map.
  salida << RegistroHorarios::Protege(nombre) << ' ' << RegistroHorarios::Protege(tipo, PalabrasHorario::kOnOff)
         << ' ';
  int usados = 0;
  for (int k = 0; k < kSlots; ++k)
    if (SlotUsado(k)) ++usados;
  salida << usados << ' ';
  for (int k = 0; k < kSlots; ++k) {
    if (!SlotUsado(k)) continue;
    // Free slots are skipped, so each one carries its number: with slots 0 and 3 in use, the count
    // is 2 and the numbers are 0 and 3.
    salida << k << ' ' << RegistroHorarios::Protege(diarios[k]) << ' ';
    for (int h = 0; h < kHoras; ++h) salida << numeroc::formato("%f ", static_cast<double>(valores[k][h]));
  }
  for (int d = 0; d < kDias; ++d) salida << diaAnual[d] << ' ';
  salida << "\n";
}

void HorarioAnual::LeeFichero(std::istream& entrada) {
  std::string nombreLeido, tipoLeido;
  int usados = 0;
  if (!RegistroHorarios::LeeToken(entrada, nombreLeido) || !RegistroHorarios::LeeToken(entrada, tipoLeido) ||
      !RegistroHorarios::LeeEntero(entrada, usados))
    return;
  // Checked before the loop, so that a bad count never decides how much is read.
  if (usados < 0 || usados > kSlots) {
    entrada.setstate(std::ios::failbit);
    return;
  }
  // Everything is read before the schedule changes, so a bad record leaves it whole.
  struct Slot {
    int k;
    std::string nombre;
    std::array<float, kHoras> valores;
  };
  std::vector<Slot> slots;
  for (int s = 0; s < usados; ++s) {
    Slot slot{};
    std::string token;
    if (!RegistroHorarios::LeeEntero(entrada, slot.k) || !RegistroHorarios::LeeToken(entrada, token)) return;
    // The number later indexes diarios and valores, so a value out of range rejects the whole
    // record.
    if (slot.k < 0 || slot.k >= kSlots) {
      entrada.setstate(std::ios::failbit);
      return;
    }
    slot.nombre = RegistroHorarios::Restaura(token);
    for (float& v : slot.valores)
      if (!RegistroHorarios::LeeReal(entrada, v)) return;
    slots.push_back(std::move(slot));
  }
  std::array<std::int32_t, kDias> mapa{};
  for (std::int32_t& d : mapa) {
    int v = 0;
    if (!RegistroHorarios::LeeEntero(entrada, v)) return;
    // Unlike a bad slot number, a bad map entry does not reject the record: it becomes slot 0,
    // which keeps each entry a valid index.
    d = v >= 0 && v < kSlots ? v : 0;
  }
  nombre = RegistroHorarios::Restaura(nombreLeido);
  tipo = RegistroHorarios::Restaura(tipoLeido);
  if (diarios.size() < static_cast<size_t>(kSlots)) diarios.resize(kSlots, " ");
  for (const Slot& s : slots) {
    diarios[s.k] = s.nombre;
    indiceDiario[s.k] = s.k;
    valores[s.k] = s.valores;
  }
  diaAnual = mapa;
}
