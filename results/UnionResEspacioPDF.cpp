// The space group chapters of the demand and peak-load reports.

#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/MedidasPagina.h"
#include "core/Texto1252.h"
#include "reports/DocumentoPDF.h"
#include "results/FormularioResEspacio.h"
#include "results/ResEspacio.h"
#include "results/UnionResEspacio.h"
#include "results/VentanaResultados.h"

namespace {

std::string fijo(double v, int decimales) { return ConfiguracionRegional::RealATextoFijo(v, decimales); }
}  // namespace

void UnionResEspacio::EscribePDFDesglose(DocumentoPDF& d, const ListaSeries& lista, const std::string& titulo) {
  ResEspacio::EscribePDFDesglose(d, lista, titulo);
}

void UnionResEspacio::EscribePDFMensual(DocumentoPDF& d) {
  // The charts and the table in kWh/m² whatever unit the user chose: the table takes the
  // group's bars as they show in that unit.
  std::array<double, 12> calM{}, refM{};
  const ResEspacio::GraficosMensuales g = ResEspacio::GuardaGraficosMensuales(*this, [&] {
    for (std::size_t m = 0; m < 12; ++m) {
      calM[m] = m < serieCal.puntos.size() ? serieCal.puntos[m].valor : 0.0;
      refM[m] = m < serieRef.puntos.size() ? serieRef.puntos[m].valor : 0.0;
    }
  });
  ResEspacio::EscribePDFTablaMensual(d, calM, refM, superficie, g.cal, g.ref);

  // The breakdowns as the window's grids show them.
  Defectos* opciones = Defectos::DameInstancia();
  if (opciones->cbDesgloseConcept) {
    std::vector<ListaCadenas> filas;
    for (int r = 0; r < 8; ++r) {
      const std::size_t c = std::size_t(r);
      ListaCadenas celdas = {espacios.empty() ? std::string() : texto1252::aUtf8(espacios.front()->nombresConceptos[c])};
      for (int k = 0; k < 6; ++k) celdas.push_back(fijo(MediaConcepto(r, k), 2));
      filas.push_back(celdas);
    }
    ResEspacio::EscribePDFPaginaDesglose(d, "Desglose por Conceptos (kWh/m²)", "Concepto", filas);
  }
  if (opciones->cbDesgloseCompo) {
    std::vector<ListaCadenas> filas;
    for (const FilaComponente& c : FilasComponentes()) {
      ListaCadenas fila = {texto1252::aUtf8(c.nombre)};
      for (float v : c.valores) fila.push_back(fijo(v, 2));
      filas.push_back(fila);
    }
    ResEspacio::EscribePDFPaginaDesglose(d, "Desglose por Componentes (kWh/m²)", "Componente", filas);
  }
}

