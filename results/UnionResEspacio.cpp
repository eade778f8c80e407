#include "results/UnionResEspacio.h"

#include <functional>
#include <memory>
#include <iostream>
#include <ostream>

#include "core/ConfiguracionRegional.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "core/Util.h"
#include "platform/Mensajes.h"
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

struct Busqueda {
  std::function<float(const Registro&, int)> valor;
  Destino destino;
  float anual = 0, mensual = 0;
  int hora = -1, dia = -1;
};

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
      const int bloque = base + 7 * m + d;
      Registro suma{};
      bool leido = false;
      auto anade = [&](const ResEspacio& e, const Registro& r) {
        ultimoFichero = tc ? e.ficheroCargasTC : e.ficheroCargasTV;
        leido = true;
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
      for (Busqueda& b : busquedas)
        if (*b.destino.mesPunta == m && b.dia == d) {
          bloquecargas::TablaDeLaHora(*b.destino.maximo, suma, b.hora);
          if (b.destino.dia) *b.destino.dia = d;
          *b.destino.hora = float(b.hora);
          *b.destino.mes = float(m + 1);
        }
    }
    for (Busqueda& b : busquedas) b.mensual = reinicio;
  }
  return completo;
}

std::string Kw(float w) { return ConfiguracionRegional::RealATextoFijo(0.001 * w, 2); }

// A peak table into its peak grid (rows 0..2) and its breakdown grid (rows 3..9); the
// heating grids have no total column.
void PonTabla(FormularioResEspacio* f, const Tabla& t, const std::string& punta, const std::string& desglose,
              int columnas) {
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < columnas; ++c) {
      const std::string texto = Kw(t[std::size_t(r)][std::size_t(c)]);
      if (r < 3)
        f->PonCelda(punta, c + 1, r + 1, texto);
      else
        f->PonCelda(desglose, c + 1, r - 2, texto);
    }
}

void Suma(Tabla& a, const Tabla& b) {
  for (std::size_t r = 0; r < 10; ++r)
    for (std::size_t c = 0; c < 3; ++c) a[r][c] += b[r][c];
}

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

bool MesValido(int m) { return m >= 0 && m < 12; }

}  // namespace

namespace agrupaciones {
void PonEditor(EditorAgrupacion e) { editor() = std::move(e); }
}  // namespace agrupaciones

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
  bool& avisado = tc ? avisadoTC_ : avisadoTV_;
  if (avisado) return;
  avisado = true;
  mensajes::muestra(texto, "Información", mensajes::Icono::Informacion);
}

