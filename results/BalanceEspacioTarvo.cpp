/*
 * Parses comma-separated concept and component rows into parallel arrays and writes them out again
 * as a tab-separated text file. Reading is positional: every reader starts where the previous one
 * left the stream, so the concepts must be read before the components. An export runs from the
 * name to a checked path, then to a temporary file renamed into place, and last to the installed
 * document opener.
 */
#include "results/BalanceEspacioTarvo.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <istream>
#include <string>
#include <system_error>

#include "core/Directorios.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "results/AbridorDocumentos.h"
#include "results/LectorResultadosTarvo.h"

namespace fs = std::filesystem;
using namespace lectorrestarvo;

void ConceptosTarvo::LeeConceptos(std::istream& entrada) {
  std::string linea;
  std::vector<std::string> campos;
  int n = 0;
  for (int i = 0; i < kConceptos; ++i) {
    // A stream that ends early leaves the remaining rows with the values they held before the
    // call.
    if (!LeeLinea(entrada, linea)) return;
    SeparaPorComas(linea, n, campos);
    const size_t k = size_t(i);
    conceptos[k] = Campo(campos, 0);
    calGanancia[k] = Real(campos, 1);
    calPerdida[k] = Real(campos, 2);
    calNeto[k] = Real(campos, 3);
    refGanancia[k] = Real(campos, 4);
    refPerdida[k] = Real(campos, 5);
    refNeto[k] = Real(campos, 6);
  }
}

void ComponentesTarvo::LeeComponentes(std::istream& entrada) {
  SaltaLineas(entrada, 2);
  int n = 0;
  LeeEntero(entrada, n);
  componentes.clear();
  // The six value vectors run parallel to componentes, so all are emptied together; index i must
  // mean the same component in each.
  for (auto* v : {&calGanancia, &calPerdida, &calNeto, &refGanancia, &refPerdida, &refNeto}) v->clear();
  nComponentes = 0;
  SaltaLinea(entrada);
  std::string linea;
  std::vector<std::string> campos;
  int ultimo = 0;
  // Grown line by line: a count larger than the file never reserves memory for it.
  for (int i = 0; i < n; ++i) {
    if (!LeeLinea(entrada, linea)) break;
    SeparaPorComas(linea, ultimo, campos);
    componentes.push_back(Campo(campos, 0));
    calGanancia.push_back(Real(campos, 1));
    calPerdida.push_back(Real(campos, 2));
    calNeto.push_back(Real(campos, 3));
    refGanancia.push_back(Real(campos, 4));
    refPerdida.push_back(Real(campos, 5));
    refNeto.push_back(Real(campos, 6));
    // Counts rows really read, not the announced n, so it matches the vector sizes even when the
    // file is cut short.
    ++nComponentes;
  }
}

namespace balancetarvo {

// Keeps only the concepts; the component rows are skipped, and the result is the announced count
// even if the stream ends before that many rows.
int LeeReferencia(std::istream& entrada, ConceptosTarvo& conjunto) {
  SaltaLineas(entrada, 2);
  conjunto.LeeConceptos(entrada);
  SaltaLineas(entrada, 2);
  int n = 0;
  LeeEntero(entrada, n);
  SaltaLinea(entrada);
  // Testing the stream stops a count far larger than the file from looping on after the end.
  for (int i = 0; i < n && entrada; ++i) SaltaLinea(entrada);
  return n;
}

namespace {

// The line break comes before the row, so callers append rows directly and the text ends without a
// trailing break.
std::string linea6(const std::string& nombre, float a, float b, float c, float d, float e, float f) {
  return "\n" + nombre +
         numeroc::formato("\t%f\t%f\t%f\t%f\t%f\t%f", double(a), double(b), double(c), double(d), double(e),
                          double(f));
}

const char* const kCabecera1 = "\n\t\tCalefaccion \t\t\t Refrigeracion";
const char* const kCabecera2 = "\nNombre\tGanancia\tPerdidas\tNeto\tGanancia\tPerdidas\tNeto";

}  // namespace

bool EscribeTexto(const std::string& ruta, const std::string& nombre, const ConceptosTarvo& c,
                  const ComponentesTarvo& k) {
  std::string texto = "Nombre del espacio: " + nombre;
  texto += "\nConceptos";
  texto += kCabecera1;
  texto += kCabecera2;
  for (int i = 0; i < ConceptosTarvo::kConceptos; ++i) {
    const size_t j = size_t(i);
    // The ninth row (index 8) is labelled "Total" whatever name was read for it.
    const std::string etiqueta = i < ConceptosTarvo::kConceptos - 1 ? c.conceptos[j] : std::string("Total");
    texto += linea6(etiqueta, c.calGanancia[j], c.calPerdida[j], c.calNeto[j], c.refGanancia[j], c.refPerdida[j],
                    c.refNeto[j]);
  }
  texto += "\n\nComponentes";
  texto += kCabecera1;
  texto += kCabecera2;
  for (size_t i = 0; i < size_t(k.nComponentes) && i < k.componentes.size(); ++i)
    texto += linea6(k.componentes[i], k.calGanancia[i], k.calPerdida[i], k.calNeto[i], k.refGanancia[i],
                    k.refPerdida[i], k.refNeto[i]);

  // Written beside the target and renamed over it: never a half-written export.
  const std::string temporal = ruta + ".tmp";
  {
    std::ofstream salida(temporal, std::ios::binary | std::ios::trunc);
    if (!salida) return false;
    salida << texto1252::aCrLf(texto);
    // Closing flushes the buffer, so a late write error such as a full disk shows in the stream
    // state before the rename replaces the old file.
    salida.close();
    if (!salida) {
      std::remove(temporal.c_str());
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temporal, ruta, ec);
  if (ec) {
    std::remove(temporal.c_str());
    return false;
  }
  return true;
}

std::string RutaExportacion(const std::string& nombre) {
  std::string limpio = texto1252::aUtf8(nombre);
  // Working byte by byte is fine in UTF-8, where the bytes of a multibyte character are 0x80 or
  // above and match none of these tests. "Sala/1" becomes "Sala_1".
  for (char& ch : limpio) {
    const unsigned char u = static_cast<unsigned char>(ch);
    if (ch == '/' || ch == '\\' || u < 0x20 || u == 0x7f) ch = '_';
  }
  if (limpio.empty() || limpio == "." || limpio == "..") return {};
  std::error_code ec;
  fs::path carpeta = fs::path(Directorios::DameInstancia()->DameRutaDocumentos("")).lexically_normal();
  // A path ending in a separator has an empty last component; dropping it lets the parent
  // comparison below match.
  if (!carpeta.has_filename()) carpeta = carpeta.parent_path();
  fs::create_directories(carpeta, ec);
  carpeta = fs::weakly_canonical(carpeta, ec);
  if (ec) return {};
  // Existing links are resolved here, so a "name.txt" that links into another folder gets a
  // different parent and is refused.
  const fs::path destino = fs::weakly_canonical(carpeta / (limpio + ".txt"), ec);
  if (ec || destino.parent_path() != carpeta) return {};
  return destino.string();
}

bool ExportaTexto(const std::string& nombre, const ConceptosTarvo& c, const ComponentesTarvo& k) {
  const std::string ruta = RutaExportacion(nombre);
  if (ruta.empty()) return false;
  if (!EscribeTexto(ruta, nombre, c, k)) return false;
  // The opener's answer is not used: the export counts as done once the file is written.
  AbridorDocumentos::Actual().Abre(ruta);
  return true;
}

}  // namespace balancetarvo
