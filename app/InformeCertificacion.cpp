// The certificate of a calculation, from the model, the project's folders and the
// calculation's value with its rating: cover and general data, the spaces, the
// constructions, the systems with their equipment, terminal units and correction factors,
// the lighting of a tertiary building, the justification, the rating label and the rating
// tables.
#include <filesystem>
#include <string>
#include <vector>

#include "app/InformesCalculo.h"
#include "app/ResultadoCalculo.h"
#include "app/Subsistemas.h"
#include "core/Directorios.h"
#include "core/TextoPropiedad.h"
#include "library/GestorBD.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "reports/DocumentoPDFTarvo.h"
#include "reports/InformeSistemasTarvo.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "platform/MotivoEscritura.h"
#include "results/VistaResultadosTB.h"
#include "systems/Catalogos.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/bddemandaACS.h"

namespace {

// Every space of every floor, found by name.
template <typename F>
void recorreEspacios(Edificio* edificio, F&& f) {
  if (!edificio) return;
  ListaCadenas plantas;
  edificio->LlenaListaHijos(plantas);
  for (const std::string& nombrePlanta : plantas) {
    auto* planta = dynamic_cast<Contenedor*>(edificio->BuscaPorNombre(nombrePlanta));
    if (!planta) continue;
    ListaCadenas espacios;
    planta->LlenaListaHijos(espacios);
    for (const std::string& nombreEspacio : espacios)
      if (auto* espacio = dynamic_cast<Espacio*>(planta->BuscaPorNombre(nombreEspacio))) f(*espacio);
  }
}

// The detailed certificate's description of the building: its spaces, its envelope from the
// library, its systems and what served each service, and (tertiary) its lighting.
void escribeDescripcionCertificado(DocumentoPDFTarvo& documento, Edificio* edificio, GestorBD* gestorBD,
                                   VistaResultadosTB& vista, bool terciario) {
  documento.FinPagina();
  documento.NuevaPagina();
  documento.EscribeCapituloEspacios();
  recorreEspacios(edificio, [&](Espacio& espacio) {
    ListaCadenas fila;
    espacio.ImprimeElementoPDF(fila);
    documento.EscribeFilaEspacio(fila);
  });

  documento.EscribeTitulo("Cerramientos opacos", 1);
  if (gestorBD) {
    gestorBD->InformeMaterialesPDF(documento);
    gestorBD->InformeCerramientosPDF(documento, false);
  }
  // A building without windows has no chapter of them.
  informes::EscribeSemitransparentes(documento, gestorBD, "Huecos");

  documento.FinPagina();
  // The project's catalogues (kind 3), each its heading and its elements.
  InformeSistemasTarvo sistemas(documento);
  documento.NuevaPagina();
  bdSistemaBase* propios = bdSistemaBase::DameInstancia(catalogos::kPrograma);
  propios->ImprimePropiedadesPDF(sistemas);
  // What served each service, the program's automatic systems and the substitute too.
  if (propios->NumeroHijos() == 0 && !vista.Atenciones().empty()) documento.EscribeTitulo("Sistemas", 0);
  vista.EscribePDFAtencion(documento);

  if (terciario) {
    documento.EscribeTitulo("Iluminación", 0);
    documento.EmpiezaTabla(1);
    documento.EscribeFilaTabla({"Nombre", "Potencia (W/m²)", "VEEI objeto", "VEEI ref."},
                               {"0.5", "0.26", "0.12", "0.12"}, ListaCadenas(4, "Black"));
    recorreEspacios(edificio, [&](Espacio& espacio) { espacio.EscribeFilaInforme(documento); });
    documento.EscribeParrafo("VEEI: valor de eficiencia energética de la instalación de "
                             "iluminación, en W/m² por cada 100 lux.", 8);
    documento.TerminaTabla();
  }

  bdEquipos::DameInstancia(catalogos::kPrograma)->ImprimePropiedadesPDF(sistemas);
  bdUnidadesTerminales::DameInstancia(catalogos::kPrograma)->ImprimePropiedadesPDF(sistemas);
  bddemandaACS::DameInstancia(catalogos::kPrograma)->ImprimePropiedadesPDF(sistemas);
  bdTablas::DameInstancia(catalogos::kPrograma)->ImprimePropiedadesPDF(sistemas);
  // A chapter only over what it justifies.
  bdEquipos* equipos = bdEquipos::DameInstancia(catalogos::kPrograma);
  bdSistemaBase* sistemasProyecto = bdSistemaBase::DameInstancia(catalogos::kPrograma);
  if (equipos->HayRendimientoConstante() || sistemasProyecto->HayAguaCaliente())
    documento.EscribeTitulo("Justificación", 0);
  equipos->ImprimeEquipoPDF(sistemas);
  sistemasProyecto->EscribeContribucionSolarPDF(sistemas);
}

// The rating, its label and its tables, with what the systems left unmet and the
// conditions that differ from the library's.
void escribeCalificacion(DocumentoPDFTarvo& documento, const DatosInforme& d, VistaResultadosTB& vista,
                         bool resumido, bool terciario) {
  documento.FinPagina();
  documento.NuevaPagina();
  // Drawn afresh from this rating: one left by an earlier report must never stand in for it.
  const std::string etiqueta = d.directorios->DameRutaTemporal("graficoEdi.jpg");
  std::error_code ec;
  std::filesystem::remove(etiqueta, ec);
  const bool dibujada = vista.Calificado() && d.dibujos && d.dibujos->GuardaEtiquetaCalificacion(vista, etiqueta);
  vista.EscribePDFGrafico(documento, dibujada ? etiqueta : std::string());

  ListaCadenas tablas;
  vista.EscribePDFTablas(tablas);
  documento.EscribeTablaCalificacion(tablas, terciario);
  if (resumido) vista.EscribePDFAtencion(documento);
  vista.EscribePDFNoCubierta(documento, terciario);
  documento.EscribeCondicionesDistintas(d.libreriaCondiciones, d.condicionesDistintas);
}

}  // namespace

