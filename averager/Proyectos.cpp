/*
 * Holds the projects to be averaged and decides which of their results may be used. An entry is
 * added with Anade, CargaProyecto then ties it to its project file, calculation record and
 * code-checked results, and LeeResultados takes the demands and the area out of the bytes kept in
 * memory. The percentages and verdicts are worked out from those texts on request, while the
 * average's own figures are set from outside. The lists share one index, so they have to grow
 * together.
 */
#include "averager/Proyectos.h"

#include <climits>
#include <cmath>
#include <limits>

#include "core/CodigoIntegridad.h"
#include "core/Directorios.h"
#include "core/SelloCalculo.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "platform/Lineas.h"

namespace {

// Accepts both kinds of slash, whichever the path was written with; npos when the path is a bare
// file name.
size_t ultimoSeparador(const std::string& ruta) { return ruta.find_last_of("/\\"); }

// An existing file of that name, its case aside; empty when there is none.
std::string existente(const std::string& ruta) { return buscafichero::busca(ruta); }

// The results file's bytes when they match the code file beside them (same stem, ".cl":
// 32 characters of code, then the digest of the description it was computed from).
std::string rutaCodigo(const std::string& rutaResultados) {
  // Only the last extension is replaced: "casaO.res" gives "casaO.cl".
  return rutaResultados.substr(0, rutaResultados.find_last_of('.')) + ".cl";
}

// The output is emptied first and filled only after the code matches, so text found in it has
// passed the check.
bool verifica(const std::string& rutaResultados, std::string& bytes) {
  bytes.clear();
  std::string leidos;
  if (!ficheros::leeFichero(rutaResultados, leidos)) return false;
  std::string codigo;
  const std::string encontrado = existente(rutaCodigo(rutaResultados));
  if (encontrado.empty() || !ficheros::leeFichero(encontrado, codigo) || codigo.size() < 32) return false;
  const inspector formato;
  // A code file of exactly 32 characters carries no description digest; the code is then checked
  // against the digest of the results alone.
  const std::string digestoDescripcion = codigo.size() > 32 ? codigo.substr(32, 32) : std::string();
  if (formato.FormateaCodigo(inspector::CalculaMD5Texto(leidos) + digestoDescripcion) != codigo.substr(0, 32))
    return false;
  bytes = std::move(leidos);
  return true;
}

// Texts that read as infinity or as not a number are refused too, since they would spoil every
// figure computed from them.
bool esNumero(const std::string& texto) {
  double v = 0;
  return numeroc::leeReal(texto, v) && std::isfinite(v);
}

}  // namespace

bool Proyectos::TieneCodigo(const std::string& rutaResultados) {
  return !existente(rutaCodigo(rutaResultados)).empty();
}

// The value is read as a long, which can be wider than int, so the range is checked before the
// cast; a number outside it gives the default, not a truncated value.
int Proyectos::EnteroODefecto(const std::string& texto, int defecto) {
  long v = 0;
  if (!numeroc::leeEntero(texto, v) || v < INT_MIN || v > INT_MAX) return defecto;
  return static_cast<int>(v);
}

// Every list gets one element here, including the verified bytes (empty) and the verdict (false)
// that CargaProyecto fills later. A new per-project list must be extended here too, or its index
// falls out of step. The multiplier is stored normalised: "x" becomes "1".
void Proyectos::Anade(const std::string& nombre, const std::string& carpeta, const std::string& ficheroObjeto,
                      const std::string& ficheroReferencia, const std::string& calObjeto,
                      const std::string& refObjeto, const std::string& calReferencia,
                      const std::string& refReferencia, const std::string& superficie,
                      const std::string& multiplicador) {
  nombres.push_back(nombre);
  carpetas.push_back(carpeta);
  ficherosObjeto.push_back(ficheroObjeto);
  ficherosReferencia.push_back(ficheroReferencia);
  calefaccionObjeto.push_back(calObjeto);
  refrigeracionObjeto.push_back(refObjeto);
  calefaccionReferencia.push_back(calReferencia);
  refrigeracionReferencia.push_back(refReferencia);
  superficies.push_back(superficie);
  multiplicadores.push_back(std::to_string(EnteroODefecto(multiplicador)));
  bytesObjeto.emplace_back();
  bytesReferencia.emplace_back();
  veredictos.push_back(false);
}

