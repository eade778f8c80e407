// The prescriptive-data file: the data of the prescriptive method and the KG form.
#include <algorithm>
#include <cmath>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "refgen/EdificioReferencia.h"
#include "refgen/Global2.h"
#include "refgen/Tablas.h"
#include "platform/MotivoEscritura.h"

namespace refgen {

// Takes UTF-8 and converts it to the code page of the output, so the accented literals here can be
// written as they are.
void EdificioReferencia::EscribePro(std::string_view texto) {
  prescriptivo_ << texto1252::desdeUtf8(texto) << "\r\n";
}

// The check comes before any output, so a nan or inf is reported with its label and not formatted
// into the file.
void EdificioReferencia::EscribePro(std::string_view texto, double valor) {
  if (!std::isfinite(valor))
    Global2::FallaFatal(texto1252::desdeUtf8("Valor no finito (nan o inf) en el fichero prescriptivo: ") +
                        texto1252::desdeUtf8(texto));
  prescriptivo_ << texto1252::desdeUtf8(texto) << numeroc::formato("%g", valor) << "\r\n";
}

// Shared by the prescriptive data and the KG form, so that both state the same building figures.
void EdificioReferencia::EscribeUso() {
  EscribePro("USO");
  EscribePro("AREA-EDIFICIO = ", areaEdificio_);
  EscribePro("DENSIDAD-MEDIA-FUENTES-INTERNAS = ", densidadMedia_);
  EscribePro("INERCIA-MEDIA = ", inerciaMedia_);
  EscribePro("..");
}

// The order matters: the tables come first, since the transmittances are read from them, then the
// totals that the area lines print, and the sector limits before the KG form that averages them.
// The tables stay in tablas_ for EscribeReferencia.
void EdificioReferencia::EscribeMetodoPrescriptivo(const std::string& zona, const std::string& rutaTablas) {
  tablas_ = std::make_unique<Tablas>(zona, rutaTablas);
  CalculaAgregados();

  // One floor limit serves both the ground floor and the slab over outside air.
  const double uSuelos = tablas_->TransmitanciaSuelos();
  const double uCubierta = tablas_->TransmitanciaCubierta();
  EscribePro("$Datos Método Prescriptivo");
  EscribePro("");
  EscribePro("CASO");
  EscribePro("ZONA-CLIMATICA = " + nombreClima_);
  EscribePro("ORIENTACION-EDIFICIO =  falta calcular");
  EscribePro("EDIFICIO = " + nombreEdificio_);
  EscribePro("..");
  EscribeUso();
  EscribePro("SUELO");
  EscribePro("AREA-SUELO = ", areaSuelos_);
  EscribePro("TRANSMITANCIA-MEDIA-SUELO = ", uSuelos);
  EscribePro("..");
  EscribePro("CUBIERTA");
  EscribePro("AREA-CUBIERTA = ", areaCubiertas_);
  EscribePro("TRANSMITANCIA-MEDIA-CUBIERTA = ", uCubierta);
  EscribePro("..");
  EscribePro("FORJADO SOBRE ESPACIO EXTERIOR");
  EscribePro("AREA-FORJADO = ", areaForjado_);
  EscribePro("TRANSMITANCIA-MEDIA-FORJADO = ", uSuelos);
  EscribePro("..");
  EscribePro("MEDIANERAS");
  EscribePro("AREA-MEDIANERAS = ", areaMedianeras_);
  EscribePro("TRANSMITANCIA-MEDIA-MEDIANERAS = 1");
  EscribePro("..");

  CalculaLimitesSectores();
  EscribeFichaKG();
  // Checked once, after both parts have been written, so a failed write is reported with the path
  // and the system's reason.
  if (!prescriptivo_.Confirma())
    Global2::FallaFatal(texto1252::desdeUtf8(ficheros::noSeEscribe(rutaPrescriptivo_, ficheros::ultimoErrorEscritura())));
}

// Splits the envelope in two: "E" takes the areas that MurosSector and HuecosSector return, and
// "N" the remainder of each sector's total. With 100 of opaque area in a sector and 70 from
// MurosSector, 30 go to "N".
void EdificioReferencia::EscribeFichaKG() {
  double areaMuroE = 0, sumaMuroE = 0, areaMuroN = 0;
  double areaHuecoE = 0, areaHuecoN = 0, uHuecoE = 5.65, sumaFactor = 0;
  for (int s = 0; s < kSectores; ++s) {
    const double muros = MurosSector(s).area;
    const double huecos = HuecosSector(s).area;
    areaMuroE += muros;
    // Weights each limit by its wall area: 10 at 0.6 and 30 at 1.0 give 36 / 40 = 0.9.
    sumaMuroE += limiteMuro_[idx(s)] * muros;
    areaMuroN += areaOpaca_[idx(s)] - muros;
    areaHuecoE += huecos;
    areaHuecoN += areaHuecos_[idx(s)] - huecos;
    // Unlike the wall value this is the strictest limit, not a mean: 3.2 and 2.9 give 2.9. Sectors
    // without such glazing are passed over, and with none at all the starting 5.65 is written.
    if (huecos > 0) uHuecoE = std::min(uHuecoE, limiteHueco_[idx(s)]);
    sumaFactor += limiteFactorSolar_[idx(s)] * areaHuecos_[idx(s)];
  }
  // Without walls in this group the mean would be 0/0, which EscribePro would reject as not
  // finite.
  const double uMuroE = areaMuroE > 0 ? sumaMuroE / areaMuroE : 0;
  const double factorVerano = areaHuecoE > 0 ? sumaFactor / areaHuecoE * 0.86 : 0;
  const double uSuelos = tablas_->TransmitanciaSuelos();

  EscribePro("$Ficha Justificativa del KG");
  EscribePro("");
  EscribePro("CASO");
  EscribePro("EDIFICIO = " + nombreEdificio_);
  EscribePro("..");
  EscribeUso();
  EscribePro("\"E\" = Apartado");
  EscribePro("AREA-MURO = ", areaMuroE);
  EscribePro("TRANSMITANCIA-MEDIA-MURO = ", uMuroE);
  EscribePro("AREA-HUECO = ", areaHuecoE);
  EscribePro("TRANSMITANCIA-MEDIA-HUECO = ", uHuecoE);
  EscribePro("FS-VERANO-HUECO = ", factorVerano);
  EscribePro("AREA-FORJADO = ", MurosSector(kSuelo).area);
  EscribePro("TRANSMITANCIA-MEDIA-FORJADO = ", uSuelos);
  EscribePro("..");
  EscribePro("\"N\" = Apartado");
  EscribePro("AREA-MURO = ", areaMuroN);
  // The "N" group takes fixed transmittances, here and for its glazing, instead of the limits of
  // the sectors.
  EscribePro("TRANSMITANCIA-MEDIA-MURO = ", 1);
  EscribePro("AREA-HUECO = ", areaHuecoN);
  EscribePro("TRANSMITANCIA-MEDIA-HUECO = ", 5.65);
  EscribePro("FS-VERANO-HUECO = ", factorVerano);
  EscribePro("AREA-MEDIANERAS = ", areaMedianeras_);
  EscribePro("TRANSMITANCIA-MEDIA-MEDIANERAS = 1");
  EscribePro("..");
  EscribePro("\"Q\" = Apartado");
  EscribePro("AREA-CUBIERTA = ", areaCubiertas_);
  EscribePro("TRANSMITANCIA-MEDIA-CUBIERTA = ", tablas_->TransmitanciaCubierta());
  EscribePro("..");
  EscribePro("\"S\" = Apartado");
  EscribePro("AREA-SUELO = ", areaSuelos_);
  EscribePro("TRANSMITANCIA-MEDIA-SUELO = ", uSuelos);
  EscribePro("..");
}

}  // namespace refgen
