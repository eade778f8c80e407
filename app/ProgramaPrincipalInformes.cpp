// The PDF command of the main window and the reports it builds itself: the compliance
// report of the demand-limitation edition and the additional-capacities report. The
// demand reports come from their own subsystem (InformesEdicion); the certification
// report is InformeCertificacion.cpp.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VentanaPrograma.h"
#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/NumeroC.h"
#include "core/Util.h"
#include "core/Version.h"
#include "library/GestorBD.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "platform/MotivoEscritura.h"
#include "reports/ComprobacionLibreria.h"
#include "reports/DocumentoPDFTarvo.h"
#include "results/PatronTarvo.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResultadosTarvo.h"
#include "results/VistaResultadosTB.h"

namespace fs = std::filesystem;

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

std::string texto(ObjetoBase* o, const std::string& propiedad) {
  std::string v;
  if (o) o->DamePropiedad(propiedad, v);
  return v;
}

// The general-data list of the cover and general-data pages: the description's. Without
// the description only what the program itself knows: the project's name and the
// building's locality, type and cadastral reference.
ListaCadenas datosGenerales(const std::string& proyecto, ObjetoBase* edificio) {
  ListaCadenas datos;
  if (DescripcionInformes* d = subsistemas::DameDescripcionInformes()) {
    d->ListaDatos(datos);
    return datos;
  }
  return {proyecto, texto(edificio, "Localidad"), "", "", "", "", "", "", "", texto(edificio, "Tipo edificio"),
          texto(edificio, "RefCatastral")};
}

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

// The detailed compliance report's description of the building: its spaces, its opaque and
// glazed constructions and, outside the regional texts, its thermal bridges.
void escribeDescripcion(DocumentoPDFTarvo& doc, ObjetoBase* ed, GestorBD* gestorBD, bool regional,
                        ObjetoBase* puentes) {
  ListaCadenas lista;
  doc.EscribeCapituloEspacios();
  for (ObjetoBase* planta : hijos(ed))
    for (ObjetoBase* espacio : hijos(planta)) {
      lista.clear();
      espacio->ImprimeElementoPDF(lista);
      doc.EscribeFilaEspacio(lista);
    }

  doc.EscribeTitulo("Cerramientos opacos", 1);
  if (gestorBD) gestorBD->InformeMaterialesPDF(doc);
  doc.EscribeCapituloComposicion();
  if (gestorBD) gestorBD->InformeCerramientosPDF(doc, true);
  doc.SaltaFila();
  doc.EscribeTitulo("Cerramientos semitransparentes", 1);
  if (gestorBD) {
    gestorBD->InformeVidriosPDF(doc);
    gestorBD->InformeMarcosPDF(doc);
  }
  doc.EscribeTitulo(regional ? "Vanos" : "Huecos", 2);
  if (gestorBD) gestorBD->InformeHuecosPDF(doc);

  if (!regional) escribePuentesTermicos(doc, puentes);
}

}  // namespace

std::string ProgramaPrincipal::RutaInforme(const std::string& sufijo) const {
  // The project's own documents folder: no run hands out a report of another project of
  // that name.
  return directorios->DameRutaDocumentosProyecto(nombreProyecto + sufijo + ".pdf");
}

void ProgramaPrincipal::HabilitaGrabarDiscos(bool habilitado) { ventana_.PonHabilitado("btnGrabarDiscos", habilitado); }

ListaCadenas ProgramaPrincipal::DatosGeneralesInforme() const { return datosGenerales(nombreProyecto, edificio); }

// ---------------------------------------------------------------- the command

void ProgramaPrincipal::Informeresumido1Click() {
  // The certification and demand-limitation editions' button gives the whole report;
  // their menu, each kind.
  if (version->DameVersion() == Version::Brimsel) {
    LevantaBotones();
    InformeCertificacion(true);
    return;
  }
  if (version->DameVersion() == Version::Tarvo) {
    LevantaBotones();
    InformeTarvo(true);
    return;
  }
  btnPDFClick(true);
}

