/*
 * Loads a comma-separated catalogue of localities into memory and answers questions about the one
 * currently selected. The edition and language choose a format, and the format fixes both the file
 * name and the column layout used to parse it. The first DameInstancia creates the single shared
 * object and reads the file, turning each accepted line into one ObjetoCiudad. After that,
 * AsignaValorCadena stores the selected name, and the value getters look that name up again on
 * every call, so they follow the latest selection. The Llena methods walk the whole catalogue to
 * fill lists for the caller.
 */
#include "site/Ciudad.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/NombreSinAcentos.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"

namespace {

// Returns a reference to the pointer itself, so that DameInstancia and BorraLocalidades can both
// reassign the one static variable.
Ciudad*& instancia() {
  static Ciudad* unica = nullptr;
  return unica;
}

// Malformed lines named in the one message shown after loading.
constexpr std::size_t kLineasEnMensaje = 10;

// Works on a copy because the decimal separator is adjusted to the regional setting before
// converting. On failure valor keeps what it had.
bool leeRealColumna(const std::string& columna, float& valor) {
  std::string texto = columna;
  ConfiguracionRegional::AjustaSeparadorDecimal(texto);
  double v = 0.0;
  if (!ConfiguracionRegional::TextoAReal(texto, v)) return false;
  valor = static_cast<float>(v);
  return true;
}

// The range test matters where long is wider than int: 3000000000 would fit a 64-bit long and be
// cut by the cast. On failure valor is left alone.
bool leeEnteroColumna(const std::string& columna, int& valor) {
  long v = 0;
  if (!numeroc::leeEntero(columna, v) || v < INT_MIN || v > INT_MAX) return false;
  valor = static_cast<int>(v);
  return true;
}

// One character per month, from the first. A digit gives its value and any other character counts
// as 0, so "1x2..." starts 1, 0, 2. Text shorter than kMeses is rejected, and characters beyond it
// are ignored.
bool leeMesesColumna(const std::string& columna, std::array<int, ObjetoCiudad::kMeses>& meses) {
  if (columna.size() < ObjetoCiudad::kMeses) return false;
  for (int i = 0; i < ObjetoCiudad::kMeses; ++i) {
    const char c = columna[i];
    meses[i] = (c >= '0' && c <= '9') ? c - '0' : 0;
  }
  return true;
}

// The exact number of columns a record line must have. LeeRegistro checks a line against this
// number and then indexes it by the table of columnasDe, so that table must never be longer than
// the count given here.
int columnasDelFormato(Ciudad::Formato formato) {
  switch (formato) {
    case Ciudad::Formato::General: return 38;
    case Ciudad::Formato::Regional: return 10;
    case Ciudad::Formato::Edicion1: return 10;
    case Ciudad::Formato::Edicion6: return 11;
    case Ciudad::Formato::Edicion7: return 6;
    case Ciudad::Formato::Ninguno: break;
  }
  return 0;
}

// What a column of a record line holds.
enum class Destino {
  // NoUsada marks a column that must be present, since it counts towards the total, but whose text
  // is neither checked nor stored.
  NoUsada, Ciudad, Provincia, LocalidadCorta, LocalidadRef, Fichero, Latitud, Longitud,
  Altitud, LongitudRef, MesesCal, MesesRef, SevInv, SevVer, Region, Zona, CodZona,
  ZonaClimatica, TemperaturaMedia, CodRegion, CodCiudad, Escala
};

// nombre appears only in the message for a rejected column. indiceEscala matters only when destino
// is Escala, where it picks the element of valoresEscala.
struct Columna {
  Destino destino;
  const char* nombre;
  int indiceEscala = 0;
};

// The order of each list is the order of the columns in the file: entry i describes column i.
// Moving an entry sends a column's text to another field, often without any error when both are of
// the same kind.
std::vector<Columna> columnasDe(Ciudad::Formato formato) {
  using D = Destino;
  const Columna ciudad{D::Ciudad, "Ciudad"}, fichero{D::Fichero, "Fichero"},
      latitud{D::Latitud, "Latitud"}, longitud{D::Longitud, "Longitud"},
      altitud{D::Altitud, "Altitud"}, longitudRef{D::LongitudRef, "LongitudRef"},
      cal{D::MesesCal, "Meses calefacción"}, ref{D::MesesRef, "Meses refrigeración"},
      zona{D::Zona, "Zona"}, noUsada{D::NoUsada, ""};
  switch (formato) {
    case Ciudad::Formato::General: {
      std::vector<Columna> c = {ciudad, fichero, latitud, longitud, altitud, longitudRef, cal, ref,
                                {D::SevInv, "Sev inv"}, {D::SevVer, "Sev ver"},
                                {D::Region, "región"}, zona, {D::ZonaClimatica, "Zona climática"},
                                {D::TemperaturaMedia, "Temperatura media"}};
      // The scale values are not contiguous in the line: the first four fill columns 15 to 18, the
      // two codes take 19 and 20, and the remaining values start at column 21.
      for (int i = 0; i < 4; ++i) c.push_back({D::Escala, ObjetoCiudad::kClavesEscala[i], i});
      c.push_back({D::CodRegion, "Codigo region brimsel"});
      c.push_back({D::CodCiudad, "Codigo ciudad brimsel"});
      for (int i = 4; i < ObjetoCiudad::kValoresEscala; ++i)
        c.push_back({D::Escala, ObjetoCiudad::kClavesEscala[i], i});
      return c;
    }
    case Ciudad::Formato::Regional:
      return {ciudad, fichero, latitud, longitud, altitud, longitudRef, cal, ref, zona,
              {D::CodZona, "Cod Zona"}};
    case Ciudad::Formato::Edicion1:
      return {ciudad, noUsada, fichero, latitud, longitud, altitud, longitudRef, cal, ref, zona};
    case Ciudad::Formato::Edicion6:
      return {ciudad, {D::LocalidadCorta, "Localidad Corta"}, {D::Provincia, "Provincia"},
              noUsada, {D::LocalidadRef, "LocalidadRef"}, fichero, latitud, longitud,
              longitudRef, {D::SevInv, "Sev inv"}, {D::SevVer, "Sev ver"}};
    case Ciudad::Formato::Edicion7:
      return {ciudad, noUsada, fichero, latitud, longitud, longitudRef};
    case Ciudad::Formato::Ninguno: break;
  }
  return {};
}

}  // namespace

