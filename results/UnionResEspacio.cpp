/*
 * Sums the design-day loads of a group's member spaces, finds the group's peaks and shows them in
 * the space results form. AnadeEspacio turns the stored names into pointers to spaces of the
 * results tree, and the calculations work on those pointers, so it has to run first and again
 * whenever the tree is rebuilt. CalculaPuntas and LeeResultadosHorarios search the variable and
 * the constant temperature blocks through Pasada; RellenaGrafico then displays either that peak of
 * the sum or, for other union types, the sum of the members' own peaks.
 */
#include "results/UnionResEspacio.h"

#include <functional>
#include <memory>
#include <iostream>
#include <ostream>

#include "core/ConfiguracionRegional.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "core/Util.h"
#include "results/BloqueCargas.h"
#include "results/FormularioResEspacio.h"
#include "results/MaxMin.h"
#include "results/ResEspacio.h"
#include "results/VentanaResEdificio.h"
#include "results/VentanaResultados.h"

namespace {

using Registro = ResEspacio::RegistroDia;
using Tabla = UnionResEspacio::TablaPunta;

agrupaciones::EditorAgrupacion& editor() {
  static agrupaciones::EditorAgrupacion e;
  return e;
}

// Where one extreme of one pass goes.
struct Destino {
  UnionResEspacio::TablaDias* dias;  // the month's peak day
  int* diaPunta;                     // the year's peak day
  int* mesPunta;                     // its month, 0..11
  Tabla* maximo;                     // the table at the peak hour
  int* dia;                          // its day within the month (none at constant temperature)
  float* hora;
  float* mes;                        // 1..12
};

// One criterion being searched: valor gives its load at an hour, anual and mensual the extremes so
// far. hora and dia stay at -1 until some hour beats the initial value.
struct Busqueda {
  std::function<float(const Registro&, int)> valor;
  Destino destino;
  float anual = 0, mensual = 0;
  int hora = -1, dia = -1;
};

// A record is flat, 24 hours to a row: row 2 at hour 5 is element 53.
float V(const Registro& r, int fila, int h) { return r[static_cast<std::size_t>(24 * fila + h)]; }

// One pass over the 84 design days of one kind (heating blocks 0..83, cooling 84..167):
// every day the members' blocks are summed and each search keeps its strict extremes
// (minima for heating, maxima for cooling; the first hour that reaches one keeps it).
// False when some member's block could not be read: that member adds nothing that day.
bool Pasada(const std::vector<ResEspacio*>& espacios, bool tc, bool frio, float inicial, float reinicio,
            std::vector<Busqueda>& busquedas, std::istream*& ultimoFichero) {
  const int base = frio ? 84 : 0;
  const int filas = tc ? ResEspacio::kFilasDia : ResEspacio::PT + 1;  // TV sums rows 0..17
  auto supera = [frio](float x, float extremo) { return frio ? x > extremo : x < extremo; };
  for (Busqueda& b : busquedas) b.anual = b.mensual = inicial;
  bool completo = true;
  for (int m = 0; m < 12; ++m) {
    for (int d = 0; d < 7; ++d) {
      // Twelve months of seven days follow each other within a season: cooling, m = 2 and d = 3
      // give 84 + 14 + 3 = 101.
      const int bloque = base + 7 * m + d;
      Registro suma{};
      bool leido = false;
      auto anade = [&](const ResEspacio& e, const Registro& r) {
        ultimoFichero = tc ? e.ficheroCargasTC : e.ficheroCargasTV;
        leido = true;
        // Variable temperature values are multiplied by the member's area before adding, constant
        // temperature ones are not: 50 over an area of 20 adds 1.0, while a constant temperature
        // 50 adds 0.05.
        for (std::size_t i = 0; i < std::size_t(filas) * 24; ++i)
          suma[i] += tc ? r[i] * 0.001f : e.superficie * r[i] * 0.001f;
      };
      if (!bloquecargas::SumaMiembros(espacios, tc, bloque, anade)) completo = false;
      // A day no member could be read for is no candidate.
      if (!leido) continue;
      for (int h = 0; h < 24; ++h)
        for (Busqueda& b : busquedas) {
          const float x = b.valor(suma, h);
          if (supera(x, b.mensual)) {
            b.mensual = x;
            (*b.destino.dias)[std::size_t(m)] = bloque;
          }
          if (supera(x, b.anual)) {
            b.anual = x;
            *b.destino.diaPunta = bloque;
            *b.destino.mesPunta = m;
            b.hora = h;
            b.dia = d;
          }
        }
      // Runs after the 24 hours, when the day's best hour is settled, and before suma is lost to
      // the next day. The test picks out the searches whose yearly peak is in this very day; a
      // later, stronger day overwrites the table, hour and month.
      for (Busqueda& b : busquedas)
        if (*b.destino.mesPunta == m && b.dia == d) {
          bloquecargas::TablaDeLaHora(*b.destino.maximo, suma, b.hora);
          if (b.destino.dia) *b.destino.dia = d;
          *b.destino.hora = float(b.hora);
          *b.destino.mes = float(m + 1);
        }
    }
    // Only the monthly extreme starts again; anual goes on through the year, which is how a weak
    // month still gets a peak day of its own.
    for (Busqueda& b : busquedas) b.mensual = reinicio;
  }
  return completo;
}

void Suma(Tabla& a, const Tabla& b) {
  for (std::size_t r = 0; r < tablapunta::kFilas; ++r)
    for (std::size_t c = 0; c < 3; ++c) a[r][c] += b[r][c];
}

// Adds to what a already holds, so the caller has to start from zeroed series.
void SumaSeries(ResEspacio::SeriesDia& a, const Registro& r) {
  const ResEspacio::SeriesDia s = ResEspacio::SeriesHorarias(r);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t h = 0; h < 24; ++h) a[i][h] += s[i][h];
}

