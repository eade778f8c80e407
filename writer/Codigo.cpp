/*
 * Computes check codes from the bytes of files, stores them and verifies them later. The Suma
 * methods build up the total in suma and the Escribe and Anade methods write it out as scaled
 * text, while the Compara and Lee methods load a stored code into codigo. DameResultado compares
 * the two, so it needs both a sum and a stored code beforehand, in either order. Climate files
 * take a path of their own: CreaCodigoMeteo writes one line per locality and VerificaCodigoMeteo
 * checks one of them, without using suma.
 */
#include "writer/Codigo.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/LeerBDL.h"
#include "core/NombreSinAcentos.h"
#include "core/Texto1252.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "site/Ciudad.h"
#include "writer/ConstantesCodigo.h"
#include "writer/FormatoCodigo.h"

namespace {

// The installed files of the national editions, then the two the certification edition adds.
const char* const kFicherosLibreria[] = {
    "COF.lib",     "BDCatalogo.bdc", "defectos.inp", "Tablas(Plox).dat", "FDEFAULT",   "parEnt3.jpg",
    "solEnt1.jpg", "tecEnt1.jpg",    "den-den.jpg",  "den-fue.jpg",      "fue-den.jpg", "fue-fue.jpg",
    "VLogo.jpg",   "VLogo.bmp",      "Vertical.jpg", "Horizontal.jpg",   "METEOCOD"};
const char* const kFicherosCertificacion[] = {"control.txt", "bdTablasyEquipos.xml"};
const char* const kFicherosRegional[] = {
    "Vodur.dat",   "CONDCL.lib",  "defectos.inp", "userLib.dat",        "vKwelt.jpg",         "logokwt.ico",
    "parEnt3.jpg", "solEnt1.jpg", "tecEnt1.jpg",  "Tablas(Kwelt1).dat", "Tablas(Kwelt2).dat", "METEOCODKWELT"};

void imprime(const std::string& texto) {
  std::fputs(texto.c_str(), stdout);
  std::fflush(stdout);
}

// The file as it stands, or the one whose name differs only in case.
std::string existente(const std::string& ruta) {
  const std::string encontrado = buscafichero::busca(ruta);
  // When nothing is found the path comes back as given, so a writer can create the file under that
  // name and a reader fails on it.
  return encontrado.empty() ? ruta : encontrado;
}

// A report is named bare: it must not reach outside the documents folder.
bool nombreDesnudo(const std::string& nombre) {
  return !nombre.empty() && nombre.find_first_of("/\\") == std::string::npos && nombre != "." && nombre != ".." &&
         nombre.find('\0') == std::string::npos;
}

// A code text read back under the other regional setting gets the process's separator.
void adaptaSeparador(std::string& texto) {
  // Codes are compared as text, so "12.5" stored under one setting would not equal "12,5" under
  // the other. A text that already holds the process's separator is left alone; otherwise the
  // first occurrence of the other one is replaced.
  const char separador = ConfiguracionRegional::DameSeparadorDecimal();
  if (texto.find(separador) != std::string::npos) return;
  const char otro = separador == ',' ? '.' : separador == '.' ? ',' : '\0';
  if (otro == '\0') return;
  const size_t p = texto.find(otro);
  if (p != std::string::npos) texto[p] = separador;
}

// A text file written whole, with the platform's CR LF line ends.
bool escribeTexto(const std::string& ruta, const std::string& texto) {
  ficheros::SalidaAtomica salida;
  if (!salida.Abre(ruta)) return false;
  const std::string bytes = texto1252::aCrLf(texto);
  salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return salida.Confirma();
}

}  // namespace

Codigo::Codigo(const std::string& nombre) : ObjetoBase(nombre), directorios(Directorios::DameInstancia()) {}

// Pairs with the DameInstancia in the constructor.
Codigo::~Codigo() { Directorios::Libera(); }

std::string Codigo::DamePropiedadCodigo(const std::string& propiedad) const {
  return propiedad == "Codigo" ? codigo : std::string();
}

std::string Codigo::TextoCodigo(double s) {
  // The product is taken in long double and rounded once to double before formatting. Writing and
  // checking both go through here, and the texts must agree to the last character, so a change of
  // precision would invalidate stored codes.
  const double producto = static_cast<double>(static_cast<long double>(s) * constantescodigo::kEscala);
  return formatocodigo::FloatToStr(producto, ConfiguracionRegional::DameSeparadorDecimal());
}

