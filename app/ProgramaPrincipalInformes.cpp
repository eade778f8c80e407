// The PDF command of the main window: where each edition's report goes and what the user
// is told. The compliance report and the certificate are written with no window
// (InformeCumplimiento.cpp, InformeCertificacion.cpp) from what ParaInformes gives them;
// the demand reports come from their own subsystem (InformesEdicion); the
// additional-capacities report is built here.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/InformesCalculo.h"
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

void ProgramaPrincipal::HabilitaGrabarDiscos(bool habilitado) { ventana_.PonHabilitado("btnGrabarDiscos", habilitado); }

ListaCadenas ProgramaPrincipal::DatosGeneralesInforme() const { return informes::DatosGenerales(ParaInformes()); }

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
  return informes::Cumplimiento(ParaInformes(), ruta.empty() ? RutaInforme("") : ruta, resumido);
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
    doc.EscribePortada(DatosGeneralesInforme());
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