// Both helpers are fetched before any reading, because LeeFichero needs the folders to build the
// path and the error object to report problems.
Ciudad::Ciudad() : error(Error::DameInstancia()), directorios(Directorios::DameInstancia()) {}

Ciudad::~Ciudad() = default;

Ciudad* Ciudad::DameInstancia() {
  Ciudad*& unica = instancia();
  if (!unica) {
    // The pointer is set before the file is read, so a call to DameInstancia made while loading
    // gets this same object instead of starting a second load.
    unica = new Ciudad();
    // A catalogue that cannot be read stays empty; lookups then answer "no locality".
    unica->LeeFichero(DameNombreFichero());
  }
  return unica;
}

// Drops the catalogue and the selected name together, and leaves every ObjetoCiudad pointer
// obtained earlier dangling. The next DameInstancia reads the file again, with the edition and
// language in force by then. Calling it with no instance does nothing.
void Ciudad::BorraLocalidades() {
  Ciudad*& unica = instancia();
  delete unica;
  unica = nullptr;
}

// The language counts only for the first group of editions; editions 1, 6 and 7 have one format
// each. Any other edition or language gives Ninguno, which makes LeeFichero report an error and
// load nothing.
Ciudad::Formato Ciudad::DameFormato() {
  const int edicion = Version::DameInstancia()->DameVersion();
  const int idioma = Idioma::DameInstancia()->DameIdioma();
  switch (edicion) {
    case 0: case 3: case 4: case 8: case 9: case 10:
      // English users get the national catalogue too, so that they can pick a locality.
      if (idioma == Idioma::Espanol || idioma == Idioma::Ingles) return Formato::General;
      if (idioma == Idioma::Regional) return Formato::Regional;
      return Formato::Ninguno;
    case 1: return Formato::Edicion1;
    case 6: return Formato::Edicion6;
    case 7: return Formato::Edicion7;
    default: return Formato::Ninguno;
  }
}