// A position outside the list gives an empty text, so the getters built on this need no check of
// their own; DameMultiplicador then answers 1.
std::string Proyectos::entrada(const std::vector<std::string>& lista, int posicion) {
  return posicion >= 0 && static_cast<size_t>(posicion) < lista.size() ? lista[size_t(posicion)] : std::string();
}

std::string Proyectos::DameNombre(int p) const { return entrada(nombres, p); }
std::string Proyectos::DameCarpeta(int p) const { return entrada(carpetas, p); }
std::string Proyectos::DameFicheroObjeto(int p) const { return entrada(ficherosObjeto, p); }
std::string Proyectos::DameFicheroReferencia(int p) const { return entrada(ficherosReferencia, p); }
std::string Proyectos::DameCalefaccionObjeto(int p) const { return entrada(calefaccionObjeto, p); }
std::string Proyectos::DameRefrigeracionObjeto(int p) const { return entrada(refrigeracionObjeto, p); }
std::string Proyectos::DameCalefaccionReferencia(int p) const { return entrada(calefaccionReferencia, p); }
std::string Proyectos::DameRefrigeracionReferencia(int p) const { return entrada(refrigeracionReferencia, p); }
std::string Proyectos::DameSuperficie(int p) const { return entrada(superficies, p); }
int Proyectos::DameMultiplicador(int p) const { return EnteroODefecto(entrada(multiplicadores, p)); }

int Proyectos::CargaProyecto(int posicion, const std::string& ruta, const std::string& carpetaResultados) {
  if (posicion < 0 || posicion >= NumeroProyectos()) return kSinProyecto;
  const size_t p = static_cast<size_t>(posicion);
  const size_t barra = ultimoSeparador(ruta);
  // For "/obras/casa.cte" b is 7 and the dot is at 11, which gives the name "casa" and the folder
  // "/obras/" with its slash kept. With no separator the folder is empty.
  const size_t b = barra == std::string::npos ? 0 : barra + 1;
  size_t punto = ruta.find_last_of('.');
  // A dot before the name belongs to a folder: in "/v1.2/casa" it is at 3 and the name starts at
  // 6, so the name has no extension and runs to the end.
  if (punto == std::string::npos || punto < b) punto = ruta.size();
  const std::string nombre = ruta.substr(b, punto - b);
  const std::string carpeta = ruta.substr(0, b);
  nombres[p] = nombre;
  carpetas[p] = carpeta;
  std::string inicio = carpetaResultados;
  if (!inicio.empty() && inicio.back() != '/') inicio += '/';
  // Found ignoring case, so "casa.CTE" as chosen answers for "casa.cte".
  const std::string proyecto = existente(carpeta + nombre + ".cte");
  // Each project keeps its results in its own folder, named from its file's path.
  const std::string resultados = inicio + Directorios::CarpetaProyecto(proyecto.empty() ? ruta : proyecto) + nombre;
  // Set before the project file is known to exist, so the entry names the files it stands for even
  // when kSinProyecto is returned.
  ficherosObjeto[p] = resultados + "O.res";
  ficherosReferencia[p] = resultados + "R.res";
  if (proyecto.empty()) return kSinProyecto;
  // Only results computed from this very file as it is now are its own, and only with
  // the verdict their calculation recorded (minimum requirements included).
  const std::string rutaRegistro = sellocalculo::RutaEn(carpetaResultados, proyecto);
  sellocalculo::Registro registro;
  veredictos[p] = false;
  if (!sellocalculo::Corresponde(rutaRegistro, proyecto) || !sellocalculo::Lee(rutaRegistro, registro) ||
      registro.veredicto == registromotor::Veredicto::Ninguno)
    return kSinSello;
  // Taken from the record, not from the percentages; CumpleProyecto later combines it with the
  // shares.
  veredictos[p] = registro.veredicto == registromotor::Veredicto::Cumple;

  // The search may return the name in another case, so the path found is the one read, while the
  // entry keeps the derived name.
  const std::string objeto = existente(ficherosObjeto[p]);
  if (objeto.empty()) return kSinObjeto;
  if (!verifica(objeto, bytesObjeto[p])) return kObjetoAlterado;
  const std::string referencia = existente(ficherosReferencia[p]);
  if (referencia.empty()) return kSinReferencia;
  if (!verifica(referencia, bytesReferencia[p])) return kReferenciaAlterada;
  return kCorrecto;
}