// The hourly series of one day block summed over the members; false when one is missing.
bool SumaDia(const std::vector<ResEspacio*>& espacios, bool tc, int bloque, ResEspacio::SeriesDia& series) {
  return bloquecargas::SumaMiembros(espacios, tc, bloque,
                                    [&](const ResEspacio&, const Registro& r) { SumaSeries(series, r); });
}

// Lets a selection such as -1 mean no month, and guards the indexing of the twelve-entry day
// tables.
bool MesValido(int m) { return m >= 0 && m < 12; }

}  // namespace

namespace agrupaciones {
void PonEditor(EditorAgrupacion e) { editor() = std::move(e); }
}  // namespace agrupaciones

// -1 marks a month without a peak day; RellenaGrafico tests for it before reading a block. The
// form may not exist yet, and then the two grid positions are not set here.
UnionResEspacio::UnionResEspacio(std::string nombre) : ObjetoBase(std::move(nombre)) {
  for (TablaDias* t : {&diasRef, &diasCal, &diasRefC, &diasCalC, &diasRefB, &diasCalB, &diasRefCB, &diasCalCB})
    t->fill(-1);
  if (FormularioResEspacio* f = ventanasresultados::forResEspacio()) {
    izquierdaConceptos = f->IzquierdaRejilla("sgConceptos");
    izquierdaComponentes = f->IzquierdaRejilla("sgComponentes");
  }
  serieCal.titulo = "Calefacción";
  serieCal.color = colorserie::kRojo;
  serieRef.titulo = "Refrigeración";
  serieRef.color = colorserie::kAzul;
}

UnionResEspacio::~UnionResEspacio() {
  // No window may keep a group that is gone: its month groups would refill it.
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (f && f->DameAgrupacionActual() == this) f->PonAgrupacionActual(nullptr);
  auto* e = dynamic_cast<VentanaResEdificio*>(ventanasresultados::forResEdificio());
  if (e && e->DameAgrupacionEdificio() == this) e->PonAgrupacionEdificio(nullptr);
}

// Looks for each name among the children of every floor and collects all matches, so one name on
// two floors adds two spaces. A name matched nowhere is dropped from nombresEspacios itself and
// will not be written by EscribeBDL. With a null root the pointers are cleared but the names kept.
void UnionResEspacio::AnadeEspacio(ObjetoBase* raiz) {
  espacios.clear();
  if (!raiz) return;
  for (std::size_t i = 0; i < nombresEspacios.size();) {
    bool encontrado = false;
    for (int p = 0; p < raiz->NumeroHijos(); ++p) {
      ObjetoBase* planta = raiz->DameHijo(p);
      if (!planta) continue;
      for (int k = 0; k < planta->NumeroHijos(); ++k) {
        ObjetoBase* hijo = planta->DameHijo(k);
        if (!hijo || hijo->nombre != nombresEspacios[i]) continue;
        if (auto* e = dynamic_cast<ResEspacio*>(hijo)) {
          espacios.push_back(e);
          encontrado = true;
        }
      }
    }
    // The index advances only past a name that stays: with A, B, C and B missing, erasing B at 1
    // moves C to 1, which is looked at next.
    if (encontrado)
      ++i;
    else
      nombresEspacios.erase(nombresEspacios.begin() + long(i));
  }
}

