/*
 * Decides whether a project can be opened, answering with a message in Spanish, or with an empty
 * string when there is no objection. The checks go from the cheapest to the deepest: the path's
 * name and the file's kind and size need no reading, while the text and dictionary checks work on
 * bytes the caller has already read. The text check stops at the first fault, whereas the
 * dictionary check gathers a list. The only state kept between calls is the verdict on the
 * installation's library files, held behind a mutex.
 */
#include "app/FicheroProyecto.h"

#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DeclaracionesBDL.h"
#include "core/Directorios.h"
#include "core/Texto1252.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"

namespace ficheroproyecto {

namespace {

// A fixed set instead of isspace, which depends on the locale and is undefined for negative char
// values. Rechazo also uses it to tell the control characters a line may hold.
bool blanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// True for no characters at all, so an empty file and one of blank lines get the same refusal.
bool soloBlancos(std::string_view t) {
  for (char c : t)
    if (!blanco(c)) return false;
  return true;
}

// An object line: "name" = KEYWORD, the keyword in capitals.
bool lineaObjeto(std::string_view l) {
  // `"P1" = POLYGON` passes; `TYPE = X` fails for lack of the opening quote and `"P1" = "x"` for
  // what follows the sign. Only the first letter of the keyword is looked at.
  size_t p = 0;
  while (p < l.size() && blanco(l[p])) ++p;
  if (p >= l.size() || l[p] != '"') return false;
  const size_t cierre = l.find('"', p + 1);
  if (cierre == std::string_view::npos) return false;
  p = cierre + 1;
  while (p < l.size() && blanco(l[p])) ++p;
  if (p >= l.size() || l[p] != '=') return false;
  ++p;
  while (p < l.size() && blanco(l[p])) ++p;
  return p < l.size() && l[p] >= 'A' && l[p] <= 'Z';
}

// The quoted text of the line that holds a double quote of its own: the reader would end
// it at that quote and the writer could not write it back. Empty when there is none.
std::string comillasDentro(std::string_view l) {
  // npos means outside a quoted text; otherwise it is the position of the quote that opened it.
  size_t apertura = std::string_view::npos;
  for (size_t i = 0; i < l.size(); ++i) {
    if (l[i] != '"') continue;
    if (apertura == std::string_view::npos) {
      apertura = i;
      continue;
    }
    // The end of the line counts as a blank, so a quote that closes there is a proper close.
    const char sigue = i + 1 < l.size() ? l[i + 1] : ' ';
    // A closing quote must be followed by a separator. In `"Muro 3"x4" = X` the second quote is
    // followed by x, so it lies inside the name; the search goes on to the quote before the blank
    // and `"Muro 3"x4"` is returned.
    if (!(blanco(sigue) || sigue == '=' || sigue == ',' || sigue == ')')) {
      // The whole text as written: up to the quote that a separator follows.
      size_t fin = i + 1;
      while (fin < l.size()) {
        const size_t q = l.find('"', fin);
        // With no further quote, the text returned ends at the inner one.
        if (q == std::string_view::npos) break;
        fin = q + 1;
        if (fin >= l.size() || blanco(l[fin]) || l[fin] == '=' || l[fin] == ',' || l[fin] == ')') break;
      }
      std::string texto(l.substr(apertura, fin - apertura));
      while (!texto.empty() && blanco(texto.back())) texto.pop_back();
      return texto;
    }
    // A proper close resets the state, so the names of a list such as ("A", "B") are each tested
    // on their own.
    apertura = std::string_view::npos;
  }
  return {};
}

// The letters of a line written in UTF-8 that Windows-1252 has no code for (Greek,
// Chinese, …): the file was saved in another encoding, and its names would not survive.
std::string fueraDe1252(std::string_view l) {
  std::string letras;
  for (size_t i = 0; i < l.size(); ++i) {
    const auto b = static_cast<unsigned char>(l[i]);
    // The length of the UTF-8 sequence this byte would begin, or 0. The lead bytes 0xC2 and 0xC3
    // are left out because they encode U+0080 to U+00FF, the Latin-1 range: "ñ" (C3 B1) is passed
    // over, while a Greek alpha (CE B1) counts as two bytes.
    const size_t n = b >= 0xC4 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > l.size()) continue;
    bool continua = true;
    // Each following byte must have the form 10xxxxxx. This keeps real Windows-1252 text from
    // being taken for UTF-8: "É" is 0xC9 there, but the plain letter after it is no continuation
    // byte.
    for (size_t k = 1; k < n; ++k) continua = continua && (static_cast<unsigned char>(l[i + k]) & 0xC0) == 0x80;
    if (!continua) continue;
    const std::string_view letra = l.substr(i, n);
    // The converter's "?" marks a letter with no code. It cannot be a real question mark, since
    // letra has at least two bytes. Repeated letters are listed once.
    if (texto1252::desdeUtf8(letra) == "?" && letras.find(letra) == std::string::npos) letras += letra;
    // Together with the loop's own step this moves past the whole letter.
    i += n - 1;
  }
  return letras;
}

}  // namespace