bool Proyectos::SeparaResultados(const std::string& texto, std::string& calefaccion, std::string& refrigeracion,
                                 std::string& superficie) {
  // The titles are converted because the results text is searched in its own 1252 encoding, where
  // an accented letter is one byte; comparing the UTF-8 literals directly would not find them.
  static const std::string kAnual = texto1252::desdeUtf8("Calefacción, Refrigeración anual");
  static const std::string kMensual = texto1252::desdeUtf8("Calefacción mensual");
  static const std::string kZonas = texto1252::desdeUtf8("Nombre, m2, multiplicador, Calefacción, Refrigeración");
  static const std::string kFinZonas = texto1252::desdeUtf8("Calefacción mensual por zonas");

  const size_t inicioAnual = texto.find(kAnual);
  if (inicioAnual == std::string::npos) return false;
  const size_t finAnual = texto.find(kMensual, inicioAnual);
  if (finAnual == std::string::npos) return false;
  std::string anual = texto.substr(inicioAnual, finAnual - inicioAnual);
  const size_t salto = anual.find('\n');
  if (salto == std::string::npos) return false;
  // Drops the title line, so the block now starts with the line of figures.
  anual.erase(0, salto + 1);
  const size_t c = anual.find(',');
  const size_t n = anual.find('\n');
  // For "45.2, 12.7" the comma is at 4 and the line end at 10: heating is the first 4 characters
  // and cooling the 4 that start at 6, past the comma and its space. A line end before c + 2 would
  // make that length wrap round, hence the test.
  if (c == std::string::npos || n == std::string::npos || n < c + 2) return false;
  calefaccion = anual.substr(0, c);
  refrigeracion = anual.substr(c + 2, n - c - 2);

  const size_t inicioZonas = texto.find(kZonas);
  const size_t finZonas = texto.find(kFinZonas);
  if (inicioZonas == std::string::npos || finZonas == std::string::npos || finZonas <= inicioZonas) return false;
  std::string zonas = texto.substr(inicioZonas, finZonas - inicioZonas);
  const size_t t = zonas.find("TOTAL,");
  if (t == std::string::npos) return false;
  // From the TOTAL row on, without the block's last character.
  zonas = zonas.substr(t, zonas.size() - t - 1);
  const size_t coma = zonas.find(',');
  // Removes "TOTAL, " with its space, so "TOTAL, 120.5, 1" leaves the area, 120.5, up to the next
  // comma.
  zonas.erase(0, coma + 2);
  const size_t siguiente = zonas.find(',');
  if (siguiente == std::string::npos) return false;
  superficie = zonas.substr(0, siguiente);
  // The three outputs are already written when this test fails, so a caller must not use them
  // after false.
  return esNumero(calefaccion) && esNumero(refrigeracion) && esNumero(superficie);
}

bool Proyectos::LeeResultados(int tipo, int posicion) {
  if (posicion < 0 || posicion >= NumeroProyectos() || (tipo != 0 && tipo != 1)) return false;
  const size_t p = static_cast<size_t>(posicion);
  const std::string& bytes = tipo == 0 ? bytesObjeto[p] : bytesReferencia[p];
  if (bytes.empty()) return false;
  // Read into locals first, so a failed reading leaves the entry's earlier texts untouched.
  std::string cal, ref, sup;
  if (!SeparaResultados(inspector::TextoDescripcion(bytes), cal, ref, sup)) return false;
  (tipo == 0 ? calefaccionObjeto : calefaccionReferencia)[p] = cal;
  (tipo == 0 ? refrigeracionObjeto : refrigeracionReferencia)[p] = ref;
  // Both results files give an area; the one read last is kept.
  superficies[p] = sup;
  return true;
}