void UnionResEspacio::SumaSuperficies() {
  double suma = 0.0;
  int componentes = 0;
  for (ResEspacio* e : espacios) {
    suma += e->superficie;
    componentes += e->numComponentes;
  }
  superficie = static_cast<float>(suma);
  numComponentes = componentes;
}

bool UnionResEspacio::EscribeBDL(std::ostream& s) const {
  if (nombresEspacios.empty()) {
    // The list is closed by its last name: a group without one cannot be written.
    std::cerr << "La agrupación " << texto1252::aUtf8(nombre) << " no tiene espacios: no se guarda\n";
    return false;
  }
  s << '"' << nombre << "\" = SPC-UNION \n";
  s << "    UNION-TYPE = " << tipoUnion << '\n';
  s << "    MEMBER-SPACES = (";
  for (std::size_t i = 0; i < nombresEspacios.size(); ++i) {
    s << '"' << nombresEspacios[i] << '"';
    s << (i + 1 < nombresEspacios.size() ? ",\n" : ")\n");
  }
  s << "  ..\n";
  return true;
}

// Names are appended, so the group is expected to start with an empty list. The quotes come off
// because EscribeBDL puts its own and AnadeEspacio compares bare names. The spaces themselves are
// not looked up here.
void UnionResEspacio::LeeBDL(const LeerBDL& bloque) {
  bloque.LeeEntero("UNION-TYPE ", tipoUnion);
  std::vector<std::string> nombres;
  if (bloque.LeeListaCadenas("MEMBER-SPACES ", nombres) < 0) return;
  for (std::string& n : nombres) {
    Util::QuitaComillas(n);
    nombresEspacios.push_back(n);
  }
}

void UnionResEspacio::Edita() {
  if (editor()) editor()(this);
}

void UnionResEspacio::Avisa(bool tc, const std::string& texto) {
  ResEspacio::AvisaUnaVez(tc ? avisadoTC_ : avisadoTV_, texto);
}

// Finds the variable temperature peaks, for heating and cooling, under the room criterion and the
// coil one (the members ending in B). Each brace list fills a Destino in its field order, so
// reordering that struct could silently send results to the wrong members.
void UnionResEspacio::CalculaPuntas() {
  mesPuntaRef = mesPuntaCal = mesPuntaRefB = mesPuntaCalB = -1;
  diasPorZona = ResEspacio::kDiasZona;
  avisadoTV_ = false;
  using E = ResEspacio;
  // With Q_T 5, Q_L 1, Ven_S 2 and Ven_L 0.5 the room criterion gives 4 in both seasons, the coil
  // criterion 6 for heating and 7.5 for cooling.
  auto local = [](const Registro& s, int h) { return V(s, E::Q_T, h) - V(s, E::Q_L, h); };
  std::vector<Busqueda> calor{
      {local, {&diasCal, &diaPuntaCal, &mesPuntaCal, &maxCal, &diaCal, &horaCal, &mesCal}},
      {[](const Registro& s, int h) { return V(s, E::Q_T, h) - V(s, E::Q_L, h) + V(s, E::Ven_S, h); },
       {&diasCalB, &diaPuntaCalB, &mesPuntaCalB, &maxCalB, &diaCalB, &horaCalB, &mesCalB}}};
  std::vector<Busqueda> frio{
      {local, {&diasRef, &diaPuntaRef, &mesPuntaRef, &maxRef, &diaRef, &horaRef, &mesRef}},
      {[](const Registro& s, int h) { return V(s, E::Q_T, h) + V(s, E::Ven_S, h) + V(s, E::Ven_L, h); },
       {&diasRefB, &diaPuntaRefB, &mesPuntaRefB, &maxRefB, &diaRefB, &horaRefB, &mesRefB}}};
  // The two passes are run into variables first: inside one condition a missing heating block
  // would keep the cooling pass from running.
  const bool a = Pasada(espacios, false, false, 1000000.0f, 100000.0f, calor, ficheroTV);
  const bool b = Pasada(espacios, false, true, -100000.0f, -100000.0f, frio, ficheroTV);
  if (!a || !b)
    Avisa(false, "Faltan cargas punta a T Var. de algún espacio de la agrupación " + texto1252::aUtf8(nombre) +
                     ": esos espacios no se suman");
}

