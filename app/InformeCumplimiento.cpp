// The compliance report of a calculation, from the model, the project's folders and the
// calculation's value: cover and general data, the verdict with the demands, the minimum
// requirements, the building's description, the results by space, the checklist and the
// spaces whose moisture must be justified.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/InformesCalculo.h"
#include "app/ResultadoCalculo.h"
#include "app/Subsistemas.h"
#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/TextoPropiedad.h"
#include "library/GestorBD.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "platform/MotivoEscritura.h"
#include "reports/ComprobacionLibreria.h"
#include "reports/DocumentoPDFTarvo.h"
#include "results/PatronTarvo.h"
#include "results/ResultadosTarvo.h"

namespace {

constexpr const char* kGrafico = "graficoEdi.jpg";

// The children of a container by name, in its order; names it no longer finds are
// skipped.
std::vector<ObjetoBase*> hijos(ObjetoBase* padre) {
  std::vector<ObjetoBase*> v;
  auto* c = dynamic_cast<Contenedor*>(padre);
  if (!c) return v;
  ListaCadenas nombres;
  c->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (ObjetoBase* o = c->BuscaPorNombre(n)) v.push_back(o);
  return v;
}

bool regional() { return Idioma::DameInstancia()->DameIdioma() == Idioma::Regional; }

// The eight junction kinds of the report's thermal-bridge table; the set's ninth kind
// (the buried vertical junction) is not one of its rows.
struct FilaPuente {
  const char* etiqueta;
  const char* transmitancia;
  const char* factor;
};
constexpr FilaPuente kFilasPuentes[] = {
    {"Encuentro forjado-fachada", "For trans", "For efe"},
    {"Encuentro suelo exterior-fachada", "EsqEnt trans", "EsqEnt efe"},
    {"Encuentro cubierta-fachada", "EsqSal trans", "EsqSal efe"},
    {"Esquina saliente", "CEsqSal trans", "CEsqSal efe"},
    {"Hueco ventana", "CHue trans", "CHue efe"},
    {"Esquina entrante", "CEsqEnt trans", "CEsqEnt efe"},
    {"Pilar", "CPil trans", "CPil efe"},
    {"Unión solera pared exterior", "UniSol trans", "UniSol efe"},
};

void escribePuentesTermicos(DocumentoPDFTarvo& doc, ObjetoBase* puentes) {
  doc.EscribeTitulo("Puentes Térmicos", 1);
  doc.EscribeAvisoPuentesTermicos();
  const ListaCadenas anchos = {"0.5", "0.25", "0.25"};
  doc.EscribeFilaTabla({"", "Y W/(mK)", "FRSI"}, anchos, {"Black", "Black", "Black"});
  const ListaCadenas estilos = {"Black-Izq", "Normal-dch", "Normal-dch"};
  for (const FilaPuente& f : kFilasPuentes) {
    // Without the building's set there is no value to print: the cells stay empty
    // rather than show a zero that nobody entered.
    std::string psi, frsi;
    if (puentes) {
      float t = 0, e = 0;
      puentes->DamePropiedad(f.transmitancia, t);
      puentes->DamePropiedad(f.factor, e);
      psi = ConfiguracionRegional::RealATextoFijo(t, 2);
      frsi = ConfiguracionRegional::RealATextoFijo(e, 2);
    }
    doc.EscribeFilaTabla({f.etiqueta, psi, frsi}, anchos, estilos);
  }
}

// The page ended and a new one begun. Ending a page leaves the last line at the top
// edge; the chapters that follow place themselves from it, so it is brought to the new
// page's first line.
void saltaPagina(DocumentoPDFTarvo& doc) {
  // A chapter that filled its page has begun the next one already.
  if (doc.PaginaEnBlanco()) return;
  doc.FinPagina();
  doc.NuevaPagina();
  doc.ultimaLinea = doc.lineaActual;
}

// The detailed report's description of the building: its spaces, its opaque and glazed
// constructions and, outside the regional texts, its thermal bridges.
void escribeDescripcion(DocumentoPDFTarvo& doc, const DatosInforme& d) {
  ListaCadenas lista;
  doc.EscribeCapituloEspacios();
  for (ObjetoBase* planta : hijos(d.edificio))
    for (ObjetoBase* espacio : hijos(planta)) {
      lista.clear();
      espacio->ImprimeElementoPDF(lista);
      doc.EscribeFilaEspacio(lista);
    }

  GestorBD* gestorBD = d.gestorBD;
  doc.EscribeTitulo("Cerramientos opacos", 1);
  if (gestorBD) gestorBD->InformeMaterialesPDF(doc);
  doc.EscribeCapituloComposicion();
  if (gestorBD) gestorBD->InformeCerramientosPDF(doc, true);
  doc.SaltaFila();
  informes::EscribeSemitransparentes(doc, gestorBD, regional() ? "Vanos" : "Huecos");

  if (!regional()) escribePuentesTermicos(doc, d.puentes);
}

// The summary leaves the description out, but still reads the library for its checklist.
void compruebaLibreria(DocumentoPDFTarvo& doc, GestorBD* gestorBD) {
  if (!gestorBD) return;
  ComprobacionLibreria comprobacion(doc);
  gestorBD->InformeMaterialesPDF(comprobacion);
  gestorBD->InformeCerramientosPDF(comprobacion, true);
  gestorBD->InformeVidriosPDF(comprobacion);
  gestorBD->InformeMarcosPDF(comprobacion);
}

// The verdict with the demands' table: the percentages of the results, then the demands
// themselves, kWh/m² a year (heating comes as a loss), after the shares; the chart of the
// demands below it.
void escribeVeredicto(DocumentoPDFTarvo& doc, const DatosInforme& d, bool cumple) {
  ListaCadenas lista;
  if (d.resultados) d.resultados->FormateaValorEdificio(lista);
  if (regional()) {
    doc.EscribeConformidadConsumo(cumple, lista);
    saltaPagina(doc);
    doc.EscribeTitulo("Conformidad Cerramientos Opacos", 1);
    const std::string registro = d.directorios->DameRutaResultadosProyecto(d.nombreProyecto + ".log");
    doc.EscribeConformidadOpacos(registro, TextoPropiedad(d.edificio, "Cod Zona"), TextoPropiedad(d.edificio, "Zona"));
    doc.EscribeConformidadHuecos(registro);
    return;
  }
  if (d.resultados)
    for (const char* clave : {"CalTotal", "RefTotal", "CalTotal referencia", "RefTotal referencia"}) {
      float v = 0.0f;
      d.resultados->DamePropiedad(clave, v);
      lista.push_back(patrontarvo::Formatea(std::fabs(v), 2));
    }
  doc.EscribeConformidad(cumple, lista);
  // The chart is drawn from these results: one left by an earlier report of another
  // project must never stand in for it.
  const std::string grafico = d.directorios->DameRutaTemporal(kGrafico);
  std::error_code ec;
  std::filesystem::remove(grafico, ec);
  if (d.dibujos && d.resultados && d.dibujos->GuardaGraficoEdificio(*d.resultados, grafico))
    doc.InsertaImagen(grafico, 0.5f);
  // The notice is about the partitions of dwellings: a tertiary building has none.
  if (TextoPropiedad(d.edificio, "Tipo edificio") != "Terciario") doc.EscribeAvisoParticiones();
  saltaPagina(doc);
}

// The results by space: not in the English texts.
void escribeResultadosEspacios(DocumentoPDFTarvo& doc, ResultadosTarvo* resultados) {
  if (Idioma::DameInstancia()->DameIdioma() == Idioma::Ingles) return;
  saltaPagina(doc);
  doc.EscribeCapituloResultados();
  ListaCadenas l1, l2, l3, l4, l5, l6, l7;
  if (resultados) resultados->FormateaValoresEdificio(l1, l2, l3, l4, l5, l6, l7);
  doc.EscribeCapituloResultadosEspacios();
  doc.EscribeTablaResultadosEspacios(l1, l2, l3, l4, l5, l6, l7);
}

// The spaces whose moisture production is given instead of a hygrometry class.
void escribeHigrometria(DocumentoPDFTarvo& doc, Edificio* edificio) {
  bool primera = true;
  ListaCadenas fila;
  for (ObjetoBase* planta : hijos(edificio))
    for (ObjetoBase* o : hijos(planta)) {
      auto* espacio = dynamic_cast<Espacio*>(o);
      if (!espacio) continue;
      bool clase = true;
      espacio->DamePropiedad("Clase higrometría", clase);
      if (clase) continue;
      if (primera) {
        doc.EscribeAvisoHumedad();
        doc.IniciaTablaHigrometria();
        primera = false;
      }
      fila.clear();
      espacio->DameFilaResumen(fila);
      doc.EscribeFilaHigrometria(fila);
    }
}

}  // namespace

