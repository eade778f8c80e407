// The space's chapter of the peak-load report: the peak tables at the annual peaks and
// the hourly charts and tables of the peak days, at variable and constant temperature,
// as the report options ask. The charts are drawn by the space results window.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/EntradaSalida.h"
#include "core/MedidasPagina.h"
#include "reports/DocumentoPDF.h"
#include "results/FormularioResEspacio.h"
#include "results/ResEspacio.h"
#include "results/VentanaResultados.h"

using medidas::cm;

namespace {

const char* const kListas[4] = {"cbSeriesCal", "cbSeriesRef", "cbSeriesCalC", "cbSeriesRefC"};
const char* const kSeries[4] = {"listaSeriesCalTV", "listaSeriesRefTV", "listaSeriesCalTC", "listaSeriesRefTC"};
const char* const kMeses[4] = {"rgCal", "rgRef", "rgCalC", "rgRefC"};
const char* const kCriterios[4] = {"rgCriterioCal", "rgCriterioRef", "rgCriterioCalC", "rgCriterioRefC"};
const char* const kSitiosTipos[8] = {"rgSitioRef",  "rgTipoRef",  "rgSitioCal",  "rgTipoCal",
                                     "rgSitioRefC", "rgTipoRefC", "rgSitioCalC", "rgTipoCalC"};
constexpr int kItemsLista = 14;
constexpr int kSeriesLista = 48;


// To 0.01 kW, as the window shows the peaks: a small room's load is a few tenths.
std::string kW(float w) { return ConfiguracionRegional::RealATextoFijo(0.001 * double(w), 2); }

// "enero, martes a las 8 horas"; empty while the peak is not known.
std::string horaPunta(float mes, int dia, float hora) {
  if (dia < 0) return "";
  return EntradaSalida::NombreMes(int(mes)) + ", " + EntradaSalida::NombreDiaSemana(dia) + " a las " +
         ConfiguracionRegional::RealATexto(hora) + " horas";
}

void parrafo(DocumentoPDF& d, const std::string& texto) { d.EscribeParrafo(texto, "", 3, 12); }

void saltoPagina(DocumentoPDF& d) {
  d.FinPagina();
  d.NuevaPagina();
}

// What the window showed before the chapter, to give it back afterwards.
struct EstadoVentana {
  std::array<std::array<bool, kItemsLista>, 4> marcados{};
  std::array<int, 4> meses{}, criterios{};
  std::array<int, 8> sitiosTipos{};
  std::array<std::array<bool, kSeriesLista>, 4> activas{}, enLeyenda{};
};

struct TablaPuntaInforme {
  const int* opcion;
  bool calefaccion;
  const char* titulo;
  const ResEspacio::TablaPunta* local;
  const ResEspacio::TablaPunta* bateria;
  float mesLocal;
  int diaLocal;
  float horaLocal;
  float mesBateria;
  int diaBateria;
  float horaBateria;
};

void escribeTablaPunta(DocumentoPDF& d, const TablaPuntaInforme& t) {
  const bool cal = t.calefaccion;
  const std::string bateria = cal ? "Para Punta Sensible en la Batería" : "Para Punta Total en la Batería";
  const ListaCadenas anchos3 = {"0.202", "0.399", "0.399"};
  ListaCadenas cabecera = {"  "}, anchos = {"0.202"};
  for (int lado = 0; lado < 2; ++lado) {
    cabecera.insert(cabecera.end(), {"Sensible", "Latente"});
    if (!cal) cabecera.push_back("Total");
  }
  anchos.resize(cabecera.size(), cal ? "0.1995" : "0.133");
  const std::size_t columnas = cal ? 2 : 3;
  // An annual peak that was not found prints no figures, as the window shows none.
  const bool hayLocal = t.diaLocal >= 0, hayBateria = t.diaBateria >= 0;
  const auto fila = [&](const char* texto, std::size_t i) {
    ListaCadenas celdas = {texto};
    for (std::size_t j = 0; j < columnas; ++j) celdas.push_back(hayLocal ? kW((*t.local)[i][j]) : "");
    for (std::size_t j = 0; j < columnas; ++j) celdas.push_back(hayBateria ? kW((*t.bateria)[i][j]) : "");
    return celdas;
  };

  d.EscribeTitulo(t.titulo, 2);
  parrafo(d, " ");
  d.altoLinea = 0.6f * cm;
  d.EscribeTituloTabla({cal ? " " : "  ", "Para Punta Sensible en el Local", bateria}, anchos3);
  d.EscribeTituloTabla({"kW", horaPunta(t.mesLocal, t.diaLocal, t.horaLocal),
                        horaPunta(t.mesBateria, t.diaBateria, t.horaBateria)},
                       anchos3);
  d.EscribeCabeceraTabla(cabecera, anchos);
  for (std::size_t i = 0; i < 3; ++i) {
    d.EscribeFilaTabla(fila(tablapunta::kPunta[i], i), anchos);
    if (cal && d.CompruebaSaltoPagina()) d.EscribeCabeceraTabla(cabecera, anchos);
  }
  parrafo(d, " ");
  parrafo(d, "Desglose:");
  d.EscribeTituloTabla({"kW", "Para Punta Sensible en el Local", bateria}, anchos3);
  d.EscribeCabeceraTabla(cabecera, anchos);
  for (const tablapunta::FilaDesglose& r : tablapunta::kDesglose) d.EscribeFilaTabla(fila(r.texto, r.fila), anchos);
}

// The window's check lists, series, criteria, sites, types and months, kept while the
// report draws on it; the lists emptied and the sites and types at their first.
EstadoVentana GuardaYVaciaVentana(FormularioResEspacio& f) {
  EstadoVentana antes;
  for (std::size_t l = 0; l < 4; ++l) {
    for (int i = 0; i < kItemsLista; ++i) {
      antes.marcados[l][std::size_t(i)] = f.MarcadoLista(kListas[l], i);
      f.PonMarcadoLista(kListas[l], i, false);
    }
    for (int s = 0; s < kSeriesLista; ++s) {
      antes.activas[l][std::size_t(s)] = f.SerieActiva(kSeries[l], s);
      antes.enLeyenda[l][std::size_t(s)] = f.SerieEnLeyenda(kSeries[l], s);
    }
    antes.criterios[l] = f.DameIndice(kCriterios[l]);
  }
  for (std::size_t g = 0; g < 8; ++g) {
    antes.sitiosTipos[g] = f.DameIndice(kSitiosTipos[g]);
    f.PonIndice(kSitiosTipos[g], 0);
  }
  for (std::size_t m = 0; m < 4; ++m) antes.meses[m] = f.DameIndice(kMeses[m]);
  return antes;
}

// The window as the user left it: months, check lists, criteria, sites, types and the
// series shown (its curves are refilled by the caller for the months it shows again).
void RestauraVentana(FormularioResEspacio& f, const EstadoVentana& antes) {
  for (std::size_t m = 0; m < 4; ++m) f.PonIndice(kMeses[m], antes.meses[m]);
  for (std::size_t l = 0; l < 4; ++l) {
    for (int i = 0; i < kItemsLista; ++i) f.PonMarcadoLista(kListas[l], i, antes.marcados[l][std::size_t(i)]);
    for (int s = 0; s < kSeriesLista; ++s)
      f.PonSerieActiva(kSeries[l], s, antes.activas[l][std::size_t(s)], antes.enLeyenda[l][std::size_t(s)]);
    f.PonIndice(kCriterios[l], antes.criterios[l]);
  }
  for (std::size_t g = 0; g < 8; ++g) f.PonIndice(kSitiosTipos[g], antes.sitiosTipos[g]);
}


// A month group set for a part, with its "Mostrar Máximo" handler run after it. The
// handler of a ticked box puts the month of the last fill back into the group; it is
// given the part's own month first, so a ticked box cannot print another month (or
// another space's) under the part's heading.
void ponMes(FormularioResEspacio& f, const char* grupo, const char* casilla, const char* miembro, int mes) {
  f.PonIndice(grupo, mes);
  f.PonMesMaximo(miembro, mes);
  f.PulsaMaximo(casilla);
}

void rellenaTV(ResEspacio& r, FormularioResEspacio& f) { r.RellenaCargasPuntaTV(f.DameIndice("rgRef"), f.DameIndice("rgCal")); }
void rellenaTC(ResEspacio& r, FormularioResEspacio& f) { r.RellenaCargasPuntaTC(f.DameIndice("rgRefC"), f.DameIndice("rgCalC")); }

// Both coil parts at constant temperature: both criteria on the coil, the coil's months.
void bateriaTC(ResEspacio& r, FormularioResEspacio& f) {
  f.PonIndice("rgCriterioCalC", 1);
  f.PonIndice("rgCriterioRefC", 1);
  f.PonIndice("rgCalC", r.indiceMesPuntaBateria[3]);
  f.PonIndice("rgRefC", r.indiceMesPuntaBateria[2]);
  f.PonMesMaximo("mesMaximoRefTC", r.indiceMesPuntaBateria[2]);
  f.PonMesMaximo("mesMaximoCalTC", r.indiceMesPuntaBateria[3]);
  f.PulsaMaximo("cbMaximoRefC");
  f.PulsaMaximo("cbMaximoCalC");
  rellenaTC(r, f);
}

// The four peak tables: heating and cooling, at variable then constant temperature.
std::array<TablaPuntaInforme, 4> tablasPunta(const ResEspacio& r, const Defectos& o) {
  return {{
      {&o.cbTPCal, true, "Carga Punta de Calefacción a Temperatura Variable (kW)", &r.cargasPuntaCalTV,
       &r.cargasPuntaCalBateriaTV, r.mesPuntaCalTV, r.diaMesPuntaCalTV, r.horaPuntaCalTV, r.mesPuntaCalBateriaTV,
       r.diaMesPuntaCalBateriaTV, r.horaPuntaCalBateriaTV},
      {&o.cbTPRef, false, "Carga Punta de Refrigeración, a Temperatura Variable (kW)", &r.cargasPuntaRefTV,
       &r.cargasPuntaRefBateriaTV, r.mesPuntaRefTV, r.diaMesPuntaRefTV, r.horaPuntaRefTV, r.mesPuntaRefBateriaTV,
       r.diaMesPuntaRefBateriaTV, r.horaPuntaRefBateriaTV},
      {&o.cbTPCalC, true, "Carga Punta de Calefacción a Temperatura Constante (kW)", &r.cargasPuntaCalTC,
       &r.cargasPuntaCalBateriaTC, r.mesPuntaCalTC, r.diaMesPuntaCalTC, r.horaPuntaCalTC, r.mesPuntaCalBateriaTC,
       r.diaMesPuntaCalBateriaTC, r.horaPuntaCalBateriaTC},
      {&o.cbTPRefC, false, "Carga Punta de Refrigeración, a Temperatura Constante (kW)", &r.cargasPuntaRefTC,
       &r.cargasPuntaRefBateriaTC, r.mesPuntaRefTC, r.diaMesPuntaRefTC, r.horaPuntaRefTC, r.mesPuntaRefBateriaTC,
       r.diaMesPuntaRefBateriaTC, r.horaPuntaRefBateriaTC},
  }};
}

// An hourly part: the option that asks for it, how the window is set for it (none: as the
// part before left it), the chart and its series, the picture's file and the titles.
struct Horaria {
  const int* opcion;
  std::function<void()> prepara;
  const char* grafico;
  const char* lista;
  std::vector<int> series;
  const char* fichero;
  const char* titulo;
  const char* pie;
  const char* tituloTabla;
};

// The eight hourly parts, room then coil: heating and cooling at variable temperature,
// then at constant temperature. Their settings run only with a window (f).
std::array<Horaria, 8> horariasPunta(ResEspacio& r, FormularioResEspacio* f, const Defectos& o) {
  const char* const pieCal = " Carga de Calefacción (W)";
  const char* const pieRef = " Carga de Refrigeración (W)";
  return {{
      {&o.cbEvoCalLoc, nullptr, "HorarioC1Inv", "listaSeriesCalTV", {0, 15}, "EHI1.jpg",
       "Resultados Horarios de Calefacción para Punta en el Local, a Temperatura Variable", pieCal,
       "Tabla de Evolución Horaria de Cargas de Calefacción para Punta en el Local, a Temperatura Variable ( kW):"},
      {&o.cbEvoCalBat,
       [&r, f] {
         f->PonIndice("rgCriterioCal", 1);
         ponMes(*f, "rgCal", "cbMaximoCal", "mesMaximoCalTV", r.indiceMesPuntaBateria[1]);
         rellenaTV(r, *f);
       },
       "HorarioC1Inv", "listaSeriesCalTV", {0, 15}, "EHI1B.jpg",
       "Resultados Horarios de Calefacción para Punta en la Batería, a Temperatura Variable", pieCal,
       "Tabla de Evolución Horaria de Cargas de Calefacción para Punta en la Batería, a Temperatura Variable (kW):"},
      {&o.cbEvoRefLoc,
       [&r, f] {
         f->PonIndice("rgCriterioRef", 0);
         ponMes(*f, "rgRef", "cbMaximoRef", "mesMaximoRefTV", r.indiceMesPuntaLocal[0]);
         rellenaTV(r, *f);
       },
       "HorarioC1Ver", "listaSeriesRefTV", {0, 15, 47}, "EHV1.jpg",
       " Resultados Horarios de Refrigeración para Punta en el Local, a Temperatura Variable", pieRef,
       "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en el Local, a Temperatura Variable ( kW):"},
      {&o.cbEvoRefBat,
       [&r, f] {
         f->PonIndice("rgCriterioRef", 1);
         ponMes(*f, "rgRef", "cbMaximoRef", "mesMaximoRefTV", r.indiceMesPuntaBateria[0]);
         rellenaTV(r, *f);
       },
       "HorarioC1Ver", "listaSeriesRefTV", {0, 15, 47}, "EHV1B.jpg",
       " Resultados Horarios de Refrigeración para Punta en la Batería, a Temperatura Variable", pieRef,
       "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en la Batería, a Temperatura Variable ( kW):"},
      {&o.cbEvoCalLocC,
       [&r, f] {
         f->PonIndice("rgCriterioCalC", 0);
         ponMes(*f, "rgCalC", "cbMaximoCalC", "mesMaximoCalTC", r.indiceMesPuntaLocal[3]);
         rellenaTC(r, *f);
       },
       "HorarioC1InvC", "listaSeriesCalTC", {0, 15}, "EHI1C.jpg",
       "Resultados Horarios de Calefacción para Punta en el Local, a Temperatura Constante", pieCal,
       "Tabla de Evolución Horaria de Cargas de Calefacción para Punta en el Local, a Temperatura Constante ( kW):"},
      {&o.cbEvoCalBatC, nullptr, "HorarioC1InvC", "listaSeriesCalTC", {0, 15}, "EHI1CB.jpg",
       "Resultados Horarios de Calefacción para Punta en la Batería, a Temperatura Constante", pieCal,
       "Tabla de Evolución Horaria de Cargas de Calefacción para Punta en la Batería, a Temperatura Constante ( kW):"},
      {&o.cbEvoRefLocC,
       [&r, f] {
         f->PonIndice("rgCriterioRefC", 0);
         ponMes(*f, "rgRefC", "cbMaximoRefC", "mesMaximoRefTC", r.indiceMesPuntaLocal[2]);
         rellenaTC(r, *f);
       },
       "HorarioC1VerC", "listaSeriesRefTC", {0, 15, 47}, "EHV1C.jpg",
       "Resultados Horarios de Refrigeración para Punta en el Local, a Temperatura Constante", pieRef,
       "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en el Local, a Temperatura Constante ( kW):"},
      {&o.cbEvoRefBatC, [&r, f] { bateriaTC(r, *f); }, "HorarioC1VerC", "listaSeriesRefTC", {0, 15, 47}, "EHV1CB.jpg",
       "Resultados Horarios de Refrigeración para Punta en la Batería, a Temperatura Constante", pieRef,
       "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en la Batería, a Temperatura Constante ( kW):"},
  }};
}

// An hourly part, drawn on the window; without one there is nothing to draw. Before the
// first printed, every load series of the four charts goes out of the chart and its
// legend, so each chart shows the part's series alone.
void escribeHoraria(DocumentoPDF& d, FormularioResEspacio* f, const Horaria& h, bool& seriesApagadas) {
  if (!*h.opcion || !f) return;
  if (h.prepara) h.prepara();
  if (!seriesApagadas) {
    for (const char* l : kSeries)
      for (int s = 0; s < kSeriesLista; ++s) f->PonSerieActiva(l, s, false, false);
    seriesApagadas = true;
  }
  for (int s : h.series) f->PonSerieActiva(h.lista, s, true, true);
  f->PonTituloSerie(h.lista, 0, "Local Sensible");
  const std::string ruta = Directorios::DameInstancia()->DameRutaTemporal(h.fichero);
  // A chart that could not be saved leaves its picture out, never the last space's.
  const bool guardado = f->GuardaGrafico(h.grafico, ruta);
  f->PonTituloSerie(h.lista, 0, "Total");
  saltoPagina(d);
  d.EscribeTitulo(h.titulo, 2);
  if (guardado) d.InsertaImagen(ruta, 0.7f);
  d.EscribePieFigura(h.pie);
  ResEspacio::ListaSeries lista{};
  for (int s = 0; s < kSeriesLista; ++s) lista[std::size_t(s)] = f->DameValoresSerie(h.lista, s);
  ResEspacio::EscribePDFDesglose(d, lista, h.tituloTabla);
}

}  // namespace