void UnionResEspacio::LeeResultadosHorarios() {
  mesPuntaRefC = mesPuntaCalC = -1;
  diasPorZona = ResEspacio::kDiasZona;
  avisadoTC_ = false;
  using E = ResEspacio;
  // One criterion serves both seasons here, and it includes ventilation. The coil tables maxCalCB
  // and maxRefCB are not filled by this search.
  auto valor = [](const Registro& s, int h) { return V(s, E::Q_T, h) + V(s, E::Ven_S, h) + V(s, E::Ven_L, h); };
  std::vector<Busqueda> calor{{valor, {&diasCalC, &diaPuntaCalC, &mesPuntaCalC, &maxCalC, nullptr, &horaCalC, &mesCalC}}};
  std::vector<Busqueda> frio{{valor, {&diasRefC, &diaPuntaRefC, &mesPuntaRefC, &maxRefC, nullptr, &horaRefC, &mesRefC}}};
  const bool a = Pasada(espacios, true, false, 1000000.0f, 100000.0f, calor, ficheroTC);
  const bool b = Pasada(espacios, true, true, -1000000.0f, -100000.0f, frio, ficheroTC);
  if (!a || !b)
    Avisa(true, "Faltan cargas punta a T Cte. de algún espacio de la agrupación " + texto1252::aUtf8(nombre) +
                    ": esos espacios no se suman");
  MaxMin* rango = MaxMin::DameInstancia();
  rango->maxEspHInv = rango->maxEspHVer = rango->maxEdiInv = rango->maxEdiVer = rango->maxTemp = 100.0f;
  rango->minEspHInv = rango->minEspHVer = rango->minEdiInv = rango->minEdiVer = rango->minTemp = 0.0f;
}

void UnionResEspacio::RellenaGraficoEspacio(int mesSelRef, int mesSelCal) { RellenaGrafico(false, mesSelRef, mesSelCal); }

void UnionResEspacio::RellenaGraficoMaximos(int mesSelRef, int mesSelCal) { RellenaGrafico(true, mesSelRef, mesSelCal); }

