// The certification edition's PDF command: where the certificate goes, the compliance
// report of the same calculation beside it, and what the user is told. The certificate
// itself is written by InformeCertificacion.cpp, with no window.
#include <filesystem>
#include <string>

#include "app/InformesCalculo.h"
#include "app/ProgramaPrincipal.h"
#include "app/VentanaPrograma.h"
#include "core/Error.h"
#include "platform/Escritorio.h"
#include "platform/Mensajes.h"
#include "results/ShellAbre.h"
#include "results/VistaResultadosTB.h"

namespace {

// The wait cursor for the length of the report.
class CursorInforme {
 public:
  explicit CursorInforme(ProgramaPrincipal& p) : p_(p) { p_.CursorEspera(true); }
  ~CursorInforme() { p_.CursorEspera(false); }

 private:
  ProgramaPrincipal& p_;
};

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
  std::error_code ec;
  const bool sustituye =
      !ventana_.HayUsuario() || !std::filesystem::exists(cumplimiento, ec) ||
      mensajes::muestra("Ya existe el fichero " + cumplimiento +
                            ".\n¿Desea sustituirlo por el informe de cumplimiento de este cálculo?",
                        "Confirmación", mensajes::Icono::Pregunta, mensajes::Botones::SiNo) ==
          mensajes::Respuesta::Si;
  const bool conCumplimiento = !enLote && sustituye && InformeCumplimiento(cumplimiento);
  {
    CursorInforme cursor(*this);
    if (!informes::Certificado(ParaInformes(), ruta, resumido)) return;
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