namespace informes {

bool Certificado(const DatosInforme& d, const std::string& ruta, bool resumido) {
  // Only the rating of the calculation that stands for the project; the certificate
  // states the verdict, which only that calculation gives.
  bool cumple = false;
  if (!Veredicto(d, cumple)) return false;
  VistaResultadosTB* vista = d.calificacion;
  if (!vista || !d.resultado->Calificado()) {
    mensajes::muestra("El cálculo de " + d.nombreProyecto +
                          " no tiene calificación: no se hace el informe de certificación.",
                      "Error", mensajes::Icono::Error);
    return false;
  }
  // The library chapters print what the building uses: the marks are made afresh.
  if (d.gestorBD) d.gestorBD->LimpiaUtilizados();
  if (d.edificio) d.edificio->MarcaReferencias();
  // The reference values the tables and the summaries give.
  vista->Completa();

  DocumentoPDFTarvo documento;
  if (!documento.AbreEn(ruta)) return false;
  documento.PonTitulo("Certificación Energética");
  const ListaCadenas datos = DatosGenerales(d);
  documento.EscribePortada(datos);
  documento.NuevaPagina();
  int nuevo = 0;
  if (d.edificio) d.edificio->DamePropiedad("Nuevo", nuevo);
  if (nuevo == 0)
    documento.EscribeDatosGenerales(datos);
  else
    documento.EscribeDatosGeneralesCertificacion(datos);

  const bool terciario = TextoPropiedad(d.edificio, "Tipo edificio") == "Terciario";
  if (!resumido) escribeDescripcionCertificado(documento, d.edificio, d.gestorBD, *vista, terciario);
  escribeCalificacion(documento, d, *vista, resumido, terciario);

  documento.FinPagina();
  // A certificate that could not be written whole is none: which file, and why.
  if (!documento.Cierra()) {
    mensajes::muestra(ficheros::noSeEscribe(ruta, ficheros::ultimoErrorEscritura()), "Error", mensajes::Icono::Error);
    return false;
  }
  return true;
}

}  // namespace informes