// Shows one temperature run of the group; tc picks the members, and the suffix C or the run name
// picks the matching controls. For kMaximoDeSuma the peak tables are shown as they stand. For
// other types they are rebuilt from the members' tables, which overwrites the group's stored ones,
// so going back to kMaximoDeSuma needs the peak search run again.
void UnionResEspacio::RellenaGrafico(bool tc, int mesSelRef, int mesSelCal) {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  const std::string sufijo = tc ? "C" : "";
  const std::string run = tc ? "TC" : "TV";
  Tabla& tablaCal = tc ? maxCalC : maxCal;
  Tabla& tablaRef = tc ? maxRefC : maxRef;
  Tabla& tablaCalB = tc ? maxCalCB : maxCalB;
  Tabla& tablaRefB = tc ? maxRefCB : maxRefB;
  ResEspacio::SeriesDia cal{}, ref{};
  // Cleared because the loop below adds to them; otherwise a second display would double every
  // figure.
  if (tipoUnion != kMaximoDeSuma)
    for (Tabla* t : {&tablaCal, &tablaRef, &tablaCalB, &tablaRefB}) *t = Tabla{};
  const int criterioRef = f->DameIndice("rgCriterioRef" + sufijo);
  const int criterioCal = f->DameIndice("rgCriterioCal" + sufijo);
  bool falta = false;
  if (tipoUnion != kMaximoDeSuma) {
    for (ResEspacio* e : espacios) {
      std::unique_ptr<Registro> R, H;
      // A null here means either no month chosen or a block that could not be read; only the
      // second counts as missing below.
      if (MesValido(mesSelRef)) R = tc ? e->LeeDiaRefTC(mesSelRef, criterioRef) : e->LeeDiaRefTV(mesSelRef, criterioRef);
      if (MesValido(mesSelCal)) H = tc ? e->LeeDiaCalTC(mesSelCal, criterioCal) : e->LeeDiaCalTV(mesSelCal, criterioCal);
      if (!tc) {
        mesPuntaRef = e->indiceMesPuntaLocal[0];
        mesPuntaCal = e->indiceMesPuntaLocal[1];
      }
      if (R) SumaSeries(ref, *R);
      if (H) SumaSeries(cal, *H);
      if ((MesValido(mesSelRef) && !R) || (MesValido(mesSelCal) && !H)) falta = true;
      // Members' peaks are added even if they fall at different hours: 3 at 15 h and 4 at 17 h
      // give 7, which the summed load may not reach at any hour.
      Suma(tablaCal, tc ? e->cargasPuntaCalTC : e->cargasPuntaCalTV);
      Suma(tablaRef, tc ? e->cargasPuntaRefTC : e->cargasPuntaRefTV);
      Suma(tablaCalB, tc ? e->cargasPuntaCalBateriaTC : e->cargasPuntaCalBateriaTV);
      Suma(tablaRefB, tc ? e->cargasPuntaRefBateriaTC : e->cargasPuntaRefBateriaTV);
    }
    for (const char* c : {"edtMesCal", "edtMesRef", "edtHoraInv", "edtHoraVer"}) f->PonTexto(c + sufijo, "");
    if (!tc)
      for (const char* c : {"edtMesCalB", "edtMesRefB", "edtHoraInvB", "edtHoraVerB"}) f->PonTexto(c, "");
  } else {
    // At constant temperature the room criterion's days serve both criteria.
    const TablaDias& diasH = tc ? diasCalC : criterioCal == 0 ? diasCal : diasCalB;
    const TablaDias& diasC = tc ? diasRefC : criterioRef == 0 ? diasRef : diasRefB;
    // -1, from no month or no peak day, leaves the series at zero without counting as missing
    // data.
    const int dH = MesValido(mesSelCal) ? diasH[std::size_t(mesSelCal)] : -1;
    const int dC = MesValido(mesSelRef) ? diasC[std::size_t(mesSelRef)] : -1;
    if (dH >= 0 && !SumaDia(espacios, tc, dH, cal)) falta = true;
    if (dC >= 0 && !SumaDia(espacios, tc, dC, ref)) falta = true;
    f->PonTexto("edtMesCal" + sufijo, ConfiguracionRegional::RealATexto(tc ? mesCalC : mesCal));
    f->PonTexto("edtMesRef" + sufijo, ConfiguracionRegional::RealATexto(tc ? mesRefC : mesRef));
    f->PonTexto("edtHoraInv" + sufijo, ConfiguracionRegional::RealATexto(tc ? horaCalC : horaCal));
    f->PonTexto("edtHoraVer" + sufijo, ConfiguracionRegional::RealATexto(tc ? horaRefC : horaRef));
  }
  // No coil-criterion maximum at constant temperature has a single month or hour.
  if (tc)
    for (const char* c : {"edtMesCalCB", "edtHoraInvCB", "edtMesRefCB", "edtHoraVerCB"}) f->PonTexto(c, "");
  if (falta)
    Avisa(tc, "Faltan cargas punta a T " + std::string(tc ? "Cte." : "Var.") + " de algún espacio de la agrupación " +
                  texto1252::aUtf8(nombre));
  (tc ? seriesCalTC : seriesCalTV) = cal;
  (tc ? seriesRefTC : seriesRefTV) = ref;
  for (int i = 0; i < 48; ++i) {
    f->PonValoresSerie("listaSeriesCal" + run, i, cal[std::size_t(i)]);
    f->PonValoresSerie("listaSeriesRef" + run, i, ref[std::size_t(i)]);
  }
  // Temperatures are not summed over a group; empty values are handed over in place of what the
  // chart held.
  for (int i = 0; i < int(numSeriesTemperatura); ++i) f->PonValoresSerie("listaSeriesTemp" + run, i, {});

  ResEspacio::PonTablaPunta(f, tablaCal, true, "sgCalMax" + sufijo, "sgDCalMax" + sufijo, 2);
  ResEspacio::PonTablaPunta(f, tablaRef, true, "sgRefMax" + sufijo, "sgDRefMax" + sufijo, 3);
  ResEspacio::PonTablaPunta(f, tablaCalB, true, "sgCalMax" + sufijo + "B", "sgDCalMax" + sufijo + "B", 2);
  ResEspacio::PonTablaPunta(f, tablaRefB, true, "sgRefMax" + sufijo + "B", "sgDRefMax" + sufijo + "B", 3);
  const std::string area = ConfiguracionRegional::RealATextoFijo(superficie, 1);
  f->PonTexto("edtSup1" + sufijo, area);
  f->PonTexto("edtSup2" + sufijo, area);
  f->PonEjeAutomatico("HorarioC1Ver" + sufijo);
  f->PonEjeAutomatico("HorarioC1Inv" + sufijo);
  f->Repinta("HorarioC1Inv" + sufijo);
  f->Repinta("HorarioC1Ver" + sufijo);
  if (!tc) {
    f->Repinta("ChartTemp1");
    // The searches count mesPuntaRef and mesPuntaCal from 0, unlike mesRef and mesCal, which go
    // from 1 to 12.
    f->PonMesMaximo("mesMaximoRefTV", mesPuntaRef);
    f->PonMesMaximo("mesMaximoCalTV", mesPuntaCal);
  }
}

void UnionResEspacio::PonTituloEdificio() {
  VentanaResEdificio* v = VentanaResEdificio::DameInstancia();
  v->PonEtiqueta(this);
  v->PonTitulo("Resultados del Edificio");
}