// Edicion1 and Edicion6 share a file name but not a layout (10 columns against 11), so the name
// alone does not tell how to parse the file.
std::string Ciudad::DameNombreFichero() {
  switch (DameFormato()) {
    case Formato::General: return "Localidades";
    case Formato::Regional: return "LocalKwelt";
    case Formato::Edicion1:
    case Formato::Edicion6: return "LocalidadesHV";
    case Formato::Edicion7: return "LocalidadesDu";
    case Formato::Ninguno: break;
  }
  return "";
}

// Splits one line, reusing the caller's vector. Blanks after a comma are dropped, while those
// before a comma or at the start of the line stay in the text. An empty line gives one empty
// column, and "a," gives "a" and an empty one. "a,,b" gives two columns, "a" and ",b", because the
// second comma is taken as text.
void Ciudad::SeparaPorComas(const std::string& linea, std::vector<std::string>& columnas) {
  columnas.assign(1, std::string());
  std::size_t i = 0;
  while (i < linea.size() && linea[i] != '\n') {
    const char c = linea[i++];
    if (c != ',') {
      columnas.back().push_back(c);
      continue;
    }
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
    columnas.emplace_back();
    // The character after the blanks always opens the column, even another comma.
    if (i < linea.size() && linea[i] != '\n') columnas.back().push_back(linea[i++]);
  }
}

// Fills r column by column and stops at the first bad one, with the reason in motivo. After a
// false return r may be half filled, so the caller must discard it. motivo is not touched on
// success.
bool Ciudad::LeeRegistro(Formato formato, const std::vector<std::string>& columnas,
                         ObjetoCiudad& r, std::string& motivo) {
  const std::vector<Columna> tabla = columnasDe(formato);
  const std::size_t esperadas = static_cast<std::size_t>(columnasDelFormato(formato));
  // This check must come before the loop, which reads columnas[i] without testing the bounds.
  if (columnas.size() != esperadas) {
    motivo = "se esperaban " + std::to_string(esperadas) + " columnas y hay " +
             std::to_string(columnas.size());
    return false;
  }
  for (std::size_t i = 0; i < tabla.size(); ++i) {
    const std::string& texto = columnas[i];
    bool bien = true;
    switch (tabla[i].destino) {
      case Destino::NoUsada: break;
      case Destino::Ciudad:
        r.ciudad = texto;
        bien = !texto.empty();
        break;
      case Destino::Provincia: r.provincia = texto; break;
      case Destino::LocalidadCorta: r.localidadCorta = texto; break;
      case Destino::LocalidadRef: r.localidadRef = texto; break;
      case Destino::Fichero:
        // Callers join it to the climate folder: it must stay inside.
        r.fichero = texto;
        bien = buscafichero::nombreSeguro(texto);
        break;
      case Destino::Latitud: bien = leeRealColumna(texto, r.latitud); break;
      case Destino::Longitud: bien = leeRealColumna(texto, r.longitud); break;
      case Destino::Altitud: bien = leeRealColumna(texto, r.altitud); break;
      case Destino::LongitudRef: bien = leeRealColumna(texto, r.longitudRef); break;
      case Destino::MesesCal: bien = leeMesesColumna(texto, r.mesesCalefaccion); break;
      case Destino::MesesRef: bien = leeMesesColumna(texto, r.mesesRefrigeracion); break;
      case Destino::SevInv: bien = leeRealColumna(texto, r.sevInv); break;
      case Destino::SevVer: bien = leeRealColumna(texto, r.sevVer); break;
      case Destino::Region: r.region = texto; break;
      case Destino::Zona: r.zona = texto; break;
      case Destino::CodZona: r.codZona = texto; break;
      case Destino::ZonaClimatica: bien = leeEnteroColumna(texto, r.zonaClimatica); break;
      case Destino::TemperaturaMedia: bien = leeRealColumna(texto, r.temperaturaMedia); break;
      case Destino::CodRegion: bien = leeEnteroColumna(texto, r.codigoRegionBrimsel); break;
      case Destino::CodCiudad: bien = leeEnteroColumna(texto, r.codigoCiudadBrimsel); break;
      case Destino::Escala:
        bien = leeRealColumna(texto, r.valoresEscala[tabla[i].indiceEscala]);
        break;
    }
    if (!bien) {
      // Columns are numbered from 1 for the reader. The text is converted to UTF-8 for the message
      // only; the record keeps the bytes as read.
      motivo = "columna " + std::to_string(i + 1) + " (" + tabla[i].nombre + "): \"" +
               texto1252::aUtf8(texto) + "\" no es válida";
      return false;
    }
  }
  return true;
}