std::string Codigo::TextoSello(double s, const std::string& programa) {
  long double factor = 0;
  // "CTE" and "Vosk" share one factor; a program that is not listed gives an empty text.
  if (programa == "CTE" || programa == "Vosk") factor = constantescodigo::kEtiquetaCTE;
  else if (programa == "DUSKAREL") factor = constantescodigo::kEtiquetaDuskarel;
  else if (programa == "Hvn") factor = constantescodigo::kEtiquetaHvn;
  else return std::string();
  const double producto = static_cast<double>(static_cast<long double>(s) * factor);
  return formatocodigo::FloatToStr(producto, ConfiguracionRegional::DameSeparadorDecimal());
}

std::string Codigo::TextoCodigoMeteo(double s) {
  const long double m = constantescodigo::kMeteoMultiplicador;
  const long double k = constantescodigo::kMeteoSustraendo;
  // Kept in long double until the final cast, since the text, rounded to one decimal, is what
  // VerificaCodigoMeteo compares.
  const double c = static_cast<double>((static_cast<long double>(s) * m - k) * constantescodigo::kMeteoFactor);
  return formatocodigo::FormatFloat("0.0", c, ConfiguracionRegional::DameSeparadorDecimal());
}

// A type without a code file gives an empty name, which the callers treat as a file that cannot be
// opened.
std::string Codigo::FicheroCodigoLibreria(int tipo) {
  switch (tipo) {
    case 0: return "codTrv.clc";
    case 2: return "codWex.clc";
    case 4: return "codBrm.clc";
    default: return std::string();
  }
}

std::string Codigo::FicheroCodigoMeteo(int variante) {
  switch (variante) {
    case 0: return "METEOCOD";
    case 2: return "METEOCODKWELT";
    default: return std::string();
  }
}

// Adds up the bytes as signed values and returns -1 when the file cannot be read; an empty file
// gives 0. Bytes 0x41 and 0xE1 count 65 and -31, a sum of 34.
double Codigo::SumaBytesFichero(const std::string& ruta) {
  std::string bytes;
  if (!ficheros::leeFichero(ruta, bytes)) {
    imprime("\nEl fichero " + ruta + " NO SE PUDO ABRIR.\n");
    return -1.0;
  }
  double s = 0.0;
  for (char c : texto1252::sinRetornosModoTexto(bytes)) {
    // The cast to int8_t fixes the sign whatever the platform's plain char is; without it, bytes
    // from 0x80 up would give other sums on platforms where char is unsigned.
    caracter = static_cast<std::int8_t>(c);
    // Byte 0xFF, which is -1 here, is left out of the sum.
    if (caracter != -1) s += caracter;
  }
  return s;
}

double Codigo::SumaFicherosLibreria(int tipo) {
  auto suma1 = [this](const char* nombre) {
    const double s = SumaBytesFichero(existente(directorios->DameRutaLibreria(nombre)));
    // Recorded in faltaFichero because the total alone would not show it; DameResultado then
    // answers 0 whatever code was stored.
    if (s < 0) faltaFichero = true;
    suma += s;
  };
  // Adds to what suma already holds, whereas SumaFicherosRegional starts from zero, so earlier
  // sums on the same object count too.
  for (const char* f : kFicherosLibreria) suma1(f);
  if (tipo == 4)
    for (const char* f : kFicherosCertificacion) suma1(f);
  return suma;
}

double Codigo::SumaFicherosRegional() {
  suma = 0.0;
  for (const char* f : kFicherosRegional) {
    const double s = SumaBytesFichero(existente(directorios->DameRutaLibreria(f)));
    if (s < 0) faltaFichero = true;
    suma += s;
  }
  return suma;
}

std::string Codigo::RutaInforme(const std::string& nombre, const std::string& extension) const {
  // An empty path stands for a rejected name; the callers check for it before opening anything.
  if (!nombreDesnudo(nombre)) return std::string();
  return existente(directorios->DameRutaDocumentos(nombre + extension));
}

bool Codigo::SumaInforme(const std::string& nombre) {
  const std::string ruta = RutaInforme(nombre, ".PDF");
  std::string bytes;
  if (ruta.empty() || !ficheros::leeFichero(ruta, bytes)) {
    imprime("\nEl informe NO SE PUDO ABRIR.\n");
    faltaFichero = true;
    return false;
  }
  for (char c : texto1252::sinRetornosModoTexto(bytes)) {
    caracter = static_cast<std::int8_t>(c);
    // Report bytes are added unsigned, unlike in the other sums: 0xE1 counts 225 here and -31 in
    // SumaBytesFichero. Making them alike would change the codes of existing reports.
    suma += static_cast<unsigned char>(c);
  }
  return true;
}