void ProgramaPrincipal::btnPDFClick(bool conEmisor) {
  LevantaBotones();
  switch (version->DameVersion()) {
    case Version::Tarvo:
      InformeTarvo();
      break;
    case Version::Hovnar:
      InformeDemandaYCargas();
      break;
    case Version::Brimsel:
      InformeCertificacion();
      break;
    case Version::Preprocesador:
      InformeCapacidades(6);
      break;
    case Version::CapacidadesAdicionales: {
      const int tipo = conEmisor ? 6 : 7;
      Cambios* c = Cambios::DameInstancia();
      if (c->DameIndicador("Cambios") || c->DameIndicador("Cambios Brimsel")) {
        switch (mensajes::muestra("¿Desea guardar los cambios?", "Confirmación",
                                  mensajes::Icono::Pregunta, mensajes::Botones::SiNoCancelar)) {
          case mensajes::Respuesta::Si:
            // The report follows whatever the save did.
            Guarda();
            InformeCapacidades(tipo);
            break;
          case mensajes::Respuesta::No:
            InformeCapacidades(tipo);
            break;
          default:
            break;
        }
      } else {
        InformeCapacidades(tipo);
      }
      break;
    }
    default:
      break;
  }
}

void ProgramaPrincipal::InformeTarvo(bool resumido) {
  // The record says whether the project as it stands is calculated, and gives its
  // verdict (the regional texts take none from it).
  const bool regional = idioma->DameIdioma() == Idioma::Regional;
  bool cumple = false;
  if (!Resultado().Terminado() || (regional && !Resultado().Vigente())) {
    error->Muestra(58, "");
    HabilitaResultados(false);
    return;
  }
  if (!regional && !VeredictoCalculo(cumple)) return;
  // Asked first: a cancelled dialog writes nothing and says nothing.
  const std::string ruta = DestinoInforme(RutaInforme(""));
  if (ruta.empty()) return;
  CursorEspera(true);
  HabilitaGrabarDiscos(false);
  // The library chapters print what the building uses: the marks are made afresh.
  if (gestorBD) gestorBD->LimpiaUtilizados();
  MarcaReferencias();
  if (InformeCumplimiento(ruta, resumido)) {
    rutaInformeEscrito = ruta;
    mensajes::muestra("El informe se ha guardado en " + ruta + ".", "Información", mensajes::Icono::Informacion);
    ventana_.AbreFichero(ruta);
    HabilitaGrabarDiscos(true);
  }
  CursorEspera(false);
}

std::string ProgramaPrincipal::DestinoInforme(const std::string& escrito) {
  if (!ventana_.HayUsuario()) return escrito;
  DialogoFichero dialogo;
  dialogo.titulo = "Guardar Informe";
  dialogo.filtro = "Ficheros PDF (*.pdf)|*.PDF";
  dialogo.extension = "pdf";
  const fs::path proyecto(rutaProyecto);
  dialogo.directorio = proyecto.has_parent_path() ? proyecto.parent_path().string() : std::string();
  dialogo.nombre = (fs::path(dialogo.directorio) / fs::path(escrito).filename()).string();
  std::string elegido;
  if (!ventana_.DialogoGuardar(dialogo, elegido)) return std::string();
  return elegido;
}

void ProgramaPrincipal::InformeDemandaYCargas() {
  const char* kSinCalculo = "No se puede generar un informe sin haber calculado los resultados antes";
  InformesEdicion* informes = subsistemas::DameInformesEdicion();
  if (!defectos->calDemanda) {
    mensajes::muestra(kSinCalculo, "Error", mensajes::Icono::Ninguno);
  } else if (defectos->cbInformeDemanda) {
    if (informes)
      informes->InformeDemanda();
    else
      mensajes::AvisaNoDisponible("El informe de demanda");
  }
  if (!defectos->calPunta) {
    mensajes::muestra(kSinCalculo, "Error", mensajes::Icono::Ninguno);
  } else if (defectos->cbInformePunta) {
    if (informes)
      informes->InformeCargasPunta();
    else
      mensajes::AvisaNoDisponible("El informe de cargas punta");
  }
}

