/*
 * Reads the element table of a project and derives from it the areas, means and limits by
 * orientation that the reference building needs. The constructor opens the files and loads the
 * table; the queries then classify each element by its angles, its kind and the spaces on its two
 * sides. CalculaAgregados adds the elements up by sector, and CalculaLimitesSectores turns those
 * sums into limits, so it must run after it and with the limit tables loaded. A table that cannot
 * be read ends the run through falla.
 */
#include "refgen/EdificioReferencia.h"

#include <cstdlib>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "refgen/Global2.h"
#include "refgen/Tablas.h"

namespace refgen {
namespace {

// Indexed by sector number, clockwise from north, so the order must match what DameSector returns.
const char* const kNombresSector[EdificioReferencia::kSectores] = {"NORTE", "NORESTE", "ESTE",     "SURESTE",
                                                                    "SUR",   "SUROESTE", "OESTE", "NOROESTE"};

// The file name without its directory (either separator).
std::string nombreFichero(const std::string& ruta) {
  // Run before sinExtension on a path, as a dot in a folder name would otherwise be taken for the
  // extension.
  const size_t barra = ruta.find_last_of("/\\");
  return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

std::string sinExtension(const std::string& nombre) {
  const size_t punto = nombre.rfind('.');
  return punto == std::string::npos ? nombre : nombre.substr(0, punto);
}

// Messages are written in UTF-8 in this source and converted to Windows-1252 here. It does not
// return, so callers go on without a check after it.
[[noreturn]] void falla(const std::string& utf8) { Global2::FallaFatal(texto1252::desdeUtf8(utf8)); }

// Reads numbers one after the other from a line, as a scanf format would.
class Campos {
 public:
  // Keeps a reference: the line must outlive the object and stay unchanged while it is read, hence
  // a new Campos for each line.
  explicit Campos(const std::string& linea) : linea_(linea) {}
  bool Real(double& v) {
    size_t fin = 0;
    // fin counts the characters used; 0 means no number was found, and the position then stays
    // where it was.
    v = numeroc::strtodC(std::string_view(linea_).substr(pos_), &fin);
    pos_ += fin;
    return fin > 0;
  }
  bool Entero(int& v) {
    const char* inicio = linea_.c_str() + pos_;
    char* fin = nullptr;
    const long x = std::strtol(inicio, &fin, 10);
    if (fin == inicio) return false;
    pos_ += static_cast<size_t>(fin - inicio);
    v = static_cast<int>(x);
    return true;
  }

 private:
  const std::string& linea_;
  size_t pos_ = 0;
};

}  // namespace

EdificioReferencia::EdificioReferencia(const std::string& entrada, const std::string& tablaElementos,
                                       const std::string& salida, const std::string& prescriptivo,
                                       const std::string& clima)
    : rutaEntrada_(entrada), rutaTabla_(tablaElementos), rutaSalida_(salida), rutaPrescriptivo_(prescriptivo) {
  // Both inputs are opened before either output, so a missing input ends the run before an output
  // is touched.
  entrada_.open(entrada, std::ios::binary);
  if (!entrada_) falla("No se puede abrir el fichero: " + entrada);
  std::ifstream tabla(tablaElementos, std::ios::binary);
  if (!tabla) falla("No se puede abrir el fichero: " + tablaElementos);
  if (!salida_.Abre(salida)) falla("No se puede crear el fichero: " + salida);
  if (!prescriptivo_.Abre(prescriptivo)) falla("No se puede crear el fichero: " + prescriptivo);

  nombreClima_ = sinExtension(clima);
  nombreEdificio_ = sinExtension(nombreFichero(entrada));
  LeeTablaElementos(tabla, tablaElementos);
}

EdificioReferencia::~EdificioReferencia() = default;

std::string EdificioReferencia::NombrePrescriptivo(const std::string& salida) {
  const size_t punto = salida.rfind('.');
  const size_t barra = salida.find_last_of("/\\");
  if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) return salida + ".pro";
  return salida.substr(0, punto + 1) + "pro";
}

// Layout: two header lines, a line with both counts, then two lines (name, data) for each element
// and afterwards for each space. Neighbour codes can be checked only at the end, since the spaces
// follow the elements that name them.
void EdificioReferencia::LeeTablaElementos(std::istream& tabla, const std::string& ruta) {
  int numeroLinea = 0;
  std::string linea;
  auto siguiente = [&](const char* esperado) {
    // The counter moves after a successful read, so a missing line is reported as the next number.
    if (!std::getline(tabla, linea))
      falla("La tabla de elementos " + ruta + " está incompleta: falta la línea " + std::to_string(numeroLinea + 1) +
            " (" + esperado + ")");
    ++numeroLinea;
    // The file is opened in binary mode, so the CR of a CRLF line end is still there and would
    // become part of the names.
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
  };
  auto mal = [&](const char* esperado) {
    falla("La tabla de elementos " + ruta + ", línea " + std::to_string(numeroLinea) + ": se esperaba " + esperado);
  };

  siguiente("cabecera");
  siguiente("cabecera");
  siguiente("número de elementos y de espacios");
  int e = 0, s = 0;
  {
    Campos c(linea);
    if (!c.Entero(e) || !c.Entero(s) || e < 0 || s < 0) mal("el número de elementos y el de espacios");
  }
  elementos_.reserve(static_cast<size_t>(e));
  for (int i = 0; i < e; ++i) {
    ElementoTabla el;
    siguiente("nombre del elemento");
    el.nombre = linea;
    siguiente("datos del elemento");
    Campos c(linea);
    if (!c.Real(el.area) || !c.Real(el.u) || !c.Real(el.p) || !c.Real(el.f) || !c.Real(el.fv) ||
        !c.Real(el.azimut) || !c.Real(el.inclinacion) || !c.Entero(el.tipo) || !c.Entero(el.codigo0) ||
        !c.Entero(el.codigo1))
      mal("A U p f fv angNorte tilt tipo codigo0 codigo1");
    elementos_.push_back(el);
  }
  espacios_.reserve(static_cast<size_t>(s));
  for (int i = 0; i < s; ++i) {
    EspacioTabla es;
    siguiente("nombre del espacio");
    es.nombre = linea;
    siguiente("datos del espacio");
    Campos c(linea);
    if (!c.Entero(es.entero) || !c.Entero(es.acondicionado) || !c.Real(es.area) || !c.Real(es.densidad))
      mal("entero, acondicionado, área y densidad");
    espacios_.push_back(es);
  }
  // A neighbour code must name a space of the table.
  for (const ElementoTabla& el : elementos_)
    for (int codigo : {el.codigo0, el.codigo1})
      if (codigo < 0 && IndiceEspacio(codigo) < 0)
        falla("La tabla de elementos " + ruta + ": el elemento " + el.nombre + " nombra el espacio " +
              std::to_string(codigo) + ", que no existe");

  // Mean density weighted by area over conditioned spaces: 100 m² at 4 and 50 m² at 7 give 750 /
  // 150 = 5.
  double suma = 0;
  for (const EspacioTabla& es : espacios_)
    if (es.acondicionado != 0) {
      areaEdificio_ += es.area;
      suma += es.area * es.densidad;
    }
  // Nothing conditioned: the means are 0 rather than a division by zero.
  densidadMedia_ = areaEdificio_ > 0 ? suma / areaEdificio_ : 0;
}

const char* EdificioReferencia::NombreSector(int sector) {
  return sector >= 0 && sector < kSectores ? kNombresSector[sector] : "";
}

// Inclination decides first, so azimuth counts just for walls. A negative angle is moved up one
// turn: -30 becomes 330. Inclinations of exactly 60, 150, 210 and 300 are still walls. Sectors 1
// and 7 are not returned; azimuth 111 gives 3 and its mirror 249 gives 5.
int EdificioReferencia::DameSector(double azimut, double inclinacion) {
  if (azimut < 0) azimut += 360;
  if (inclinacion < 0) inclinacion += 360;
  if (inclinacion < 60 || inclinacion > 300) return kCubierta;
  if (inclinacion > 150 && inclinacion < 210) return kSuelo;
  if (azimut < 60 || azimut > 300) return 0;
  if (azimut < 111) return 2;
  if (azimut < 162) return 3;
  if (azimut <= 198) return 4;
  if (azimut <= 249) return 5;
  return 6;
}

// Groups the eight sectors into the four orientations of the limit tables; north falls to the
// default, 0.
int EdificioReferencia::SectorTabla(int sector) {
  switch (sector) {
    case 2:
    case 6:
      return 1;
    case 1:
    case 3:
    case 5:
    case 7:
      return 2;
    case 4:
      return 3;
    default:
      return 0;
  }
}

int EdificioReferencia::IndiceEspacio(int codigo) const {
  if (codigo >= 0) return -1;
  // Each space record carries its own code: the engine leaves MULTIPLIED spaces out of
  // the table while the faces keep their space's position in the description, so the
  // position in the table is only the fallback for tables whose records carry no code.
  bool conCodigos = false;
  for (size_t k = 0; k < espacios_.size(); ++k) {
    // A record's own code wins over its position: code -3 finds the record holding -3 wherever it
    // stands.
    if (espacios_[k].entero == codigo) return int(k);
    conCodigos = conCodigos || espacios_[k].entero != 0;
  }
  // Once some record carries a code, a miss is final; the position could name a different space.
  if (conCodigos) return -1;
  // Without codes, -1 is the first record, so -3 gives index 2.
  const int k = -codigo - 1;
  return k < int(espacios_.size()) ? k : -1;
}

// Returns the index of the unconditioned space when the element parts it from a conditioned one,
// -1 when the element touches conditioned space otherwise or names no space at all, and -2 when
// the spaces it names are all unconditioned. Callers rely on the sign, with 0 being a valid index.
int EdificioReferencia::DameAdyacencia(int codigo0, int codigo1) const {
  auto espacio = [this](int c) { return IndiceEspacio(c); };
  auto acondicionado = [this](int k) { return espacios_[static_cast<size_t>(k)].acondicionado != 0; };
  const int k0 = espacio(codigo0), k1 = espacio(codigo1);
  if (k0 >= 0 && k1 >= 0) {
    const bool a0 = acondicionado(k0), a1 = acondicionado(k1);
    if (a0 && a1) return -1;
    if (!a0 && a1) return k0;
    if (a0 && !a1) return k1;
    return -2;
  }
  if (k0 >= 0) return acondicionado(k0) ? -1 : -2;
  if (k1 >= 0) return acondicionado(k1) ? -1 : -2;
  return -1;
}

namespace {
void suma(SumaSuperficie& s, const ElementoTabla& e) {
  s.area += e.area;
  s.ua += e.u * e.area;
  s.pa += e.p * e.area;
}
}  // namespace

SumaSuperficie EdificioReferencia::SuelosMedia() const {
  SumaSuperficie s;
  for (const ElementoTabla& e : elementos_) {
    const int ady = DameAdyacencia(e.codigo0, e.codigo1);
    // Two cases count as floor: ground contact of a conditioned space, and a downward face between
    // a conditioned and an unconditioned space.
    if ((e.tipo == kTerreno && ady == -1) || (DameSector(e.azimut, e.inclinacion) == kSuelo && ady >= 0)) suma(s, e);
  }
  return s;
}

SumaSuperficie EdificioReferencia::CubiertasMedia() const {
  SumaSuperficie s;
  for (const ElementoTabla& e : elementos_) {
    const int ady = DameAdyacencia(e.codigo0, e.codigo1);
    // A floor between two conditioned storeys faces up like a roof but bounds nothing.
    const bool entreAcondicionados = ady == -1 && e.codigo0 < 0 && e.codigo1 < 0;
    if (DameSector(e.azimut, e.inclinacion) == kCubierta && ady >= -1 && !entreAcondicionados) suma(s, e);
  }
  return s;
}

// Takes kCubierta and kSuelo as well as 0 to 7; CalculaAgregados uses kSuelo for areaForjado_.
SumaSuperficie EdificioReferencia::MurosSector(int sector) const {
  SumaSuperficie s;
  for (const ElementoTabla& e : elementos_)
    if (e.tipo == kEnvolvente && DameSector(e.azimut, e.inclinacion) == sector &&
        DameAdyacencia(e.codigo0, e.codigo1) == -1)
      suma(s, e);
  return s;
}

SumaSuperficie EdificioReferencia::HuecosSector(int sector) const {
  SumaSuperficie s;
  if (sector < 0) return s;
  for (const ElementoTabla& e : elementos_)
    if (e.tipo == kVentana && DameSector(e.azimut, e.inclinacion) == sector) suma(s, e);
  return s;
}

void EdificioReferencia::CalculaAgregados() {
  masa_ = areaPuertas_ = fPuertas_ = fvPuertas_ = areaMedianeras_ = 0;
  areaHuecos_.fill(0);
  areaOpaca_.fill(0);
  areaLucernarios_ = fLucernarios_ = fvLucernarios_ = 0;
  areaHuecosSuelo_ = fHuecosSuelo_ = fvHuecosSuelo_ = 0;
  for (const ElementoTabla& e : elementos_) {
    // Mass is added before the kinds are told apart, so doors and party walls count in the inertia
    // although they skip the sector sums below.
    masa_ += e.p * e.area;
    if (e.tipo == kPuerta) {
      areaPuertas_ += e.area;
      fPuertas_ += e.f * e.area;
      fvPuertas_ += e.fv * e.area;
      continue;
    }
    if (e.tipo == kMedianera) {
      areaMedianeras_ += e.area;
      continue;
    }
    const int s = DameSector(e.azimut, e.inclinacion);
    if (s >= 0) {
      // Negative sectors must not reach these arrays, as idx would turn them into a huge index.
      if (e.tipo == kVentana) areaHuecos_[idx(s)] += e.area;
      if (e.tipo == kEnvolvente) areaOpaca_[idx(s)] += e.area;
    } else if (e.tipo == kVentana && s == kCubierta) {
      areaLucernarios_ += e.area;
      fLucernarios_ += e.f * e.area;
      fvLucernarios_ += e.fv * e.area;
    } else if (e.tipo == kVentana && s == kSuelo) {
      areaHuecosSuelo_ += e.area;
      fHuecosSuelo_ += e.f * e.area;
      fvHuecosSuelo_ += e.fv * e.area;
    }
  }
  // Nothing conditioned: 0 rather than a division by zero.
  inerciaMedia_ = areaEdificio_ > 0 ? masa_ / areaEdificio_ : 0;
  if (areaPuertas_ > 0) {
    fMediaPuertas_ = fPuertas_ / areaPuertas_;
    fvMediaPuertas_ = fvPuertas_ / areaPuertas_;
  }
  areaSuelos_ = SuelosMedia().area;
  areaCubiertas_ = CubiertasMedia().area;
  areaForjado_ = MurosSector(kSuelo).area;
}

void EdificioReferencia::CalculaLimitesSectores() {
  for (int s = 0; s < kSectores; ++s) {
    const int t = SectorTabla(s);
    const double huecos = areaHuecos_[idx(s)], opaca = areaOpaca_[idx(s)];
    limiteMuro_[idx(s)] = tablas_->TransmitanciaMuros(t);
    if (huecos > 0) {
      // Share of openings in tenths, cut down to a whole band: 25 m² of openings beside 75 m²
      // opaque give band 2, and a fully glazed sector gives 10, held at 5.
      int banda = static_cast<int>(10 * huecos / (huecos + opaca));
      if (banda > 5) banda = 5;
      banda_[idx(s)] = banda;
      limiteHueco_[idx(s)] = tablas_->TransmitanciaHuecos(t, banda);
      const double factor =
          densidadMedia_ < 6 ? tablas_->FactorSolarBajo(t, banda) : tablas_->FactorSolarAlto(t, banda);
      limiteFactorSolar_[idx(s)] = factor / 0.86;
    } else {
      // A sector without openings takes fixed values, which also avoids 0 / 0 where it has no
      // opaque area either.
      banda_[idx(s)] = 0;
      limiteHueco_[idx(s)] = 3.0;
      limiteFactorSolar_[idx(s)] = 1.0;
    }
  }
}

}  // namespace refgen
