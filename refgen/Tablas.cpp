/*
 * Loads the limits of one climate zone in two passes. The first checks that the ZONA object and
 * its four ORIENTACION objects have text, and stops the run with a message naming the absent one.
 * The second reads the values over the defaults set in the header. The orientations have to be
 * read before the zone, because two of the zone's fallbacks are taken from the first orientation.
 */
#include "refgen/Tablas.h"

#include <vector>

#include "core/Texto1252.h"
#include "refgen/Global2.h"
#include "refgen/LeerBDL.h"

namespace refgen {
namespace {

// The position here is the sector index t of the accessors; with zone "C3" the first object looked
// up is "NORTE-C3".
const char* const kPrefijos[Tablas::kSectores] = {"NORTE-", "ESTE/OESTE-", "SURESTE/SUROESTE-", "SUR-"};
// Same order as the defaults in ttl_: moving a key here alone would pair it with another bridge's
// default.
const char* const kClavesTTL[Tablas::kPuentes] = {
    "TTL-FRENTE_FORJADO",          "TTL-UNION_CUBIERTA", "TTL-ESQUINA_CONVEXA_FORJADO",
    "TTL-ESQUINA_CONCAVA_CERRAMIENTO", "TTL-ESQUINA_CONVEXA_CERRAMIENTO", "TTL-HUECO_VENTANA",
    "TTL-PILAR",                   "TTL-UNION_SOLERA_PAREDEXT"};

// The reader works on a copy that starts with the defaults, and destino changes only when it
// returns 0; on any other result the whole default list stays.
template <size_t N>
void leeLista(const LeerBDL& objeto, const char* clave, std::array<double, N>& destino) {
  std::vector<double> valores(destino.begin(), destino.end());
  if (objeto.LeeListaReales(clave, static_cast<int>(N), valores) == 0)
    for (size_t i = 0; i < N; ++i) destino[i] = valores[i];
}

}  // namespace

// No range check here, unlike TTL: i must be 0 to 7.
const char* Tablas::ClaveTTL(int i) { return kClavesTTL[i]; }

Tablas::Tablas(const std::string& zona, const std::string& fichero) {
  const LeerBDL bdl(fichero);
  // A zone the tables do not hold has no limits: built-in defaults would pass for them.
  // The same holds for each of its four orientations, as the engine reads them.
  if (!LeerBDL::LeerBDLBloqueConDefectos(bdl, "ZONA", "\"" + zona + "\"").TieneTexto())
    Global2::FallaFatal(texto1252::desdeUtf8("Las tablas de límites ") + fichero +
                        texto1252::desdeUtf8(" no tienen la zona climática \"") + zona +
                        texto1252::desdeUtf8("\" (ningún objeto \"") + zona + "\" = ZONA)");
  for (const char* prefijo : kPrefijos) {
    const std::string nombre = prefijo + zona;
    if (!LeerBDL::LeerBDLBloqueConDefectos(bdl, "ORIENTACION", "\"" + nombre + "\"").TieneTexto())
      Global2::FallaFatal(texto1252::desdeUtf8("Las tablas de límites ") + fichero +
                          texto1252::desdeUtf8(" no tienen la orientación \"") + nombre +
                          texto1252::desdeUtf8("\" de la zona climática \"") + zona +
                          texto1252::desdeUtf8("\" (ningún objeto \"") + nombre + "\" = ORIENTACION)");
  }
  for (int t = 0; t < kSectores; ++t) {
    const LeerBDL o = LeerBDL::LeerBDLBloqueConDefectos(bdl, "ORIENTACION", kPrefijos[t] + zona);
    Orientacion& s = orientaciones_[static_cast<size_t>(t)];
    o.LeeReal("Transmitancia-media-muros", s.transmitanciaMuros);
    o.LeeEntero("Porcentaje-huecos-maximo", s.porcentajeHuecosMaximo);
    leeLista(o, "Transmitancia-media-de-huecos", s.huecos);
    leeLista(o, "Factor-solar-modificado-de-huecos-bajo", s.factorBajo);
    leeLista(o, "Factor-solar-modificado-de-huecos-medio", s.factorMedio);
    leeLista(o, "Factor-solar-modificado-de-huecos-alto", s.factorAlto);
  }

  const LeerBDL z = LeerBDL::LeerBDLBloqueConDefectos(bdl, "ZONA", zona);
  z.LeeReal("Transmitancia-media-cubierta", transmitanciaCubierta_);
  z.LeeReal("Transmitancia-media-suelos", transmitanciaSuelos_);
  z.LeeReal("Factor-solar-modificado-de-lucernarios", factorSolarLucernarios_);
  // Set from the roof value just read, so a zone with a roof limit of 0.41 and no skylight key
  // gets 0.41, not the header's 0.5.
  transmitanciaLucernarios_ = transmitanciaCubierta_;
  z.LeeReal("Transmitancia-media-de-lucernarios", transmitanciaLucernarios_);
  z.LeeEntero("Porcentaje-huecos-maximo", porcentajeHuecosMaximoZona_);
  // Without its own key the maximum for walls and floors is the wall limit of sector 0, NORTE.
  transmitanciaMaximaMurosYSuelos_ = orientaciones_[0].transmitanciaMuros;
  z.LeeReal("Transmitancia-maxima-murosysuelos", transmitanciaMaximaMurosYSuelos_);
  transmitanciaMaximaCubiertas_ = transmitanciaCubierta_;
  z.LeeReal("Transmitancia-maxima-cubiertas", transmitanciaMaximaCubiertas_);
  // The fallback for windows is the NORTE limit in the lowest glazed-fraction band.
  transmitanciaMaximaHuecos_ = orientaciones_[0].huecos[0];
  z.LeeReal("Transmitancia-maxima-huecos", transmitanciaMaximaHuecos_);
  z.LeeReal("Permeabilidad-maxima-huecos", permeabilidadMaximaHuecos_);
  z.LeeReal("Multiplicador-inercia", multiplicadorInercia_);
  for (int i = 0; i < kPuentes; ++i) z.LeeReal(kClavesTTL[i], ttl_[static_cast<size_t>(i)]);
}

}  // namespace refgen
