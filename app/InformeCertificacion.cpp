// The certification edition's report: cover and general data, the spaces, the
// constructions, the systems with their equipment, terminal units and correction factors,
// the lighting of a tertiary building, the justification, the rating picture and the
// rating tables.
#include <filesystem>
#include <string>
#include <vector>

#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VentanaPrograma.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "library/GestorBD.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "reports/DocumentoPDFTarvo.h"
#include "reports/InformeSistemasTarvo.h"
#include "platform/Mensajes.h"
#include "platform/MotivoEscritura.h"
#include "platform/Escritorio.h"
#include "results/ShellAbre.h"
#include "results/VistaResultadosTB.h"
#include "systems/Catalogos.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/bddemandaACS.h"

namespace {

std::string texto(ObjetoBase* objeto, const std::string& propiedad) {
  std::string v;
  if (objeto) objeto->DamePropiedad(propiedad, v);
  return v;
}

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

// The wait cursor for the length of the report.
class CursorInforme {
 public:
  explicit CursorInforme(ProgramaPrincipal& p) : p_(p) { p_.CursorEspera(true); }
  ~CursorInforme() { p_.CursorEspera(false); }

 private:
  ProgramaPrincipal& p_;
};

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
  if (gestorBD && gestorBD->ImprimeSemitransparentes()) {
    documento.EscribeTitulo("Cerramientos semitransparentes", 1);
    gestorBD->InformeVidriosPDF(documento);
    gestorBD->InformeMarcosPDF(documento);
    if (gestorBD->ImprimeHuecos()) {
      documento.EscribeTitulo("Huecos", 2);
      gestorBD->InformeHuecosPDF(documento);
    }
  }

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

}  // namespace

void ProgramaPrincipal::InformeCertificacion(bool resumido, bool enLote) {
  VistaResultadosTB* vista = vistaResultadosTB_.get();
  // Only the rating of the calculation that stands for the project, as its record says;
  // the report states the verdict, which only that record gives.
  bool cumple = false;
  if (!vista || !Resultado().Terminado()) {
    error->Muestra(58, "");
    HabilitaResultados(false);
    return;
  }
  if (!VeredictoCalculo(cumple)) return;
  if (!CalificacionVigente()) {
    error->Muestra(58, "");
    HabilitaResultados(false);
    return;
  }
  // Asked first: a cancelled dialog writes nothing and says nothing.
  const std::string ruta = enLote ? RutaInforme("BRM") : DestinoInforme(RutaInforme("BRM"));
  if (ruta.empty()) return;
  // The same calculation's compliance with the demand limits, beside the certificate;
  // written first, so that the pictures left in the temporary folder are the certificate's.
  const std::string cumplimiento = (std::filesystem::path(ruta).parent_path() / (nombreProyecto + ".pdf")).string();
  // The library chapters print what the building uses: the marks are made afresh.
  LimpiaYMarcaReferencias();
  std::error_code ec;
  const bool sustituye =
      !ventana_.HayUsuario() || !std::filesystem::exists(cumplimiento, ec) ||
      mensajes::muestra("Ya existe el fichero " + cumplimiento +
                            ".\n¿Desea sustituirlo por el informe de cumplimiento de este cálculo?",
                        "Confirmación", mensajes::Icono::Pregunta, mensajes::Botones::SiNo) ==
          mensajes::Respuesta::Si;
  const bool conCumplimiento = !enLote && sustituye && InformeCumplimiento(cumplimiento);
  vista->CargaDatos();

  DocumentoPDFTarvo documento;
  if (!documento.AbreEn(ruta)) return;
  documento.PonTitulo("Certificación Energética");
  {
    CursorInforme cursor(*this);

    const ListaCadenas datos = DatosGeneralesInforme();
    documento.EscribePortada(datos);
    documento.NuevaPagina();
    int nuevo = 0;
    if (edificio) edificio->DamePropiedad("Nuevo", nuevo);
    if (nuevo == 0)
      documento.EscribeDatosGenerales(datos);
    else
      documento.EscribeDatosGeneralesCertificacion(datos);

    const bool terciario = texto(edificio, "Tipo edificio") == "Terciario";
    if (!resumido) escribeDescripcionCertificado(documento, edificio, gestorBD.get(), *vista, terciario);

    documento.FinPagina();
    documento.NuevaPagina();
    vista->EscribePDFGrafico(documento);

    ListaCadenas tablas;
    vista->EscribePDFTablas(tablas);
    documento.EscribeTablaCalificacion(tablas, terciario);
    if (resumido) vista->EscribePDFAtencion(documento);
    vista->EscribePDFNoCubierta(documento, terciario);
    documento.EscribeCondicionesDistintas(RutaLibreriaCondiciones(), condicionesDistintas_);

    documento.FinPagina();
    // A certificate that could not be written whole is none: which file, and why.
    if (!documento.Cierra()) {
      mensajes::muestra(ficheros::noSeEscribe(ruta, ficheros::ultimoErrorEscritura()), "Error", mensajes::Icono::Error);
      return;
    }
  }
  rutaInformeEscrito = ruta;
  if (enLote) {
    // The batch goes on: a report the desktop does not show is said, with where it is.
    if (ShellAbre(ruta, "", "", 3) <= 32)
      mensajes::muestra(escritorio::NoSeMuestra(ruta), "Información", mensajes::Icono::Informacion);
    return;
  }
  std::string dicho = "El informe de certificación se ha guardado en " + ruta + ".";
  if (conCumplimiento)
    dicho += "\nEl informe de cumplimiento de la limitación de demanda, en " + cumplimiento + ".";
  else if (!sustituye)
    dicho += "\nEl informe de cumplimiento de la limitación de demanda no se ha escrito: " + cumplimiento +
             " queda como estaba, y puede no ser de este cálculo.";
  if (!vista->Calificado()) dicho += "\n" + vista->MotivoSinCalificacion();
  mensajes::muestra(dicho, "Información", mensajes::Icono::Informacion);
  ventana_.AbreFichero(ruta);
}
