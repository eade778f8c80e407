// The certification summary beside the project ("<name>.pcal"): key, comma and value
// lines for programs outside the suite. Lines end with a bare line feed.
#include <cstdio>
#include <sstream>
#include <string>

#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "core/ObjetoBase.h"
#include "model/Edificio.h"
#include "platform/Ficheros.h"
#include "results/VistaResultadosTB.h"

namespace {

// Puts the whole summary together in memory and hands it over as one string at the end, so every
// early return leaves the disk untouched. ExportaPcal takes the names from the description and the
// type and areas from the building, and lets the rating view add its coefficients to the same
// stream. A null description is no obstacle: its keys are still written, with blank values. A
// missing building or rating view ends the export without a file.
std::string propiedad(ObjetoBase* objeto, const std::string& nombre) {
  std::string valor;
  if (objeto) objeto->DamePropiedad(nombre, valor);
  return valor;
}

// Types not matched pass through unchanged; ExportaPcal relies on this when it compares the result
// with "Terciario".
std::string tipoPcal(const std::string& tipo) {
  if (tipo == "Unifamiliar") return "Vivienda unifamiliar";
  if (tipo == "Bloque") return "Vivienda en bloque";
  return tipo;
}

}  // namespace

std::string ProgramaPrincipal::FormateaNumeroPcal(const std::string& texto) {
  std::string s = texto;
  // The comma is the separator between key and value, so a decimal comma would split the figure.
  // One replacement is enough: %g writes no thousands separators.
  const size_t coma = s.find(',');
  if (coma != std::string::npos) s[coma] = '.';
  return s;
}

std::string ProgramaPrincipal::RealATextoPcal(float valor) {
  char texto[64];
  // %g keeps six significant digits: 1234.567 gives 1234.57, and 1234567 gives 1.23457e+06. The
  // decimal mark follows the C locale.
  std::snprintf(texto, sizeof texto, "%g", static_cast<double>(valor));
  return FormateaNumeroPcal(texto);
}

void ProgramaPrincipal::ExportaPcal(const std::string& /*nombre*/) {
  try {
    ObjetoBase* descripcion = nullptr;
    if (LectoresProyecto* lectores = subsistemas::DameLectoresProyecto()) descripcion = lectores->DameDescripcion();
    Edificio* e = edificio ? edificio : Edificio::DameInstanciaExistente();
    if (!e) return;
    const float habitable = static_cast<float>(e->DameSuperficieHabitable());
    const float total = static_cast<float>(e->DameSuperficie());
    const std::string tipo = tipoPcal(propiedad(e, "Tipo edificio"));

    std::ostringstream s;
    s << "nombreProyOriginal, " << propiedad(descripcion, "NombreProyecto") << " \n";
    s << "comunidadAutonoma, " << propiedad(descripcion, "Comunidad") << " \n";
    s << "localidad, " << propiedad(descripcion, "Localidad") << "\n";
    s << "fechaOriginal, 19/11/09\n";
    s << "areaAcondicionada, " << RealATextoPcal(habitable) << "\n";
    s << "areaNoAcondicionada, " << RealATextoPcal(total - habitable) << "\n";
    s << "autorCalificacion, " << propiedad(descripcion, "Autor") << "\n";
    s << "tipoEdificio, " << tipo << "\n";
    if (!vistaResultadosTB_) return;
    vistaResultadosTB_->EscribeCoeficientes(s);
    if (tipo == "Terciario") {
      s << "Espacios\n";
      e->EscribeCondicionesEspacios(s);
      s << "FinEspacios";
    }
    if (!s) return;
    // Written whole or not at all; a failure is not reported and the calculation goes on.
    ficheros::escribeFicheroAtomico(directorioProyecto + nombreProyecto + ".pcal", s.str());
  } catch (...) {
  }
}