namespace {

using medidas::cm;

// One run of the peak-load chapter: heating or cooling, at variable or constant
// temperature.
struct Seccion {
  const char* titulo;
  bool frio, tc;
  const char* tituloResumen;  // first cell of the summary's title row
  const char* bateria;        // title of the coil criterion
  int opcionResumen;
};

// One hourly page of a section.
struct Pagina {
  int criterio;  // 0 room, 1 coil
  const char* imagen;
  const char* encabezado;
  const char* tituloTabla;
  int opcion;
};

// To 0.01 kW, as the spaces' own chapters.
std::string kw1(float w) { return ConfiguracionRegional::RealATextoFijo(0.001 * double(w), 2); }

const char* const kListas[4] = {"cbSeriesCal", "cbSeriesRef", "cbSeriesCalC", "cbSeriesRefC"};
const char* const kSeries[4] = {"listaSeriesCalTV", "listaSeriesRefTV", "listaSeriesCalTC", "listaSeriesRefTC"};
const char* const kMeses[4] = {"rgCal", "rgRef", "rgCalC", "rgRefC"};

// What the chapter changes on the form, given back at its end.
struct EstadoFormulario {
  std::array<std::array<bool, 14>, 4> marcas{};
  std::array<std::array<bool, 48>, 4> activas{}, enLeyenda{};
  int meses[4] = {};
};

// The check lists cleared and the sites and kinds on their first item; the series lists
// as the user had them (setting the check lists runs no handler).
EstadoFormulario guardaYVacia(FormularioResEspacio& f) {
  EstadoFormulario e;
  for (std::size_t l = 0; l < 4; ++l)
    for (int i = 0; i < 14; ++i) {
      e.marcas[l][std::size_t(i)] = f.MarcadoLista(kListas[l], i);
      f.PonMarcadoLista(kListas[l], i, false);
    }
  for (const char* g : {"rgSitioRef", "rgTipoRef", "rgSitioCal", "rgTipoCal", "rgSitioRefC", "rgTipoRefC", "rgSitioCalC",
                        "rgTipoCalC"})
    f.PonIndice(g, 0);
  for (std::size_t l = 0; l < 4; ++l)
    for (int i = 0; i < 48; ++i) {
      e.activas[l][std::size_t(i)] = f.SerieActiva(kSeries[l], i);
      e.enLeyenda[l][std::size_t(i)] = f.SerieEnLeyenda(kSeries[l], i);
    }
  for (int i = 0; i < 4; ++i) e.meses[i] = f.DameIndice(kMeses[i]);
  return e;
}

// What the user had, the criteria on their first item.
void restaura(FormularioResEspacio& f, const EstadoFormulario& e) {
  for (int i = 0; i < 4; ++i) f.PonIndice(kMeses[i], e.meses[i]);
  for (std::size_t l = 0; l < 4; ++l)
    for (int i = 0; i < 14; ++i) f.PonMarcadoLista(kListas[l], i, e.marcas[l][std::size_t(i)]);
  for (std::size_t l = 0; l < 4; ++l)
    for (int i = 0; i < 48; ++i) f.PonSerieActiva(kSeries[l], i, e.activas[l][std::size_t(i)], e.enLeyenda[l][std::size_t(i)]);
  for (const char* g : {"HorarioC1Inv", "HorarioC1InvC", "HorarioC1Ver", "HorarioC1VerC"}) f.Repinta(g);
  for (const char* c : {"rgCriterioRef", "rgCriterioRefC", "rgCriterioCal", "rgCriterioCalC"}) f.PonIndice(c, 0);
}

// Selects a month and runs the group box of "Mostrar Máximo" of its selector.
void mes(FormularioResEspacio& f, const char* grupo, const char* casilla, const char* miembro, int m) {
  f.PonIndice(grupo, m);
  f.PonMesMaximo(miembro, m);
  f.PulsaMaximo(casilla);
}

// A section's summary and breakdown tables, room and coil side by side.
void escribeResumenPunta(DocumentoPDF& d, const Seccion& sec, const UnionResEspacio::TablaPunta* const registros[2]) {
  const int columnas = sec.frio ? 3 : 2;
  d.EscribeTitulo(sec.titulo, 2);
  d.EscribeParrafo(" ", "", 3, 12);
  d.altoLinea = 0.6f * cm;
  const ListaCadenas anchosTitulo = {"0.202", "0.399", "0.399"};
  ListaCadenas cabecera = {"  "}, anchos = {"0.202"};
  const char* const nombres[3] = {"Sensible", "Latente", "Total"};
  for (int k = 0; k < 2; ++k)
    for (int c = 0; c < columnas; ++c) {
      cabecera.push_back(nombres[c]);
      anchos.push_back(columnas == 2 ? "0.1995" : "0.133");
    }
  auto tabla = [&](const char* primero, const std::vector<tablapunta::FilaDesglose>& filas) {
    d.EscribeTituloTabla({primero, "Para Punta Sensible en el Local", sec.bateria}, anchosTitulo);
    d.EscribeCabeceraTabla(cabecera, anchos);
    for (const tablapunta::FilaDesglose& r : filas) {
      // The heating tables repeat their header at the top of a new page.
      if (!sec.frio && d.CompruebaSaltoPagina()) d.EscribeCabeceraTabla(cabecera, anchos);
      ListaCadenas fila = {r.texto};
      for (int k = 0; k < 2; ++k)
        for (int c = 0; c < columnas; ++c) fila.push_back(kw1((*registros[k])[r.fila][std::size_t(c)]));
      d.EscribeFilaTabla(fila, anchos);
    }
  };
  using tablapunta::kPunta;
  tabla(sec.tituloResumen, {{tablapunta::Local, kPunta[0]},
                            {tablapunta::Ventilacion, kPunta[1]},
                            {tablapunta::Total, kPunta[2]}});
  d.EscribeParrafo(" ", "", 3, 12);
  d.EscribeParrafo("Desglose:", "", 3, 12);
  tabla("kW", {std::begin(tablapunta::kDesglose), std::end(tablapunta::kDesglose)});
}

// The month and criterion of an hourly page (p: 0 room, 1 coil) put on the form, and the
// chart filled for them.
void preparaHoraria(UnionResEspacio& u, FormularioResEspacio& f, const Seccion& sec, const Pagina& pag, int p) {
  const std::string lado = sec.frio ? "Ref" : "Cal";
  if (!sec.tc) {
    const int m = sec.frio ? (p == 0 ? u.mesPuntaRef : u.mesPuntaRefB) : (p == 0 ? u.mesPuntaCal : u.mesPuntaCalB);
    f.PonIndice("rgCriterio" + lado, pag.criterio);
    mes(f, ("rg" + lado).c_str(), ("cbMaximo" + lado).c_str(), ("mesMaximo" + lado + "TV").c_str(), m);
    u.RellenaGraficoEspacio(f.DameIndice("rgRef"), f.DameIndice("rgCal"));
  } else if (p == 0) {
    f.PonIndice("rgCriterio" + lado + "C", 0);
    mes(f, ("rg" + lado + "C").c_str(), ("cbMaximo" + lado + "C").c_str(), ("mesMaximo" + lado + "TC").c_str(),
        sec.frio ? u.mesPuntaRefC : u.mesPuntaCalC);
    u.RellenaGraficoMaximos(f.DameIndice("rgRefC"), f.DameIndice("rgCalC"));
  } else {
    // Both constant-temperature coil pages put both criteria on the coil item.
    if (!sec.frio) f.PonIndice("rgCriterioCalC", 1);
    f.PonIndice("rgCriterioRefC", 1);
    mes(f, "rgCalC", "cbMaximoCalC", "mesMaximoCalTC", u.mesPuntaCalCB);
    mes(f, "rgRefC", "cbMaximoRefC", "mesMaximoRefTC", u.mesPuntaRefCB);
    u.RellenaGraficoMaximos(f.DameIndice("rgRefC"), f.DameIndice("rgCalC"));
  }
}

// An hourly page: its chart with the room's sensible, latent (cooling) and total series,
// and its table.
void escribeHoraria(DocumentoPDF& d, FormularioResEspacio& f, const Seccion& sec, const Pagina& pag,
                    const std::string& lista, const UnionResEspacio::ListaSeries& valores) {
  d.FinPagina();
  d.NuevaPagina();
  d.EscribeTitulo(pag.encabezado, 2);
  std::vector<int> visibles = {0, 15};
  if (sec.frio) visibles.push_back(47);
  for (int i : visibles) f.PonSerieActiva(lista, i, true, true);
  f.PonTituloSerie(lista, 0, "Local Sensible");
  const std::string ruta = Directorios::DameInstancia()->DameRutaTemporal(pag.imagen);
  const std::string grafico = std::string(sec.frio ? "HorarioC1Ver" : "HorarioC1Inv") + (sec.tc ? "C" : "");
  const bool guardado = f.GuardaGrafico(grafico, ruta);
  f.PonTituloSerie(lista, 0, "Total");
  if (guardado) d.InsertaImagen(ruta, 0.7f);
  d.EscribePieFigura(sec.frio ? " Carga de Refrigeración (W)" : " Carga de Calefacción (W)");
  UnionResEspacio::EscribePDFDesglose(d, valores, pag.tituloTabla);
}

}  // namespace