// Keeps the last four characters read. The first four fill the window and posicion then stays at
// 4; after that each new one pushes out the oldest, so "abcd" followed by 'e' becomes "bcde".
void Codigo::DesplazaVentana(char ventana[4], char caracterLeido, int& posicion) {
  if (posicion < 4) {
    ventana[posicion++] = caracterLeido;
    return;
  }
  std::memmove(ventana, ventana + 1, 3);
  ventana[3] = caracterLeido;
}

bool Codigo::SumaHastaMarca(const std::string& ruta) {
  std::string bytes;
  if (!ficheros::leeFichero(ruta, bytes)) {
    imprime("\nEl fichero NO SE PUDO ABRIR.\n");
    return false;
  }
  char ventana[4] = {};
  int posicion = 0;
  for (char c : texto1252::sinRetornosModoTexto(bytes)) {
    caracter = static_cast<std::int8_t>(c);
    DesplazaVentana(ventana, c, posicion);
    // The test comes before the addition, so the marker's first three bytes are in the sum and its
    // fourth is not. What follows the marker does not count, which lets AnadeCodigoFichero put a
    // stamp there without altering the sum. A file without the marker is summed whole.
    if (posicion == 4 && std::memcmp(ventana, kMarca, 4) == 0) break;
    suma += caracter;
  }
  return true;
}

bool Codigo::EscribeCodigoLibreria(int tipo) {
  const std::string nombre = FicheroCodigoLibreria(tipo);
  if (nombre.empty() || !escribeTexto(existente(directorios->DameRutaLibreria(nombre)),
                                      "\nCODLIBCTE = " + TextoCodigo(suma) + "\n")) {
    imprime("\nEl fichero de Codigo NO SE PUDO ABRIR.\n");
    return false;
  }
  return true;
}

bool Codigo::EscribeCodigoInforme(const std::string& nombre) {
  const std::string ruta = RutaInforme(nombre, ".clc");
  return !ruta.empty() && escribeTexto(ruta, "\nCODIGO = " + TextoCodigo(suma) + "\n");
}

bool Codigo::AnadeCodigoFichero(const std::string& ruta, const std::string& programa) {
  std::string bytes;
  if (!ficheros::leeFichero(ruta, bytes)) return false;
  const std::string sello = "\r\n$CODE = " + TextoSello(suma, programa) + "\r\n";

  const size_t marca = bytes.find(kMarca);
  if (marca == std::string::npos) {
    // Binary append, so the CR LF already in the stamp is written as it is.
    std::FILE* f = std::fopen(ruta.c_str(), "ab");
    if (!f) return false;
    const bool escrito = std::fwrite(sello.data(), 1, sello.size(), f) == sello.size();
    // The result of fclose counts as well, because buffered bytes may fail to reach the disk until
    // then.
    return std::fclose(f) == 0 && escrito;
  }

  // After the marker's line only what is not a stamp stays; the new stamp closes the file,
  // so the first stamp a reader finds is always the current one.
  const size_t finMarca = bytes.find('\n', marca);
  // If the marker's line is the last and has no line end, it is given one; the loop below then has
  // nothing to go through.
  std::string nuevo = finMarca == std::string::npos ? bytes + "\r\n" : bytes.substr(0, finMarca + 1);
  size_t i = finMarca == std::string::npos ? bytes.size() : finMarca + 1;
  while (i < bytes.size()) {
    size_t fin = bytes.find('\n', i);
    std::string linea = bytes.substr(i, fin == std::string::npos ? std::string::npos : fin + 1 - i);
    i = fin == std::string::npos ? bytes.size() : fin + 1;
    std::string contenido = linea;
    while (!contenido.empty() && (contenido.back() == '\n' || contenido.back() == '\r')) contenido.pop_back();
    // Blank lines go along with old stamps because each stamp brings its own blank line; stamping
    // again and again would otherwise make the file grow. If "$CODE = 1" and "abc" follow the
    // marker, "abc" stays and the new stamp comes after it.
    if (contenido.empty() || contenido.rfind("$CODE = ", 0) == 0) continue;
    // A last line without a line end would run into what is written after it.
    if (linea.back() != '\n') linea += "\r\n";
    nuevo += linea;
  }
  nuevo += sello;
  ficheros::SalidaAtomica salida;
  if (!salida.Abre(ruta)) return false;
  salida.write(nuevo.data(), static_cast<std::streamsize>(nuevo.size()));
  return salida.Confirma();
}