namespace informes {

std::vector<std::string> DatosGenerales(const DatosInforme& d) {
  ListaCadenas datos;
  if (d.descripcion) {
    d.descripcion->ListaDatos(datos);
    return datos;
  }
  return {d.nombreProyecto, TextoPropiedad(d.edificio, "Localidad"), "", "", "", "", "", "", "",
          TextoPropiedad(d.edificio, "Tipo edificio"), TextoPropiedad(d.edificio, "RefCatastral")};
}

std::string RutaRegistroMotor(const DatosInforme& d) {
  return d.directorios ? d.directorios->DameRutaTemporalProyecto(d.nombreProyecto + ".log") : std::string();
}

bool Veredicto(const DatosInforme& d, bool& cumple) {
  const std::string registro = RutaRegistroMotor(d);
  const std::string sello =
      d.directorios ? d.directorios->DameRutaResultadosProyecto(d.nombreProyecto + ".sello") : d.nombreProyecto;
  if (!d.resultado || !d.directorios || !d.resultado->VeredictoDelRegistro(registro, regional())) {
    mensajes::muestra("El registro del cálculo " + sello +
                          " no da el veredicto del proyecto tal como está (falta, es de otro estado del "
                          "proyecto o su registro de requisitos mínimos " + registro +
                          " no declara ninguno): no se hace el informe. Calcule el proyecto de nuevo.",
                      "Error", mensajes::Icono::Error);
    return false;
  }
  // A record of this file that was not calculated since it was opened, saved under another
  // name or edited is not the project as it stands.
  if (!d.resultado->Vigente()) {
    mensajes::muestra("Los resultados no son los del proyecto tal como está ahora (sin calcular desde "
                      "que se abrió, se guardó con otro nombre o se modificó): no se hace el "
                      "informe. Calcule el proyecto de nuevo.",
                      "Error", mensajes::Icono::Error);
    return false;
  }
  cumple = d.resultado->Cumple();
  return true;
}

void EscribeSemitransparentes(DocumentoPDFTarvo& doc, GestorBD* gestorBD, const char* tituloHuecos) {
  if (!gestorBD || !gestorBD->ImprimeSemitransparentes()) return;
  doc.EscribeTitulo("Cerramientos semitransparentes", 1);
  gestorBD->InformeVidriosPDF(doc);
  gestorBD->InformeMarcosPDF(doc);
  if (!gestorBD->ImprimeHuecos()) return;
  doc.EscribeTitulo(tituloHuecos, 2);
  gestorBD->InformeHuecosPDF(doc);
}

bool Cumplimiento(const DatosInforme& d, const std::string& ruta, bool resumido) {
  // The verdict is the calculation's: no report states one without it.
  bool cumple = false;
  if (!Veredicto(d, cumple)) return false;
  // The library chapters print what the building uses: the marks are made afresh.
  if (d.gestorBD) d.gestorBD->LimpiaUtilizados();
  if (d.edificio) d.edificio->MarcaReferencias();
  DocumentoPDFTarvo doc;
  doc.PonCumplimiento();
  if (!doc.AbreEn(ruta)) return false;

  const ListaCadenas datos = DatosGenerales(d);
  doc.EscribePortada(datos);
  doc.NuevaPagina();
  doc.ultimaLinea = doc.lineaActual;
  doc.EscribeDatosGenerales(datos);
  escribeVeredicto(doc, d, cumple);
  doc.EscribeCondicionesDistintas(d.libreriaCondiciones, d.condicionesDistintas);

  // Minimum requirements, from the temporary folder's log; a chapter that ends its page
  // begins the next one.
  doc.EscribeRequerimientosDesdeLog(d.nombreProyecto);
  doc.ultimaLinea = doc.lineaActual;
  if (!resumido)
    escribeDescripcion(doc, d);
  else
    compruebaLibreria(doc, d.gestorBD);
  escribeResultadosEspacios(doc, d.resultados);

  // Checklist, then the spaces whose moisture must be justified.
  ListaCadenas lista;
  if (d.puentes) d.puentes->ImprimeElementoPDF(lista);
  doc.EscribeListaComprobacion(lista);
  escribeHigrometria(doc, d.edificio);

  doc.FinPagina();
  // A file that could not be written whole is no report: which file, and why.
  if (!doc.Cierra()) {
    mensajes::muestra(ficheros::noSeEscribe(ruta, ficheros::ultimoErrorEscritura()), "Error", mensajes::Icono::Error);
    return false;
  }
  return true;
}

}  // namespace informes