// Reads blocks made of a count line followed by that many record lines. Returns false only when
// there is no name, no format or no readable file; bad lines are skipped and reported together,
// and the result is still true. Records are added to those already held. The format is asked for
// again here, so nombre must belong to the current one.
bool Ciudad::LeeFichero(const std::string& nombre) {
  const Formato formato = DameFormato();
  std::string ruta;
  std::string bytes;
  if (!nombre.empty()) {
    ruta = directorios->DameRutaMeteo(nombre);
    // When the search finds nothing the built path is kept, and the read below then decides.
    const std::string existente = buscafichero::busca(ruta);
    if (!existente.empty()) ruta = existente;
  }
  if (nombre.empty() || formato == Formato::Ninguno || !ficheros::leeFichero(ruta, bytes)) {
    error->Muestra(0, "Meteorológico");
    return false;
  }

  // Lines at LF; a CR before it (files from Windows) does not belong to the last column.
  const std::string texto = texto1252::normalizaFinesDeLinea(bytes);
  std::vector<std::string> lineas;
  std::size_t inicio = 0;
  // A last line without LF is still taken, and a final LF adds no empty line after it.
  while (inicio < texto.size()) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    std::string linea = texto.substr(inicio, fin - inicio);
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    lineas.push_back(std::move(linea));
    inicio = fin + 1;
  }

  std::vector<std::string> errores;
  std::vector<std::string> columnas;
  std::size_t i = 0;
  while (i < lineas.size()) {
    const std::size_t lineaCuenta = i + 1;
    SeparaPorComas(lineas[i++], columnas);
    // primera and desde point into columnas, which the record loop refills, so the count must be
    // worked out before that loop starts.
    const std::string& primera = columnas.front();
    const std::size_t blancos = primera.find_first_not_of(" \t");
    long n = 0;
    // A blank line leaves n at 0 and is passed over without an error, so blocks may be separated
    // by empty lines.
    if (blancos != std::string::npos) {
      const char* desde = primera.c_str() + blancos;
      char* hasta = nullptr;
      // Only the leading number counts: "12 localidades" gives 12. With no digits strtol leaves
      // hasta at desde, which tells a missing number from a real 0.
      n = std::strtol(desde, &hasta, 10);
      if (hasta == desde || n < 0) {
        errores.push_back("línea " + std::to_string(lineaCuenta) +
                          ": se esperaba el número de localidades que siguen");
        // With the count unknown no records are read, and the next line is taken as a count line
        // in its turn.
        n = 0;
      }
    }
    for (long k = 0; k < n; ++k) {
      if (i >= lineas.size()) {
        errores.push_back("línea " + std::to_string(lineaCuenta) + ": anuncia " +
                          std::to_string(n) + " localidades y el fichero acaba tras " +
                          std::to_string(k));
        break;
      }
      const std::size_t numeroLinea = i + 1;
      SeparaPorComas(lineas[i++], columnas);
      auto registro = std::make_unique<ObjetoCiudad>();
      std::string motivo;
      if (LeeRegistro(formato, columnas, *registro, motivo))
        localidades.push_back(std::move(registro));
      else
        errores.push_back("línea " + std::to_string(numeroLinea) + ": " + motivo);
    }
  }

  if (!errores.empty()) {
    std::string mensaje = "El fichero de localidades " + ruta +
                          " tiene líneas que no se han cargado:\n";
    for (std::size_t k = 0; k < errores.size() && k < kLineasEnMensaje; ++k)
      mensaje += errores[k] + "\n";
    if (errores.size() > kLineasEnMensaje)
      mensaje += "y " + std::to_string(errores.size() - kLineasEnMensaje) + " más.\n";
    error->MuestraMensaje(mensaje, "Error");
  }
  return true;
}

// The exact pass covers the whole catalogue before any key is compared, so an exact match wins
// over an earlier entry that merely shares its key. Among equals the first in the file wins. The
// pointer belongs to the catalogue; null means no match.
const ObjetoCiudad* Ciudad::BuscaPorNombre(const std::string& nombre) const {
  for (const auto& r : localidades)
    if (r->ciudad == nombre) return r.get();
  const std::string clave = nombresinacentos::Clave(nombre);
  for (const auto& r : localidades)
    if (nombresinacentos::Clave(r->ciudad) == clave) return r.get();
  return nullptr;
}