void UnionResEspacio::EscribePDFCargas(DocumentoPDF& d) {
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  if (!f) return;
  Defectos* o = Defectos::DameInstancia();

  // The form as the chapter needs it; what the user had is given back at the end.
  const EstadoFormulario antes = guardaYVacia(*f);

  // The room page of the heating run at variable temperature.
  f->PonIndice("rgCriterioCal", 0);
  mes(*f, "rgCal", "cbMaximoCal", "mesMaximoCalTV", mesPuntaCal);
  RellenaGraficoEspacio(f->DameIndice("rgRef"), f->DameIndice("rgCal"));

  d.EscribeParrafo("Superficie: " + ConfiguracionRegional::RealATextoFijo(superficie, 1), " m²", 3, 12);
  for (const char* s : kSeries)
    for (int i = 0; i < 48; ++i) f->PonSerieActiva(s, i, false, false);

  const Seccion secciones[4] = {
      {"Carga Punta de Calefacción a Temperatura Variable (kW)", false, false, " kW", "Para Punta Sensible en la Batería",
       o->cbTPCal},
      {"Carga Punta de Refrigeración, a Temperatura Variable (kW)", true, false, "kW", "Para Punta Total en la Batería",
       o->cbTPRef},
      {"Carga Punta de Calefacción a Temperatura Constante (kW)", false, true, "kW", "Para Punta Sensible en la Batería",
       o->cbTPCalC},
      {"Carga Punta de Refrigeración, a Temperatura Constante (kW)", true, true, "kW", "Para Punta Total en la Batería",
       o->cbTPRefC},
  };
  const Pagina paginas[4][2] = {
      {{0, "EHI1.jpg", "Resultados Horarios de Calefacción para Punta en el Local, a Temperatura Variable",
        "Tabla de Evolución Horaria de Cargas de Calefacción para Punta en el Local, a Temperatura Variable ( kW):",
        o->cbEvoCalLoc},
       {1, "EHI1B.jpg", "Resultados Horarios de Calefacción para Punta en la Batería, a Temperatura Variable",
        "Tabla de Evolución Horaria de Cargas de Calefacción para Punta en la Batería, a Temperatura Variable (kW):",
        o->cbEvoCalBat}},
      {{0, "EHV1.jpg", " Resultados Horarios de Refrigeración para Punta en el Local, a Temperatura Variable",
        "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en el Local, a Temperatura Variable ( kW):",
        o->cbEvoRefLoc},
       {1, "EHV1B.jpg", " Resultados Horarios de Refrigeración para Punta en la Batería, a Temperatura Variable",
        "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en la Batería, a Temperatura Variable ( kW):",
        o->cbEvoRefBat}},
      {{0, "EHI1C.jpg", "Resultados Horarios de Calefacción para Punta en el Local, a Temperatura Constante",
        "Tabla de Evolución Horaria de Cargas de Calefacción para Punta en el Local, a Temperatura Constante ( kW):",
        o->cbEvoCalLocC},
       {1, "EHI1CB.jpg", "Resultados Horarios de Calefacción para Punta en la Batería, a Temperatura Constante",
        "Tabla de Evolución Horaria de Cargas de Calefacción para Punta en la Batería, a Temperatura Constante ( kW):",
        o->cbEvoCalBatC}},
      {{0, "EHV1C.jpg", "Resultados Horarios de Refrigeración para Punta en el Local, a Temperatura Constante",
        "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en el Local, a Temperatura Constante ( kW):",
        o->cbEvoRefLocC},
       {1, "EHV1CB.jpg", "Resultados Horarios de Refrigeración para Punta en la Batería, a Temperatura Constante",
        "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en la Batería, a Temperatura Constante ( kW):",
        o->cbEvoRefBatC}},
  };
  const TablaPunta* registros[4][2] = {{&maxCal, &maxCalB}, {&maxRef, &maxRefB}, {&maxCalC, &maxCalCB}, {&maxRefC, &maxRefCB}};

  const ListaSeries* valores[4] = {&seriesCalTV, &seriesRefTV, &seriesCalTC, &seriesRefTC};

  for (int s = 0; s < 4; ++s) {
    const Seccion& sec = secciones[s];
    if (sec.opcionResumen) {
      const bool nuevaPagina = s >= 2 || (s == 1 && (o->cbTPCal || o->cbEvoCalLoc || o->cbEvoCalBat));
      if (nuevaPagina) {
        d.FinPagina();
        d.NuevaPagina();
      }
      escribeResumenPunta(d, sec, registros[s]);
    }
    d.altoLinea = 0.6f * cm;

    // The hourly pages, room then coil.
    for (int p = 0; p < 2; ++p) {
      const Pagina& pag = paginas[s][p];
      const bool cocC = s == 2 && p == 1;
      const bool selecciona = cocC ? (o->cbEvoCalBatC || o->cbEvoRefBatC) : pag.opcion != 0;
      if (!selecciona) continue;
      preparaHoraria(*this, *f, sec, pag, p);
      if (cocC && !o->cbEvoCalBatC) continue;
      escribeHoraria(d, *f, sec, pag, kSeries[s], *valores[s]);
    }
  }

  restaura(*f, antes);
}