void UnionResEspacio::CalculaPuntas() {
  mesPuntaRef = mesPuntaCal = mesPuntaRefB = mesPuntaCalB = -1;
  diasPorZona = ResEspacio::kDiasZona;
  avisadoTV_ = false;
  using E = ResEspacio;
  auto local = [](const Registro& s, int h) { return V(s, E::Q_T, h) - V(s, E::Q_L, h); };
  std::vector<Busqueda> calor{
      {local, {&diasCal, &diaPuntaCal, &mesPuntaCal, &maxCal, &diaCal, &horaCal, &mesCal}},
      {[](const Registro& s, int h) { return V(s, E::Q_T, h) - V(s, E::Q_L, h) + V(s, E::Ven_S, h); },
       {&diasCalB, &diaPuntaCalB, &mesPuntaCalB, &maxCalB, &diaCalB, &horaCalB, &mesCalB}}};
  std::vector<Busqueda> frio{
      {local, {&diasRef, &diaPuntaRef, &mesPuntaRef, &maxRef, &diaRef, &horaRef, &mesRef}},
      {[](const Registro& s, int h) { return V(s, E::Q_T, h) + V(s, E::Ven_S, h) + V(s, E::Ven_L, h); },
       {&diasRefB, &diaPuntaRefB, &mesPuntaRefB, &maxRefB, &diaRefB, &horaRefB, &mesRefB}}};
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

void UnionResEspacio::RellenaGraficoEspacio(int mesSelRef, int mesSelCal) {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  ResEspacio::SeriesDia cal{}, ref{};
  if (tipoUnion != kMaximoDeSuma)
    for (Tabla* t : {&maxCal, &maxRef, &maxCalB, &maxRefB}) *t = Tabla{};
  const int criterioRef = f->DameIndice("rgCriterioRef");
  const int criterioCal = f->DameIndice("rgCriterioCal");
  bool falta = false;
  if (tipoUnion != kMaximoDeSuma) {
    for (ResEspacio* e : espacios) {
      std::unique_ptr<Registro> C = MesValido(mesSelRef) ? e->LeeDiaRefTV(mesSelRef, criterioRef) : nullptr;
      std::unique_ptr<Registro> H = MesValido(mesSelCal) ? e->LeeDiaCalTV(mesSelCal, criterioCal) : nullptr;
      mesPuntaRef = e->indiceMesPuntaLocal[0];
      mesPuntaCal = e->indiceMesPuntaLocal[1];
      if (C) SumaSeries(ref, *C);
      if (H) SumaSeries(cal, *H);
      if ((MesValido(mesSelRef) && !C) || (MesValido(mesSelCal) && !H)) falta = true;
      Suma(maxCal, e->cargasPuntaCalTV);
      Suma(maxRef, e->cargasPuntaRefTV);
      Suma(maxCalB, e->cargasPuntaCalBateriaTV);
      Suma(maxRefB, e->cargasPuntaRefBateriaTV);
    }
    for (const char* c : {"edtMesCal", "edtMesRef", "edtHoraInv", "edtHoraVer", "edtMesCalB", "edtMesRefB",
                          "edtHoraInvB", "edtHoraVerB"})
      f->PonTexto(c, "");
  } else {
    const int dH = MesValido(mesSelCal) ? (criterioCal == 0 ? diasCal : diasCalB)[std::size_t(mesSelCal)] : -1;
    const int dC = MesValido(mesSelRef) ? (criterioRef == 0 ? diasRef : diasRefB)[std::size_t(mesSelRef)] : -1;
    if (dH >= 0 && !SumaDia(espacios, false, dH, cal)) falta = true;
    if (dC >= 0 && !SumaDia(espacios, false, dC, ref)) falta = true;
    f->PonTexto("edtMesCal", ConfiguracionRegional::RealATexto(mesCal));
    f->PonTexto("edtMesRef", ConfiguracionRegional::RealATexto(mesRef));
    f->PonTexto("edtHoraInv", ConfiguracionRegional::RealATexto(horaCal));
    f->PonTexto("edtHoraVer", ConfiguracionRegional::RealATexto(horaRef));
  }
  if (falta) Avisa(false, "Faltan cargas punta a T Var. de algún espacio de la agrupación " + texto1252::aUtf8(nombre));
  seriesCalTV = cal;
  seriesRefTV = ref;
  for (int i = 0; i < 48; ++i) {
    f->PonValoresSerie("listaSeriesCalTV", i, cal[std::size_t(i)]);
    f->PonValoresSerie("listaSeriesRefTV", i, ref[std::size_t(i)]);
  }
  for (int i = 0; i < int(numSeriesTemperatura); ++i) f->PonValoresSerie("listaSeriesTempTV", i, {});

  PonTabla(f, maxCal, "sgCalMax", "sgDCalMax", 2);
  PonTabla(f, maxRef, "sgRefMax", "sgDRefMax", 3);
  PonTabla(f, maxCalB, "sgCalMaxB", "sgDCalMaxB", 2);
  PonTabla(f, maxRefB, "sgRefMaxB", "sgDRefMaxB", 3);
  const std::string area = ConfiguracionRegional::RealATextoFijo(superficie, 1);
  f->PonTexto("edtSup2", area);
  f->PonTexto("edtSup1", area);
  f->PonEjeAutomatico("HorarioC1Ver");
  f->PonEjeAutomatico("HorarioC1Inv");
  for (const char* g : {"HorarioC1Inv", "HorarioC1Ver", "ChartTemp1"}) f->Repinta(g);
  f->PonMesMaximo("mesMaximoRefTV", mesPuntaRef);
  f->PonMesMaximo("mesMaximoCalTV", mesPuntaCal);
}

void UnionResEspacio::RellenaGraficoMaximos(int mesSelRef, int mesSelCal) {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  ResEspacio::SeriesDia cal{}, ref{};
  if (tipoUnion != kMaximoDeSuma)
    for (Tabla* t : {&maxCalC, &maxRefC, &maxCalCB, &maxRefCB}) *t = Tabla{};
  bool falta = false;
  const std::vector<const char*> cajasCB{"edtMesCalCB", "edtHoraInvCB", "edtMesRefCB", "edtHoraVerCB"};
  if (tipoUnion != kMaximoDeSuma) {
    const int criterioRef = f->DameIndice("rgCriterioRefC");
    const int criterioCal = f->DameIndice("rgCriterioCalC");
    for (ResEspacio* e : espacios) {
      std::unique_ptr<Registro> R = MesValido(mesSelRef) ? e->LeeDiaRefTC(mesSelRef, criterioRef) : nullptr;
      std::unique_ptr<Registro> H = MesValido(mesSelCal) ? e->LeeDiaCalTC(mesSelCal, criterioCal) : nullptr;
      if (R) SumaSeries(ref, *R);
      if (H) SumaSeries(cal, *H);
      if ((MesValido(mesSelRef) && !R) || (MesValido(mesSelCal) && !H)) falta = true;
      Suma(maxCalC, e->cargasPuntaCalTC);
      Suma(maxRefC, e->cargasPuntaRefTC);
      Suma(maxCalCB, e->cargasPuntaCalBateriaTC);
      Suma(maxRefCB, e->cargasPuntaRefBateriaTC);
    }
    for (const char* c : {"edtMesCalC", "edtHoraInvC", "edtMesRefC", "edtHoraVerC"}) f->PonTexto(c, "");
  } else {
    const int kH = MesValido(mesSelCal) ? diasCalC[std::size_t(mesSelCal)] : -1;
    const int kC = MesValido(mesSelRef) ? diasRefC[std::size_t(mesSelRef)] : -1;
    if (kH >= 0 && !SumaDia(espacios, true, kH, cal)) falta = true;
    if (kC >= 0 && !SumaDia(espacios, true, kC, ref)) falta = true;
    f->PonTexto("edtMesCalC", ConfiguracionRegional::RealATexto(mesCalC));
    f->PonTexto("edtHoraInvC", ConfiguracionRegional::RealATexto(horaCalC));
    f->PonTexto("edtMesRefC", ConfiguracionRegional::RealATexto(mesRefC));
    f->PonTexto("edtHoraVerC", ConfiguracionRegional::RealATexto(horaRefC));
  }
  // No coil-criterion maximum at constant temperature has a single month or hour.
  for (const char* c : cajasCB) f->PonTexto(c, "");
  if (falta) Avisa(true, "Faltan cargas punta a T Cte. de algún espacio de la agrupación " + texto1252::aUtf8(nombre));
  seriesCalTC = cal;
  seriesRefTC = ref;
  for (int i = 0; i < 48; ++i) {
    f->PonValoresSerie("listaSeriesCalTC", i, cal[std::size_t(i)]);
    f->PonValoresSerie("listaSeriesRefTC", i, ref[std::size_t(i)]);
  }
  for (int i = 0; i < int(numSeriesTemperatura); ++i) f->PonValoresSerie("listaSeriesTempTC", i, {});

  PonTabla(f, maxCalC, "sgCalMaxC", "sgDCalMaxC", 2);
  PonTabla(f, maxRefC, "sgRefMaxC", "sgDRefMaxC", 3);
  PonTabla(f, maxCalCB, "sgCalMaxCB", "sgDCalMaxCB", 2);
  PonTabla(f, maxRefCB, "sgRefMaxCB", "sgDRefMaxCB", 3);
  const std::string area = ConfiguracionRegional::RealATextoFijo(superficie, 1);
  f->PonTexto("edtSup1C", area);
  f->PonTexto("edtSup2C", area);
  f->PonEjeAutomatico("HorarioC1VerC");
  f->PonEjeAutomatico("HorarioC1InvC");
  f->Repinta("HorarioC1InvC");
  f->Repinta("HorarioC1VerC");
}

void UnionResEspacio::PonTituloEdificio() {
  VentanaResEdificio* v = VentanaResEdificio::DameInstancia();
  v->PonEtiqueta(this);
  v->PonTitulo("Resultados del Edificio");
}