const ObjetoCiudad* Ciudad::BuscaCiudad() const { return BuscaPorNombre(seleccionada); }

// Gives the catalogue's own spelling of a name; a name it does not find comes back unchanged.
std::string Ciudad::NombreEnCatalogo(const std::string& nombre) const {
  const ObjetoCiudad* r = BuscaPorNombre(nombre);
  return r ? r->ciudad : nombre;
}

// The name is stored as given, without checking that the catalogue has it; the lookup happens when
// a value is asked for. Other keys are ignored.
void Ciudad::AsignaValorCadena(const std::string& clave, const std::string& valor) {
  if (clave == "Ciudad") seleccionada = valor;
}

// "Ciudad" returns the selected text itself, even when it matches no locality. For other keys
// valor stays as the caller left it if there is no match.
void Ciudad::DameValorCadena(const std::string& clave, std::string& valor) const {
  if (clave == "Ciudad") {
    valor = seleccionada;
    return;
  }
  if (const ObjetoCiudad* r = BuscaCiudad()) r->DameValorCadena(clave, valor);
}

// Unlike the text, integer and month getters, this one overwrites valor when no locality matches,
// so a caller's default does not survive.
void Ciudad::DameValorReal(const std::string& clave, float& valor) const {
  if (const ObjetoCiudad* r = BuscaCiudad())
    r->DameValorReal(clave, valor);
  else
    valor = kSinLocalidad;
}

void Ciudad::DameValorEntero(const std::string& clave, int& valor) const {
  if (const ObjetoCiudad* r = BuscaCiudad()) r->DameValorEntero(clave, valor);
}

void Ciudad::DameMeses(const std::string& clave,
                       std::array<float, ObjetoCiudad::kMeses>& valores) const {
  if (const ObjetoCiudad* r = BuscaCiudad()) r->DameMeses(clave, valores);
}

// False also when no locality matches, so false alone does not prove that the place lies
// elsewhere.
bool Ciudad::EsPeninsular() const {
  const ObjetoCiudad* r = BuscaCiudad();
  return r && r->EsPeninsular();
}

namespace {
// Keeps the order of first appearance. Entries the caller already had in the list count as present
// too.
void anadeSiFalta(std::vector<std::string>& lista, const std::string& texto) {
  if (std::find(lista.begin(), lista.end(), texto) == lista.end()) lista.push_back(texto);
}
}  // namespace

// The list is added to, not emptied first. Any other tipo adds nothing.
void Ciudad::LlenaProvincias(const std::string& tipo, std::vector<std::string>& lista) const {
  for (const auto& r : localidades) {
    if (tipo == "Provincias")
      anadeSiFalta(lista, r->provincia);
    else if (tipo == "Zonas")
      anadeSiFalta(lista, r->zona);
  }
}

// For "Zonas", the filter "-- Todas --" takes every zone but leaves out names containing
// "_Localidad"; filtering by one zone keeps such names. Repeated names are listed once.
void Ciudad::LlenaLocalidades(const std::string& tipo, const std::string& filtro,
                              std::vector<std::string>& lista) const {
  for (const auto& r : localidades) {
    bool entra = false;
    if (tipo == "Localidades")
      entra = r->provincia == filtro;
    else if (tipo == "Zonas")
      entra = filtro == "-- Todas --" ? r->ciudad.find("_Localidad") == std::string::npos
                                      : r->zona == filtro;
    if (entra) anadeSiFalta(lista, r->ciudad);
  }
}

// Adds one entry per record in file order, repeats included, unlike LlenaLocalidades.
void Ciudad::LlenaNombres(std::vector<std::string>& lista) const {
  for (const auto& r : localidades) lista.push_back(r->ciudad);
}

// Starting from empty lists, the "Ciudad" and "Fichero" results have the same length and order, so
// entry i of both comes from the same record. Removing repeats from either would break that match.
void Ciudad::LlenaNombres(const std::string& propiedad, std::vector<std::string>& lista) const {
  if (propiedad == "Ciudad") LlenaNombres(lista);
  else if (propiedad == "Fichero")
    for (const auto& r : localidades) lista.push_back(r->fichero);
}
