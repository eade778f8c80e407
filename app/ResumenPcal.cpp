// The certification summary beside the project ("<name>.pcal"): key, comma and value
// lines for programs outside the suite. Lines end with a bare line feed.
#include "app/ResumenPcal.h"

#include <ctime>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/AperturaProyecto.h"
#include "app/SesionProyecto.h"
#include "app/Subsistemas.h"
#include "core/ObjetoBase.h"
#include "model/Edificio.h"
#include "core/Directorios.h"
#include "core/TextoPropiedad.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "platform/MotivoEscritura.h"
#include "results/VistaResultadosTB.h"

namespace {

std::string tipoPcal(const std::string& tipo) {
  if (tipo == "Unifamiliar") return "Vivienda unifamiliar";
  if (tipo == "Bloque") return "Vivienda en bloque";
  return tipo;
}

}  // namespace

std::string ResumenPcal::FormateaNumero(const std::string& texto) {
  std::string s = texto;
  const size_t coma = s.find(',');
  if (coma != std::string::npos) s[coma] = '.';
  return s;
}

std::string ResumenPcal::RealATexto(float valor) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%g", static_cast<double>(valor));
  return FormateaNumero(texto);
}

ResumenPcal::ResumenPcal(const SesionProyecto& sesion, VistaResultadosTB* calificacion)
    : s_(sesion), calificacion_(calificacion) {}

bool ResumenPcal::Exporta() {
  noEscrito_.clear();
  const std::string ruta = s_.directorioProyecto + s_.nombreProyecto + ".pcal";
  if (s_.directorios->EnInstalacion(ruta)) {
    mensajes::muestra("No se escribe el resumen " + ruta +
                          " junto al proyecto de la instalación: guarde el proyecto con \"Guardar\" en una carpeta suya "
                          "(se propone " +
                          AperturaProyecto::CopiaPropuesta(s_.rutaProyecto) + ") y calcúlelo allí.",
                      "Información", mensajes::Icono::Informacion);
    return true;
  }
  std::ostringstream s;
  try {
    ObjetoBase* descripcion = nullptr;
    if (LectoresProyecto* lectores = subsistemas::DameLectoresProyecto()) descripcion = lectores->DameDescripcion();
    Edificio* e = s_.edificio ? s_.edificio : Edificio::DameInstanciaExistente();
    // No rating, no summary: none of an earlier calculation stands for this one.
    if (!e || !calificacion_) {
      if (ficheros::borraSalida(ruta)) return true;
      noEscrito_ = "No se escribe el resumen " + ruta + ": el proyecto no se ha calificado.";
      throw std::runtime_error("");
    }
    const float habitable = static_cast<float>(e->DameSuperficieHabitable());
    const float total = static_cast<float>(e->DameSuperficie());
    const std::string tipo = tipoPcal(TextoPropiedad(e, "Tipo edificio"));

    s << "nombreProyOriginal, " << TextoPropiedad(descripcion, "NombreProyecto") << " \n";
    s << "comunidadAutonoma, " << TextoPropiedad(descripcion, "Comunidad") << " \n";
    s << "localidad, " << TextoPropiedad(descripcion, "Localidad") << "\n";
    // The day of this rating, not a fixed date that no project was made on.
    const std::time_t ahora = std::time(nullptr);
    std::tm dia{};
    localtime_r(&ahora, &dia);
    char fecha[16];
    std::strftime(fecha, sizeof fecha, "%d/%m/%y", &dia);
    s << "fechaOriginal, " << fecha << "\n";
    s << "areaAcondicionada, " << RealATexto(habitable) << "\n";
    s << "areaNoAcondicionada, " << RealATexto(total - habitable) << "\n";
    s << "autorCalificacion, " << TextoPropiedad(descripcion, "Autor") << "\n";
    s << "tipoEdificio, " << tipo << "\n";
    calificacion_->EscribeCoeficientes(s);
    if (tipo == "Terciario") {
      s << "Espacios\n";
      e->EscribeCondicionesEspacios(s);
      s << "FinEspacios";
    }
  } catch (const std::exception& ex) {
    if (noEscrito_.empty()) noEscrito_ = "No se ha escrito el resumen " + ruta + ": " + ex.what() + ".";
  }
  // Written whole or not at all: what is there of an earlier calculation goes, so that no
  // summary stands beside the project for figures it does not hold.
  if (noEscrito_.empty() && !ficheros::escribeFicheroAtomico(ruta, s.str()))
    noEscrito_ = ficheros::noSeEscribe(ruta, ficheros::ultimoErrorEscritura());
  if (noEscrito_.empty()) return true;
  const bool anterior = !ficheros::borraSalida(ruta);
  if (anterior)
    noEscrito_ += " El resumen que hay en " + ruta + " es de un cálculo anterior y no de este: no lo use.";
  mensajes::muestra(noEscrito_, "Error", mensajes::Icono::Error);
  return false;
}