// Returns the first fault found. The marks at the start of the file are tried before the lines,
// because a text in UTF-16 or UTF-32 would otherwise be refused for its zero bytes, with a message
// that does not name the cause.
std::string Rechazo(const std::string& ruta, const std::string& bytes) {
  const std::string fichero = "El fichero " + ruta;
  const std::string noEs = fichero + " no es un proyecto: ";
  if (soloBlancos(bytes)) return noEs + "está vacío.\n";
  // A UTF-32 text begins with the UTF-16 mark and two zero bytes: it is named as it is.
  if (bytes.compare(0, 4, std::string("\xFF\xFE\0\0", 4)) == 0 || bytes.compare(0, 4, std::string("\0\0\xFE\xFF", 4)) == 0)
    return fichero + " está escrito en UTF-32, que el programa no lee: guárdelo como texto "
           "Windows-1252 (ANSI) y vuelva a abrirlo.\n";
  if (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0)
    return fichero + " está escrito en UTF-16, que el programa no lee: guárdelo como texto "
           "Windows-1252 (ANSI) y vuelva a abrirlo.\n";
  if (bytes.compare(0, 5, "%PDF-") == 0) return noEs + "es un documento PDF.\n";
  // Byte 26 ends the text, as the reader takes it.
  const std::string_view texto = std::string_view(bytes).substr(0, bytes.find('\x1A'));
  bool objetos = false;
  size_t inicio = 0;
  // The <= lets a text ending in a line end give one last empty line, which does no harm: for
  // "a\n" the starts are 0 and 2, and 3 ends the loop.
  for (int linea = 1; inicio <= texto.size(); ++linea) {
    size_t fin = texto.find('\n', inicio);
    if (fin == std::string_view::npos) fin = texto.size();
    const std::string_view l = texto.substr(inicio, fin - inicio);
    // Covers comment lines too, as it comes before the test for '$'. Bytes from 0x80 up pass
    // because the comparison is unsigned.
    for (char c : l) {
      const auto u = static_cast<unsigned char>(c);
      if (u < 0x20 && !blanco(c))
        return noEs + "la línea " + std::to_string(linea) + " tiene bytes que no son texto.\n";
    }
    size_t p = 0;
    while (p < l.size() && blanco(l[p])) ++p;
    // Comment lines are not read.
    if (p < l.size() && l[p] != '$') {
      // One object line anywhere is enough; the verdict waits until the loop has seen every line.
      objetos = objetos || lineaObjeto(l);
      if (const std::string letras = fueraDe1252(l); !letras.empty())
        return fichero + ", línea " + std::to_string(linea) + ": el texto lleva letras (" + letras +
               ") que un proyecto no puede guardar: se escribe en Windows-1252. Cámbielas por letras latinas y vuelva "
               "a abrir el proyecto.\n";
      // These are the file's own bytes, so the message converts them to UTF-8; the letters above
      // were already in it.
      const std::string nombre = comillasDentro(l);
      if (!nombre.empty())
        return fichero + ", línea " + std::to_string(linea) + ": el nombre " + texto1252::aUtf8(nombre) +
               " lleva comillas dentro, que el programa no puede leer ni guardar. Quítelas y vuelva a "
               "abrir el proyecto.\n";
    }
    inicio = fin + 1;
  }
  if (!objetos) return noEs + "no tiene ningún objeto de la descripción (\"nombre\" = PALABRA).\n";
  return {};
}