// ---------------------------------------------------------------- compliance report

bool ProgramaPrincipal::InformeCumplimiento(const std::string& ruta, bool resumido) {
  // The verdict is the calculation record's: no report states one without it.
  bool veredicto = false;
  if (!VeredictoCalculo(veredicto)) return false;
  DocumentoPDFTarvo doc;
  doc.PonCumplimiento();
  if (!doc.AbreEn(ruta.empty() ? RutaInforme("") : ruta)) return false;
  const bool regional = idioma->DameIdioma() == Idioma::Regional;
  ResultadosTarvo* resultados = resultadosTarvo_.get();
  Edificio* ed = edificio;
  ListaCadenas lista;

  // Cover and general data.
  const ListaCadenas datos = datosGenerales(nombreProyecto, ed);
  doc.EscribePortada(datos);
  doc.NuevaPagina();
  doc.ultimaLinea = doc.lineaActual;
  doc.EscribeDatosGenerales(datos);

  // The chart is drawn from these results (with or without a window): one left by an
  // earlier report of another project must never stand in for it.
  const std::string grafico = directorios->DameRutaTemporal(kGrafico);
  std::error_code ec;
  std::filesystem::remove(grafico, ec);
  FabricaResultados* fabrica = subsistemas::DameFabricaResultados();
  const bool hayGrafico = !regional && fabrica && resultados && fabrica->GuardaGraficoEdificio(*resultados, grafico);

  // Verdict.
  if (regional) {
    if (resultados) resultados->FormateaValorEdificio(lista);
    doc.EscribeConformidadConsumo(veredicto, lista);
    saltaPagina(doc);
    doc.EscribeTitulo("Conformidad Cerramientos Opacos", 1);
    const std::string registro = directorios->DameRutaResultadosProyecto(nombreProyecto + ".log");
    doc.EscribeConformidadOpacos(registro, texto(ed, "Cod Zona"), texto(ed, "Zona"));
    doc.EscribeConformidadHuecos(registro);
  } else {
    doc.EscribeConformidad(VeredictoCumplimiento(lista), lista);
    if (hayGrafico) doc.InsertaImagen(grafico, 0.5f);
    // The notice is about the partitions of dwellings: a tertiary building has none.
    if (texto(ed, "Tipo edificio") != "Terciario") doc.EscribeAvisoParticiones();
    saltaPagina(doc);
  }

  doc.EscribeCondicionesDistintas(RutaLibreriaCondiciones(), condicionesDistintas_);

  // Minimum requirements, from the temporary folder's log; a chapter that ends its page
  // begins the next one.
  doc.EscribeRequerimientosDesdeLog(nombreProyecto);
  doc.ultimaLinea = doc.lineaActual;

  ObjetoBase* puentes = subsistemas::DamePuentesTermicos();
  // The description of the building: the detailed report's only. The summary still reads
  // the library for its checklist.
  if (!resumido) {
    escribeDescripcion(doc, ed, gestorBD.get(), regional, puentes);
  } else if (gestorBD) {
    ComprobacionLibreria comprobacion(doc);
    gestorBD->InformeMaterialesPDF(comprobacion);
    gestorBD->InformeCerramientosPDF(comprobacion, true);
    gestorBD->InformeVidriosPDF(comprobacion);
    gestorBD->InformeMarcosPDF(comprobacion);
  }

  // Results by space: not in the English texts.
  if (idioma->DameIdioma() != Idioma::Ingles) {
    saltaPagina(doc);
    doc.EscribeCapituloResultados();
    ListaCadenas l1, l2, l3, l4, l5, l6, l7;
    if (resultados) resultados->FormateaValoresEdificio(l1, l2, l3, l4, l5, l6, l7);
    doc.EscribeCapituloResultadosEspacios();
    doc.EscribeTablaResultadosEspacios(l1, l2, l3, l4, l5, l6, l7);
  }

  // Checklist, then the spaces whose moisture must be justified.
  lista.clear();
  if (puentes) puentes->ImprimeElementoPDF(lista);
  doc.EscribeListaComprobacion(lista);
  EscribePDFHigrometria(doc);

  doc.FinPagina();
  // A file that could not be written whole is no report: which file, and why.
  if (!doc.Cierra()) {
    mensajes::muestra(ficheros::noSeEscribe(ruta.empty() ? RutaInforme("") : ruta, ficheros::ultimoErrorEscritura()),
                      "Error", mensajes::Icono::Error);
    return false;
  }
  return true;
}