void ResEspacio::EscribePDFCargas(DocumentoPDF& d) {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  const Defectos* o = Defectos::DameInstancia();

  EstadoVentana antes;
  if (f) {
    antes = GuardaYVaciaVentana(*f);
    f->PonIndice("rgCriterioCal", 0);
    ponMes(*f, "rgCal", "cbMaximoCal", "mesMaximoCalTV", indiceMesPuntaLocal[1]);
    rellenaTV(*this, *f);
  }

  parrafo(d, "Superficie: " + ConfiguracionRegional::RealATextoFijo(superficie, 1) + " m²");

  const std::array<TablaPuntaInforme, 4> tablas = tablasPunta(*this, *o);
  const std::array<Horaria, 8> horarias = horariasPunta(*this, f, *o);
  bool seriesApagadas = false;

  // Heating and cooling at variable temperature.
  if (*tablas[0].opcion) escribeTablaPunta(d, tablas[0]);
  for (int i = 0; i < 2; ++i) escribeHoraria(d, f, horarias[i], seriesApagadas);
  d.altoLinea = 0.6f * cm;
  if (*tablas[1].opcion) {
    if (o->cbTPCal || o->cbEvoCalLoc || o->cbEvoCalBat) saltoPagina(d);
    escribeTablaPunta(d, tablas[1]);
  }
  for (int i = 2; i < 4; ++i) escribeHoraria(d, f, horarias[i], seriesApagadas);
  d.altoLinea = 0.6f * cm;

  // Heating and cooling at constant temperature.
  if (*tablas[2].opcion) {
    saltoPagina(d);
    escribeTablaPunta(d, tablas[2]);
  }
  escribeHoraria(d, f, horarias[4], seriesApagadas);
  if (f && (o->cbEvoCalBatC || o->cbEvoRefBatC)) bateriaTC(*this, *f);
  escribeHoraria(d, f, horarias[5], seriesApagadas);
  if (*tablas[3].opcion) {
    saltoPagina(d);
    escribeTablaPunta(d, tablas[3]);
  }
  for (int i = 6; i < 8; ++i) escribeHoraria(d, f, horarias[i], seriesApagadas);

  if (!f) return;
  RestauraVentana(*f, antes);
  if (ResEspacio* actual = f->DameResultadoActual()) {
    actual->RellenaCargasPuntaTV(antes.meses[1], antes.meses[0]);
    actual->RellenaCargasPuntaTC(antes.meses[3], antes.meses[2]);
  }
  for (const char* g : {"HorarioC1Inv", "HorarioC1InvC", "HorarioC1Ver", "HorarioC1VerC"}) f->Repinta(g);
}