bool Codigo::LeeClave(const std::string& ruta, const std::string& clave) {
  // An empty path is how callers say there is no file, so it is not searched for and ends in the
  // message below.
  const LeerBDL lector(ruta.empty() ? ruta : existente(ruta));
  if (ruta.empty() || !lector.TieneTexto()) {
    imprime("\nEl fichero de Codigo NO SE PUDO ABRIR.\n");
    return false;
  }
  int estado = 0;
  LeeCadena(&lector, clave, codigo, estado);
  return true;
}

bool Codigo::ComparaCodigoLibreria(int tipo) {
  const std::string nombre = FicheroCodigoLibreria(tipo);
  if (!LeeClave(nombre.empty() ? nombre : directorios->DameRutaLibreria(nombre), "CODLIBCTE ")) return false;
  adaptaSeparador(codigo);
  return true;
}

bool Codigo::ComparaCodigoInforme(const std::string& nombre) {
  if (!LeeClave(RutaInforme(nombre, ".clc"), "CODIGO ")) return false;
  adaptaSeparador(codigo);
  return true;
}

bool Codigo::LeeCodigoFichero(const std::string& ruta) {
  if (!LeeClave(ruta, "CODE ")) return false;
  adaptaSeparador(codigo);
  return true;
}

// The sum is turned into text again and compared as text with the stored code, which the readers
// have already adapted to the process's separator.
int Codigo::DameResultado() const { return !faltaFichero && TextoCodigo(suma) == codigo ? 1 : 0; }

int Codigo::CreaCodigoMeteo(int variante) {
  const std::string nombre = FicheroCodigoMeteo(variante);
  if (nombre.empty()) return 0;

  Ciudad* catalogo = Ciudad::DameInstancia();
  std::vector<std::string> ficheros, localidades;
  catalogo->LlenaNombres("Fichero", ficheros);
  catalogo->LlenaNombres("Ciudad", localidades);
  std::string texto;
  // The two lists are matched by position, file i with locality i, and the shorter one sets the
  // end.
  for (size_t i = 0; i < ficheros.size() && i < localidades.size(); ++i) {
    const double s = SumaBytesFichero(existente(directorios->DameRutaMeteo(ficheros[i])));
    texto += "\n" + localidades[i] + " = " + TextoCodigoMeteo(s);
  }
  texto += "\n";
  // The names have been copied into the two vectors, and the catalogue is not used after this
  // point.
  Ciudad::BorraLocalidades();
  return escribeTexto(existente(directorios->DameRutaLibreria(nombre)), texto) ? 1 : 0;
}

int Codigo::VerificaCodigoMeteo(const std::string& localidad, const std::string& ficheroClima, int variante) {
  const std::string nombre = FicheroCodigoMeteo(variante);
  std::string bytes;
  if (nombre.empty() || !ficheros::leeFichero(existente(directorios->DameRutaLibreria(nombre)), bytes)) {
    imprime("\nEl fichero de Codigo NO SE PUDO ABRIR.\n");
    return 0;
  }

  // The locality's own line: its whole name at the start, so a name inside another
  // name (or inside another line) never answers for it. The exact name first, then one
  // that differs only in accents or case ("Avila" of an older caller for "Ávila").
  const std::string texto = texto1252::sinRetornosModoTexto(bytes);
  const std::string separador = " = ";
  bool encontrado = false;
  // Two full passes rather than one test of both kinds: an exact name further down must win over a
  // similar one nearer the top.
  for (int pasada = 0; pasada < 2 && !encontrado; ++pasada) {
    for (size_t i = 0; i < texto.size() && !encontrado;) {
      size_t fin = texto.find('\n', i);
      if (fin == std::string::npos) fin = texto.size();
      const std::string linea = texto.substr(i, fin - i);
      const size_t igual = linea.find(separador);
      const std::string nombre = linea.substr(0, igual);
      if (igual != std::string::npos &&
          (pasada == 0 ? nombre == localidad : nombresinacentos::Iguales(nombre, localidad))) {
        const std::string resto = linea.substr(igual + separador.size());
        // The code runs up to the next space or the end of the line: "Madrid = 12.3 x" gives
        // "12.3".
        codigo = resto.substr(0, resto.find(' '));
        encontrado = true;
      }
      i = fin + 1;
    }
  }
  if (!encontrado) return 0;
  adaptaSeparador(codigo);
  double valor = 0.0;
  // Only a stored code that reads as a number goes on; the value itself is not used, since the
  // comparison below is between texts.
  if (!ConfiguracionRegional::TextoAReal(codigo, valor)) return 0;

  // A climate file that cannot be read never verifies, whatever code was stored for it.
  const double s = SumaBytesFichero(existente(directorios->DameRutaMeteo(ficheroClima)));
  return s >= 0 && TextoCodigoMeteo(s) == codigo ? 1 : 0;
}
