/*
 * Fills the limits of one climate zone in layers: built-in values first, then whatever the zone
 * object gives, then the four orientation objects. The constructor does all the work, and its
 * order matters because each read overwrites a value already held and a missing key leaves that
 * value alone. When Global2 reports a longitude out of range, a different set of keys is read and
 * the orientation objects are not consulted.
 */
#include "engine/Tablas.h"

#include <algorithm>
#include <vector>

#include "core/Texto1252.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"

namespace motor {

namespace {

// Six values of a list; a list that is not there keeps the values held.
void leeFranjas(const LeerBDL& objeto, const char* clave, float* destino) {
  std::vector<float> v;
  // A list with fewer than six values is ignored as a whole, so a row never mixes values from the
  // file with built-in ones. Values beyond the sixth are dropped.
  if (objeto.LeeValoresSchedule(clave, Tablas::kFranjas, v) == 0 && v.size() >= size_t(Tablas::kFranjas))
    std::copy_n(v.begin(), Tablas::kFranjas, destino);
}

// The position in this list is the level index, so the order must stay that of kBajo, kMedio and
// kAlto.
const char* const kNivelesFactorSolar[3] = {
    "Factor-solar-modificado-de-huecos-bajo",
    "Factor-solar-modificado-de-huecos-medio",
    "Factor-solar-modificado-de-huecos-alto",
};

}  // namespace

void Tablas::ponTablasInternas() {
  static const float huecosNorte[4][kFranjas] = {
      {5.7f, 4.7f, 4.1f, 3.8f, 3.5f, 3.4f},
      {5.7f, 5.3f, 4.7f, 4.4f, 4.2f, 4.1f},
      {5.7f, 5.6f, 4.6f, 4.1f, 3.8f, 3.6f},
      {5.7f, 5.7f, 5.3f, 4.8f, 4.5f, 4.2f},
  };
  static const float huecosEsteOeste[4][kFranjas] = {
      {5.7f, 5.7f, 5.5f, 5.2f, 5.0f, 4.8f},
      {5.7f, 5.7f, 5.7f, 5.7f, 5.7f, 5.7f},
      {5.7f, 5.7f, 5.7f, 5.5f, 5.2f, 4.9f},
      {5.7f, 5.7f, 5.7f, 5.7f, 5.7f, 5.7f},
  };
  // The south-east/south-west group has the same 5.7 in all its rows and bands, so it needs no
  // table of its own.
  for (int fila = 0; fila < 4; ++fila)
    for (int k = 0; k < kFranjas; ++k) {
      transmitanciaHuecos[kNorte][fila][k] = huecosNorte[fila][k];
      transmitanciaHuecos[kEsteOeste][fila][k] = huecosEsteOeste[fila][k];
      transmitanciaHuecos[kSuresteSuroeste][fila][k] = 5.7f;
    }

  // The table is first filled with 0.61, which stays for north and for the first two bands of the
  // other orientations, since the limits below start at the third band.
  for (auto& orientacion : factorSolarHuecos)
    for (auto& nivel : orientacion) std::fill(nivel, nivel + kFranjas, 0.61f);
  // Shares 21-30 to 51-60, each as bajo / medio / alto.
  static const float limitados[3][4][3] = {
      {{0.61f, 0.61f, 0.6f}, {0.61f, 0.56f, 0.48f}, {0.57f, 0.48f, 0.41f}, {0.5f, 0.42f, 0.36f}},
      {{0.61f, 0.61f, 0.61f}, {0.61f, 0.59f, 0.51f}, {0.6f, 0.51f, 0.44f}, {0.54f, 0.45f, 0.39f}},
      {{0.61f, 0.61f, 0.61f}, {0.61f, 0.61f, 0.61f}, {0.61f, 0.61f, 0.57f}, {0.61f, 0.59f, 0.51f}},
  };
  // Maps the first index of limitados to the orientation index. For example, limitados[0][1][2] =
  // 0.48 is east/west, share 31-40, alto, and lands in factorSolarHuecos[kEsteOeste][2][3].
  const int orientaciones[3] = {kEsteOeste, kSuresteSuroeste, kSur};
  for (int o = 0; o < 3; ++o)
    for (int franja = 0; franja < 4; ++franja)
      for (int nivel = 0; nivel < 3; ++nivel)
        factorSolarHuecos[orientaciones[o]][nivel][franja + 2] = limitados[o][franja][nivel];
}

namespace {
// Quotes a name for the messages, unless it already starts with a quote.
std::string entreComillas(const std::string& n) {
  return !n.empty() && n.front() == '"' ? n : "\"" + n + "\"";
}
}  // namespace

Tablas::Tablas(const std::string& zona, const std::string& fichero) {
  // Must come before any reading: the two window arrays have no initial values in the class, and a
  // missing list keeps what they hold.
  ponTablasInternas();
  const LeerBDL bdl(fichero);
  const LeerBDL z(bdl, "ZONA", zona);
  if (!z.DameTexto())
    Global2::FallaFatal(texto1252::desdeUtf8("Las tablas de límites ") + fichero +
                        texto1252::desdeUtf8(" no tienen la zona climática ") + entreComillas(zona) +
                        texto1252::desdeUtf8(" (ningún objeto ") + entreComillas(zona) + " = ZONA)");

  z.LeeReal("Transmitancia-media-cubierta", transmitanciaMediaCubierta);
  z.LeeReal("Transmitancia-media-suelos", transmitanciaMediaSuelos);
  z.LeeReal("Factor-solar-modificado-de-lucernarios", factorSolarLucernarios);
  // A missing skylight key falls back to the roof limit just read, not to the built-in 0.5: a file
  // with 0.38 for roofs and no skylight key gives 0.38 for both.
  transmitanciaMediaLucernarios = transmitanciaMediaCubierta;
  z.LeeReal("Transmitancia-media-de-lucernarios", transmitanciaMediaLucernarios);
  z.LeeEntero("Porcentaje-huecos-maximo", porcentajeHuecosMaximo);
  z.LeeReal("Transmitancia-maxima-medianeras", transmitanciaMaximaMedianeras);
  z.LeeReal("Transmitancia-maxima-muros", transmitanciaMaximaMuros);
  z.LeeReal("Transmitancia-maxima-suelos", transmitanciaMaximaSuelos);
  z.LeeReal("Transmitancia-maxima-cubiertas", transmitanciaMaximaCubiertas);
  z.LeeReal("Transmitancia-maxima-huecos", transmitanciaMaximaHuecos);
  z.LeeReal("Permeabilidad-maxima-huecos", permeabilidadMaximaHuecos);
  std::vector<float> frsi;
  if (z.LeeValoresSchedule("fRsi-minimo", 3, frsi) == 0 && frsi.size() >= 3) std::copy_n(frsi.begin(), 3, fRsiMinimo);

  const Global2* g = Global2::DameInstancia();
  // These sites return before the orientation loop, so their window tables, mean wall limit and
  // north share keep the built-in values.
  if (g && !g->longitudEnRango) {
    // Sites outside the national reference longitudes: their own names and limits.
    transmitanciaMaximaCubiertas = 0.25f;
    z.LeeReal("Transmitancia-maxima-techumbres", transmitanciaMaximaCubiertas);
    // The fallback is set again before the second read, so a file without the key ends with 0.6
    // here and not with the 0.74 of the class.
    transmitanciaMaximaMuros = 0.6f;
    z.LeeReal("Transmitancia-maxima-muros", transmitanciaMaximaMuros);
    transmitanciaMaximaSuelos = 0.32f;
    z.LeeReal("Transmitancia-maxima-pisos-ventilados", transmitanciaMaximaSuelos);
    z.LeeReal("Porcentaje-maximo-ventanas-1", porcentajeMaximoVentanas[0]);
    z.LeeReal("Porcentaje-maximo-ventanas-2", porcentajeMaximoVentanas[1]);
    z.LeeReal("Porcentaje-maximo-ventanas-3", porcentajeMaximoVentanas[2]);
    z.LeeReal("Transmitancia-maxima-ponderada", transmitanciaMaximaPonderada);
    z.LeeReal("Porcentaje-maximo-ponderado-ventanas-1", porcentajeMaximoPonderadoVentanas);
    return;
  }

  struct Orientacion {
    const char* prefijo;
    int indice;
  };
  const Orientacion orientaciones[] = {
      {"NORTE-", kNorte}, {"ESTE/OESTE-", kEsteOeste}, {"SURESTE/SUROESTE-", kSuresteSuroeste}, {"SUR-", kSur}};
  for (const auto& o : orientaciones) {
    // The object name is the prefix followed by the zone code, so zone A4 looks for NORTE-A4,
    // ESTE/OESTE-A4 and so on. All four objects must exist.
    const std::string nombre = o.prefijo + zona;
    const LeerBDL objeto(bdl, "ORIENTACION", nombre);
    if (!objeto.DameTexto())
      Global2::FallaFatal(texto1252::desdeUtf8("Las tablas de límites ") + fichero +
                          texto1252::desdeUtf8(" no tienen la orientación ") + entreComillas(nombre) +
                          texto1252::desdeUtf8(" (ningún objeto ") + entreComillas(nombre) + " = ORIENTACION)");
    // The mean wall limit is read from the north object alone and serves for all orientations.
    if (o.indice == kNorte) {
      objeto.LeeReal("Transmitancia-media-muros", transmitanciaMediaMuros);
      objeto.LeeEntero("Porcentaje-huecos-maximo", porcentajeHuecosMaximoNorte);
    }
    // transmitanciaHuecos has three groups and none for south; kSur is 3 and would index past its
    // end.
    if (o.indice != kSur) leeFranjas(objeto, "Transmitancia-media-de-huecos", transmitanciaHuecos[o.indice][0]);
    for (int nivel = 0; nivel < 3; ++nivel)
      leeFranjas(objeto, kNivelesFactorSolar[nivel], factorSolarHuecos[o.indice][nivel]);
  }
  transmitanciaFija = 0.67f;
  // Taken after the loop, so that it follows the file's north row when there is one and is the
  // built-in 5.7 otherwise.
  transmitanciaHuecosNorte = transmitanciaHuecos[kNorte][0][0];
}

Tablas::~Tablas() = default;

}  // namespace motor