bool Proyectos::Cumple() const { return CumpleCon(porcentajeCalefaccion, porcentajeRefrigeracion); }

bool Proyectos::CumpleCon(float a, float b) {
  // A share of a reference that is 0 or no number proves nothing.
  if (!std::isfinite(a) || !std::isfinite(b) || a + b == 0) return false;
  bool r = false;
  // The limit of 100 is strict. With 80 and 90 neither share is within 10 % of the other and the
  // last branch passes them. With 5 and 120 the ratio is about 4.2 %, but 120 is not below 100, so
  // no branch sets r. Dividing by a 0 gives infinity, which is not within 10.
  if (a / b * 100 <= 10 && b < 100) r = true;
  if (b / a * 100 <= 10) {
    if (a < 100) r = true;
  } else if (a < 100 && b < 100) {
    r = true;
  }
  return r;
}

namespace {

// Not a number stands for "no share": it prints as "-" in the report and keeps CumpleProyecto from
// passing. A demand of 36 against a reference of 48 gives 75.
float porcentaje(const std::string& objeto, const std::string& referencia) {
  double o = 0, r = 0;
  if (!numeroc::leeReal(objeto, o) || !numeroc::leeReal(referencia, r) || r == 0 || !std::isfinite(o) ||
      !std::isfinite(r))
    return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(o / r * 100);
}

}  // namespace

float Proyectos::PorcentajeCalefaccion(int p) const {
  return porcentaje(DameCalefaccionObjeto(p), DameCalefaccionReferencia(p));
}

float Proyectos::PorcentajeRefrigeracion(int p) const {
  return porcentaje(DameRefrigeracionObjeto(p), DameRefrigeracionReferencia(p));
}

// CumpleCon is not applied here; that rule belongs to the average, while a project brings its own
// recorded verdict.
bool Proyectos::CumpleProyecto(int p) const {
  if (p < 0 || static_cast<size_t>(p) >= veredictos.size() || !veredictos[size_t(p)]) return false;
  // The project's own verdict; shares that are no numbers (a reference of 0) never pass.
  return std::isfinite(PorcentajeCalefaccion(p)) && std::isfinite(PorcentajeRefrigeracion(p));
}

// The project file is read again on each call, so the answer follows the file as it is now, not as
// it was when the results were loaded.
std::string Proyectos::DameDatoGeneral(int p, const std::string& clave) const {
  const std::string ruta = existente(DameCarpeta(p) + DameNombre(p) + ".cte");
  std::string texto;
  if (ruta.empty() || !ficheros::leeFichero(ruta, texto)) return {};
  // The general data are the file's DESCRIPTION block, the first block that names them.
  std::string valor;
  lineas::paraCada(texto, [&](std::string_view linea) {
    const size_t a = linea.find_first_not_of(" \t");
    if (a == std::string_view::npos || linea.substr(a, clave.size()) != clave) return true;
    // The keyword must be followed by "=", blanks aside, so a longer word that merely begins with
    // it is passed over. The line LOCALITY = "Toledo" gives Toledo.
    const size_t igual = linea.find_first_not_of(" \t", a + clave.size());
    if (igual == std::string_view::npos || linea[igual] != '=') return true;
    const size_t abre = linea.find('"', igual);
    const size_t cierra = abre == std::string_view::npos ? abre : linea.find('"', abre + 1);
    // Without a closing quote the value stays empty, and the search still ends at this line.
    if (cierra != std::string_view::npos) valor = texto1252::aUtf8(std::string(linea.substr(abre + 1, cierra - abre - 1)));
    return false;
  });
  return valor;
}

// Folder, name, both results and multiplier all enter the digest in list order, so changing a
// multiplier or reordering the projects changes the reference. Only the first 16 characters are
// kept.
std::string Proyectos::DameHuella() const {
  std::string todo;
  for (size_t p = 0; p < nombres.size(); ++p)
    todo += carpetas[p] + nombres[p] + '\n' + inspector::CalculaMD5Texto(bytesObjeto[p]) +
            inspector::CalculaMD5Texto(bytesReferencia[p]) + multiplicadores[p] + '\n';
  return inspector::CalculaMD5Texto(todo).substr(0, 16);
}