bool ProgramaPrincipal::VeredictoCumplimiento(ListaCadenas& lista) {
  ResultadosTarvo* resultados = resultadosTarvo_.get();
  if (resultados) resultados->FormateaValorEdificio(lista);
  // The verdict is the calculation record's (minimum requirements included); its
  // callers have refused already when it holds none.
  bool cumple = false;
  const bool hay = VeredictoCalculo(cumple, false);
  // The demands themselves, kWh/m² a year (heating comes as a loss), after the shares.
  if (resultados)
    for (const char* clave : {"CalTotal", "RefTotal", "CalTotal referencia", "RefTotal referencia"}) {
      float v = 0.0f;
      resultados->DamePropiedad(clave, v);
      lista.push_back(patrontarvo::Formatea(std::fabs(v), 2));
    }
  return hay && cumple;
}

void ProgramaPrincipal::EscribePDFHigrometria(DocumentoPDFTarvo& doc) {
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

// ---------------------------------------------------------------- capacities report

void ProgramaPrincipal::CalculaProyectoLote(const std::string& papel, const std::string& ruta,
                                             const std::string& resumen) {
  // The batch writes beside the summary and then puts its own in place, its error form
  // when it gave no results: the summary of an earlier run may be another project's.
  const std::string nuevo = resumen + ".nuevo";
  CalculoLote(ruta, ficheroSistemas, nuevo);
  std::error_code ec;
  if (!std::filesystem::exists(nuevo, ec)) {
    std::filesystem::remove(resumen, ec);
  } else if (std::filesystem::rename(nuevo, resumen, ec); ec) {
    const int error = ec.value();
    std::filesystem::remove(nuevo, ec);
    std::filesystem::remove(resumen, ec);
    mensajes::muestra(ficheros::noSeEscribe(resumen, error), "Error", mensajes::Icono::Error);
  }
  ProyectoLote p = DatosProyectoLote(papel, ruta);
  if (p.calificado) {
    InformeCertificacion(false, true);
  } else {
    // The batch goes on to the next project: this one's failure is said once, by name,
    // with its cause.
    const std::string causa = motivoLote.empty() ? "véanse los mensajes anteriores" : motivoLote;
    mensajes::muestra(papel + " " + ruta + ": " + p.motivo + " (" + causa +
                          "); no se escribe su informe de certificación" +
                          (std::filesystem::exists(resumen, ec) ? "; su resumen " + resumen + " lo dice" : std::string()) + ".",
                      "Información", mensajes::Icono::Informacion);
  }
  proyectosLote.push_back(std::move(p));
}

ProgramaPrincipal::ProyectoLote ProgramaPrincipal::DatosProyectoLote(const std::string& papel,
                                                                     const std::string& ruta) const {
  ProyectoLote p;
  p.papel = papel;
  p.ruta = ruta;
  const CifrasCalculo& cifras = Resultado().Cifras();
  // The demands and the verdict are this calculation's result, rated or not (the batch
  // removes the project's record before it calculates): one whose result gives no verdict
  // was not calculated.
  p.calculado = rutaProyecto == ruta && cifras.demandas && Resultado().HayVeredicto();
  if (p.calculado) {
    p.calefaccion = cifras.calefaccion;
    p.refrigeracion = cifras.refrigeracion;
    p.cumple = Resultado().Cumple();
  }
  p.calificado = p.calculado && CalificacionVigente() && cifras.calificado;
  if (p.calificado) {
    p.clase = cifras.claseEmisiones;
    p.emisiones = cifras.emisiones;
  } else {
    p.motivo = p.calculado ? "no se ha podido calificar" : "no se ha podido calcular";
  }
  return p;
}

void ProgramaPrincipal::EscribeProyectosLote(DocumentoPDFTarvo& doc) {
  if (proyectosLote.empty()) return;
  doc.NuevaPagina();
  doc.EscribeTitulo("Proyectos calculados", 0);
  const ListaCadenas anchos = {"0.4", "0.6"}, estilos = {"Black-Izq", "Normal"};
  for (const ProyectoLote& p : proyectosLote) {
    doc.EscribeTitulo(p.papel, 1);
    auto fila = [&](const std::string& etiqueta, const std::string& valor) {
      doc.DibujaLineaHorizontal();
      doc.EscribeFilaTabla({etiqueta, valor}, anchos, estilos);
    };
    // The folder's end says more than its start: a long one keeps its last characters.
    const std::filesystem::path ruta(p.ruta);
    std::string carpeta = ruta.parent_path().string();
    constexpr size_t kCarpeta = 60;
    if (carpeta.size() > kCarpeta) carpeta = "..." + carpeta.substr(carpeta.size() - kCarpeta);
    fila("Proyecto", ruta.filename().string());
    fila("Carpeta", carpeta);
    if (p.calculado) {
      // As the results window shows them: the size of each demand.
      fila("Demanda de calefacción (kWh/m²)", patrontarvo::Formatea(std::fabs(p.calefaccion), 1));
      fila("Demanda de refrigeración (kWh/m²)", patrontarvo::Formatea(std::fabs(p.refrigeracion), 1));
      fila("Limitación de demanda", p.cumple ? "CUMPLE" : "NO CUMPLE");
    }
    if (p.calificado) {
      fila("Calificación energética", p.clase);
      fila("Emisiones de CO2 (kgCO2/m²)", numeroc::formato("%.1f", double(p.emisiones)));
    } else {
      fila("Calificación energética", "Sin calificar: " + p.motivo);
    }
    doc.DibujaLineaHorizontal();
  }
  doc.FinPagina();
}

std::string ProgramaPrincipal::RutaInformeCapacidades() const {
  // The preprocessor's report is its capacities project's, whatever the batch left open
  // (a project that failed to open leaves none).
  if (version->DameVersion() == Version::Preprocesador && !ficheroCapacidades.empty())
    return directorios->DameRutaDocumentosDe(ficheroCapacidades,
                                             fs::path(ficheroCapacidades).stem().string() + "CMP.pdf");
  return RutaInforme("CMP");
}

void ProgramaPrincipal::InformeCapacidades(int tipo) {
  const std::string ruta = RutaInformeCapacidades();
  {
    DocumentoPDFTarvo doc;
    if (!doc.AbreEn(ruta)) return;
    CursorEspera(true);
    doc.EscribePortada(datosGenerales(nombreProyecto, edificio));
    if (version->DameVersion() == Version::Preprocesador) EscribeProyectosLote(doc);
    ListasCapacidades* listas = subsistemas::DameListasCapacidades();
    MurosEspecialesInforme* muros = listas ? listas->DameMurosEspeciales() : nullptr;
    for (int i = 0; muros && i < muros->NumeroHijos(); ++i) {
      doc.NuevaPagina();
      if (version->DameVersion() == Version::CapacidadesAdicionales)
        muros->DameDescripcionElemento(doc, i);
      else if (const std::string muro = muros->NombreElemento(i); !muro.empty())
        doc.EscribeTitulo(muro, 1);  // the page says which wall it is
      if (tipo == 7) muros->DameInformeDetallado(doc, i);
      if (tipo == 6) muros->DameInformeResumido(doc, i);
      doc.FinPagina();
    }
    const bool escrito = doc.Cierra();
    CursorEspera(false);
    if (!escrito) {
      mensajes::muestra("No se puede crear la documentación. Puede ser que el fichero ya este abierto\n",
                        "Información", mensajes::Icono::Informacion);
      return;
    }
  }
  mensajes::muestra("El informe se ha guardado en " + ruta + ".", "Información", mensajes::Icono::Informacion);
  ventana_.AbreFichero(ruta);
}