namespace {

// How many faults a message lists. The checkers are asked for one more, so that lista can tell a
// full list from a cut one: with 31 faults it shows 30 and adds "… y más.".
constexpr size_t kMostrados = 30;

std::string lista(std::string m, const std::vector<std::string>& fallos) {
  for (size_t i = 0; i < fallos.size() && i < kMostrados; ++i) m += fallos[i] + ".\n";
  if (fallos.size() > kMostrados) m += "… y más.\n";
  return m;
}

// The installation's files in the project language, each checked once for the bytes it
// holds: a file changed on disk is checked again.
std::string rechazoLibrerias(const std::string& proyecto) {
  // Guards vistos, which lives as long as the process. Files are read before the lock is taken,
  // but the check of a new or changed one runs under it, so a second thread waits for the verdict
  // instead of repeating the work.
  static std::mutex cerrojo;
  static std::map<std::string, std::pair<size_t, std::string>> vistos;  // path: digest of the bytes, refusal
  for (const char* nombre : declaracionesbdl::FicherosInstalacion()) {
    const std::string ruta = buscafichero::busca(Directorios::DameInstancia()->DameRutaLibreria(nombre));
    std::string bytes;
    // A missing library file is its reader's to tell.
    if (ruta.empty() || !ficheros::leeFichero(ruta, bytes)) continue;
    const size_t digesto = std::hash<std::string>{}(bytes);
    std::lock_guard<std::mutex> l(cerrojo);
    auto it = vistos.find(ruta);
    if (it == vistos.end() || it->second.first != digesto) {
      const std::vector<std::string> fallos = declaracionesbdl::CompruebaLibreria(ruta, bytes, kMostrados + 1);
      std::string m;
      // A file without faults is stored too, with an empty message, so that it is not checked
      // again.
      if (!fallos.empty())
        m = lista("El proyecto " + proyecto + " no se puede abrir: el fichero " + ruta +
                      " de la librería del programa lleva lo que el lenguaje del proyecto no declara.\n",
                  fallos);
      it = vistos.insert_or_assign(ruta, std::make_pair(digesto, m)).first;
    }
    // The first faulty library ends the search; those after it are not looked at in this call.
    if (!it->second.second.empty()) return it->second.second;
  }
  return {};
}

}  // namespace

// The project's own faults come first; the libraries are checked only when it has none.
std::string RechazoDiccionario(const std::string& ruta, const std::string& bytes) {
  const std::vector<std::string> fallos = declaracionesbdl::Comprueba(ruta, bytes, kMostrados + 1);
  if (fallos.empty()) return rechazoLibrerias(ruta);
  return lista("El proyecto " + ruta + " no se puede abrir: lleva lo que el lenguaje del proyecto no declara.\n",
               fallos);
}

std::string RechazoSinLeer(const std::string& ruta, const std::string& que) {
  struct stat e {};
  // stat follows symbolic links, so a link is judged by what it points to. Any failure of the
  // call, not just a missing file, is left for the reader to report.
  if (::stat(ruta.c_str(), &e) != 0) return {};
  const std::string fichero = "El fichero " + ruta + " no es un " + que + ": ";
  if (S_ISFIFO(e.st_mode)) return fichero + "es una tubería con nombre, no un fichero.";
  if (S_ISCHR(e.st_mode) || S_ISBLK(e.st_mode)) return fichero + "es un dispositivo, no un fichero.";
  if (S_ISDIR(e.st_mode)) return fichero + "es una carpeta.";
  if (!S_ISREG(e.st_mode)) return fichero + "no es un fichero normal.";
  // The shift by 20 turns bytes into whole MiB, rounding down: 5767168 bytes, 5.5 MiB, are shown
  // as 5.
  if (static_cast<unsigned long long>(e.st_size) > ficheros::kTamanoMaximoEntrada)
    return fichero + "ocupa " + std::to_string(static_cast<unsigned long long>(e.st_size) >> 20) + " MiB, y ninguno ocupa más de " +
           std::to_string(ficheros::kTamanoMaximoEntrada >> 20) + " MiB.";
  return {};
}

// Judges the last component without its final extension: "/tmp/Casa.v2.ext" gives "Casa.v2". Only
// '/' separates folders here, so a backslash stays in the name and is caught below.
std::string RechazoNombre(const std::string& ruta) {
  const size_t barra = ruta.rfind('/');
  std::string nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
  if (const size_t punto = nombre.rfind('.'); punto != std::string::npos) nombre.erase(punto);
  const std::string delProyecto = "El nombre del proyecto " + ruta;
  const char* const cambie = ": déle otro nombre.";
  if (nombre.find('"') != std::string::npos)
    return delProyecto + " lleva comillas dobles (\"), que cierran los nombres en el fichero del proyecto y en los "
                         "del cálculo" + cambie;
  if (nombre.find('\\') != std::string::npos)
    return delProyecto + " lleva una barra invertida (\\), que el programa toma como separador de carpetas" + cambie;
  for (char c : nombre)
    if (static_cast<unsigned char>(c) < 0x20)
      return delProyecto + " lleva un carácter de control, que no puede ir en los ficheros del cálculo" + cambie;
  // The length is in bytes, so an accented letter in UTF-8 counts as two; a name of exactly
  // kNombreMaximo bytes passes.
  if (nombre.size() > kNombreMaximo)
    return delProyecto + " tiene " + std::to_string(nombre.size()) + " bytes, y los ficheros del cálculo, que lo "
           "llevan con un sufijo, solo caben con un nombre de hasta " + std::to_string(kNombreMaximo) + cambie;
  return {};
}

}  // namespace ficheroproyecto
