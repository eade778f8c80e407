/*
 * Carries a run from its declared parameters to its verdict and holds the calendar, matrix and
 * user-expression helpers used on the way. LeeParametrosCalculo has to come early: it settles the
 * building type, opens the two reports and fixes the window of hours that the month tests rely on.
 * A failed check goes through Comprobar to termina, which closes the reports, marks the run as
 * ended and throws FinEjecucion. A failed requirement does not stop the run: AnotarIncumplimiento
 * collects it and escribeVeredicto turns the collection into the final result.
 */
#include "engine/Global2.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <muParser.h>
#include <new>

#include "core/MensajesMotor.h"
#include "core/Texto1252.h"
#include "engine/Directorios.h"
#include "engine/LeerBDL.h"
#include "engine/ValoresPorDefecto.h"
#include "platform/MotivoEscritura.h"

namespace motor {

namespace {

constexpr const char* kPeriodo = "RUN-PERIOD-PD";
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Entry m counts the days up to the end of month m (0-based), in a year of 365 days. A 0-based day
// belongs to the first month whose entry is greater than it: day 31 is past 31 but below 59, so it
// is 1 February.
constexpr int kDiasAcumulados[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr size_t kMaxVariables = 250;

// The order is that of the tipo index given to AnotarIncumplimiento. The texts are UTF-8 here and
// are converted when the verdict is written.
const char* const kEtiquetas[Global2::kTiposNota] = {
    "\"REQUERIMIENTOS MÍNIMOS\"",
    "\"CONDENSACIONES SUPERFICIALES\"",
    "\"CONDENSACIONES INTERSTICIALES\"",
    "\"PERMEABILIDAD\"",
    "\"CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS\"",
};

// Messages are Windows-1252, as the names they quote; a text written in this source's
// UTF-8 ("vértice") joined to them is brought to the same code page where every message
// passes, so that no reader shows its bytes as "vÃ©rtice". Bytes that form no UTF-8
// sequence (the names' own accents) stay as they are.
std::string en1252(std::string_view mensaje) { return texto1252::desdeUtf8(mensaje); }

// The message of an early stop also goes to standard error, readable in a terminal.
void alTerminal(std::string_view mensaje) {
  // Terminar ends a run with an empty message, and back() below needs at least one character.
  if (mensaje.empty()) return;
  std::string t = texto1252::aUtf8(mensaje);
  if (t.back() != '\n') t += '\n';
  std::fputs(t.c_str(), stderr);
}

// A report that was never opened has nothing to close.
bool cierra(ficheros::SalidaAtomica& f) { return !f.Abierta() || f.Confirma(); }

// True for NaN, infinity, zero and magnitudes below the smallest normal number of the type. It
// catches pivots that cannot be divided by; it does not judge how well conditioned the matrix is.
template <typename M>
bool pivoteNulo(M p) {
  return !std::isfinite(p) || std::abs(p) < std::numeric_limits<M>::min();
}

// Inverts m in place by applying to an identity matrix the same row operations that reduce m to
// the identity. It returns false for a matrix that is not square, left untouched, or for a null
// pivot, in which case m is left half reduced. An empty matrix counts as inverted.
template <typename T>
bool invierte(std::vector<std::vector<T>>& m) {
  const size_t n = m.size();
  for (const auto& fila : m)
    if (fila.size() != n) return false;
  std::vector<std::vector<T>> id(n, std::vector<T>(n, T(0)));
  for (size_t i = 0; i < n; ++i) id[i][i] = T(1);
  for (size_t i = 0; i < n; ++i) {
    size_t elegida = i;
    // The row with the largest entry in the column becomes the pivot row, which limits rounding
    // error and avoids a zero pivot whenever another row can serve. The identity rows are swapped
    // alike to stay in step.
    for (size_t k = i + 1; k < n; ++k)
      if (std::abs(m[k][i]) > std::abs(m[elegida][i])) elegida = k;
    std::swap(m[i], m[elegida]);
    std::swap(id[i], id[elegida]);
    // A copy, because the division loop overwrites m[i][i] when j reaches i; the factors e and c
    // below are copied for the same reason.
    const T pivote = m[i][i];
    if (pivoteNulo(pivote)) return false;
    for (size_t j = 0; j < n; ++j) {
      m[i][j] /= pivote;
      id[i][j] /= pivote;
    }
    for (size_t k = i + 1; k < n; ++k) {
      const T e = m[k][i];
      for (size_t j = 0; j < n; ++j) {
        m[k][j] -= e * m[i][j];
        id[k][j] -= e * id[i][j];
      }
    }
  }
  // The forward pass leaves ones on the diagonal and zeros below it. Working from the last column
  // back clears what lies above, each time with a row that is already reduced.
  for (size_t idx = n; idx-- > 1;) {
    for (size_t k = idx; k-- > 0;) {
      const T c = m[k][idx];
      for (size_t j = 0; j < n; ++j) {
        m[k][j] -= c * m[idx][j];
        id[k][j] -= c * id[idx][j];
      }
    }
  }
  m = std::move(id);
  return true;
}

}  // namespace

// The parser keeps the addresses of the elements of valores, so that vector must have its final
// size before the variables are bound and must not be resized afterwards.
struct Global2::Funcion {
  mu::Parser parser;
  std::string nombre;
  std::string expresion;
  std::vector<std::string> variables;
  std::vector<double> valores;  // bound to X1..Xn
};

Global2::Global2() { directorios = DameDirectorios(); }

Global2::Global2(const std::string& nombreInforme) : Global2() {
  this->nombreInforme = nombreInforme;
  conNombre = true;
}

// The shared pointers are withdrawn only if they still point here, so destroying one object does
// not unhook another that has taken its place.
Global2::~Global2() {
  if (instancia == this) instancia = nullptr;
  if (entorno::tablasCargasPunta() == this) entorno::ponTablasCargasPunta(nullptr);
  escribeVeredicto();
}

// The verdict is written before terminado is set, since escribeVeredicto does nothing once the
// flag is up. The flag then keeps the destructor from writing it a second time.
void Global2::TerminarConVeredicto(int codigo) {
  escribeVeredicto();
  terminado = true;
  throw FinEjecucion{codigo, std::string()};
}

void Global2::escribeVeredicto() {
  if (!conNombre || terminado || tipoEdificio != "OBJETO") return;
  const bool abiertos = informe.Abierta() && log.Abierta();
  if (incumple) {
    EscribeInforme("NO CUMPLE");
    for (int tipo = 0; tipo < kTiposNota; ++tipo)
      for (const auto& nota : notas[tipo])
        EscribeLog(nota + ", " + texto1252::desdeUtf8(kEtiquetas[tipo]) + "\n");
    EscribeLog("NO CUMPLE");
  } else {
    EscribeInforme("CUMPLE");
    EscribeLog("CUMPLE");
  }
  // The single & closes both files even when the first one fails; && would skip the second.
  const bool escritos = cierra(informe) & cierra(log);
  if (abiertos && !escritos) alTerminal("No se puede escribir el veredicto en " + nombreLog);
}

void Global2::escribe(ficheros::SalidaAtomica& flujo, std::string_view texto) {
  if (!flujo.Abierta()) return;
  std::string crlf = texto1252::aCrLf(texto);
  flujo.write(crlf.data(), static_cast<std::streamsize>(crlf.size()));
  flujo.flush();
}

void Global2::EscribeInforme(std::string_view texto) { escribe(informe, texto); }
void Global2::EscribeLog(std::string_view texto) { escribe(log, texto); }

// The reports are closed before the throw because their outcome decides whether a message kept to
// the report must still reach the terminal. Setting terminado keeps the destructor from adding a
// verdict to a run that was cut short.
void Global2::termina(int codigo, std::string_view mensaje, bool callado) {
  if (tipoEdificio == "OBJETO" && !cierraInformes() && callado) alTerminal(mensaje);
  terminado = true;
  throw FinEjecucion{codigo, std::string(mensaje)};
}

void Global2::Terminar(int codigo) { termina(codigo, {}); }

// The message of an early stop is the whole of these files: they are kept.
bool Global2::cierraInformes() {
  if (cierra(informe) & cierra(log)) return true;
  alTerminal(texto1252::desdeUtf8(ficheros::noSeEscribe(nombreInforme, ficheros::ultimoErrorEscritura())));
  return false;
}

bool Global2::soloAlInforme() const {
  const char* v = std::getenv(mensajesmotor::kVariable);
  return tipoEdificio == "OBJETO" && informe.Abierta() && v && std::string_view(v) == "1";
}

// Does not return when ok is false, so callers may use the checked value straight after it. Where
// the message goes is decided first, while the report is still open, because termina closes it.
void Global2::Comprobar(bool ok, std::string_view texto) {
  if (ok) return;
  const std::string mensaje = en1252(texto);
  const bool callado = soloAlInforme();
  if (tipoEdificio == "OBJETO") EscribeInforme(mensaje);
  if (!callado) alTerminal(mensaje);
  termina(3, mensaje, callado);
}

void Global2::AbortarConError(bool ok) {
  if (!ok) Comprobar(false, "Error");
}

void Global2::Avisar(bool ok, std::string_view mensaje) {
  if (!ok && tipoEdificio == "OBJETO") EscribeInforme(en1252(mensaje) + "\n");
}

// The run fails even if the note is a repeat: incumple is set before the search, and only the text
// is kept once per type. A tipo outside the table ends the run.
void Global2::AnotarIncumplimiento(bool ok, std::string_view texto, int tipo) {
  if (ok) return;
  incumple = true;
  Comprobar(tipo >= 0 && tipo < kTiposNota, texto1252::desdeUtf8("Error: tipo de incumplimiento no válido"));
  auto& lista = notas[tipo];
  for (const auto& n : lista)
    if (n == texto) return;
  lista.emplace_back(texto);
  numNotas[tipo] = static_cast<int>(lista.size());
}

std::vector<float> Global2::NuevoVectorReal(int n) {
  try {
    // A negative count would become a huge size_t, for which vector throws length_error, and the
    // handler below does not catch that.
    if (n < 0) throw std::bad_alloc();
    return std::vector<float>(static_cast<size_t>(n), 0.0f);
  } catch (const std::bad_alloc&) {
    Comprobar(false, "Sin Memoria");
  }
  return {};
}

void Global2::FallaFatal(std::string_view texto, int codigo) {
  const std::string mensaje = en1252(texto);
  if (instancia) {
    // The program shows the error report of a run that ends with 3 only.
    const bool callado = codigo == 3 && instancia->soloAlInforme();
    if (instancia->tipoEdificio == "OBJETO") instancia->EscribeInforme(mensaje);
    if (!callado) alTerminal(mensaje);
    instancia->termina(codigo, mensaje, callado);
  }
  alTerminal(mensaje);
  throw FinEjecucion{codigo, std::string(mensaje)};
}

void Global2::abreInforme(ficheros::SalidaAtomica& flujo, const std::string& ruta) {
  if (flujo.Abre(ruta)) return;
  // the main program reads these reports: a run without them must not pass
  std::string mensaje = texto1252::desdeUtf8("No se puede abrir el fichero: ") + ruta + ".\n";
  Comprobar(false, mensaje);
}

// Fills meses with 0 or 1 per month, index 0 being January; the list {1, 2, 12} sets entries 0, 1
// and 11. Repeated months do no harm.
void Global2::leePeriodo(const LeerBDL& bdl, const char* clave, int* meses, std::initializer_list<int> porDefecto) {
  std::vector<float> lista;
  int n = bdl.LeeListaReales(clave, lista);
  for (int m = 0; m < 12; ++m) meses[m] = 0;
  if (n <= 0) {
    for (int m : porDefecto) meses[m - 1] = 1;
    return;
  }
  // A list holding just 0 declares a period without months, unlike a missing list, which takes the
  // defaults.
  if (n == 1 && lista[0] == 0.0f) return;
  for (float v : lista) {
    // Converting back and comparing rejects fractions: 1.5 gives month 1, which differs from 1.5.
    const int m = static_cast<int>(v);
    Comprobar(m >= 1 && m <= 12 && static_cast<float>(m) == v,
              std::string(clave) + texto1252::desdeUtf8(" mal definido: los meses van de 1 a 12"));
    meses[m - 1] = 1;
  }
}

// The months are tested first because they index kDiasMes; the && chain stops before a bad index
// is used. February has 28 days here, so the 29th is refused.
void Global2::compruebaPeriodoCalculo() {
  auto mes = [](int m) { return m >= 1 && m <= 12; };
  bool ok = mes(mesInicial) && mes(mesFinal) && diaInicial >= 1 && diaFinal >= 1 &&
            diaInicial <= kDiasMes[mesInicial - 1] && diaFinal <= kDiasMes[mesFinal - 1];
  Comprobar(ok, texto1252::desdeUtf8("Periodo de cálculo mal definido: fecha de inicio o de final no válida"));
  Comprobar(pasoTiempo > 0.0f, texto1252::desdeUtf8("Periodo de cálculo mal definido: TIME-STEP no válido"));
}

void Global2::LeeParametrosCalculo(const LeerBDL& bdl, const std::string& nombre) {
  const ValoresPorDefecto* defectos = ValoresPorDefecto::DameInstancia();
  std::string nombreDescripcion = nombre;

  if (bdl.LeeReal("LONGITUD-DE-REFERENCIA", longitudReferencia) != 0)
    longitudReferencia = defectos ? defectos->longitudReferencia : 15.0f;
  longitudEnRango = longitudReferencia >= -30.0f && longitudReferencia <= 30.0f;

  if (bdl.LeeReal("LATITUDE", latitud) != 0) latitud = 40.0f;
  if (bdl.LeeReal("ALTITUDE", altitud) != 0) altitud = -99.0f;

  // Read before the reports are opened, because they exist for "OBJETO" only and the error paths
  // look at this value.
  tipoEdificio = bdl.CadenaDeclarada("", "BUILDING-TYPE");

  if (tipoEdificio == "OBJETO") {
    abreInforme(informe, nombreInforme);
    CambiarExtension(nombreDescripcion, "log");
    nombreLog = nombreDescripcion;
    abreInforme(log, nombreLog);
    if (!longitudEnRango) EscribeInforme("$\n");
  }

  if (bdl.LeeReal("TIME-STEP", pasoTiempo) != 0) pasoTiempo = 3600.0f;
  if (bdl.LeeEntero("NUM-HORAS", numHoras) != 0) numHoras = defectos ? defectos->numHoras : 8760;

  // The run's start is the engine's own (1 January); its end as the run period is declared.
  diaInicial = 1;
  mesInicial = 1;
  // A declared start or end date takes precedence over NUM-HORAS: -1 marks that the length must be
  // worked out from the dates below.
  if (bdl.LeeEntero("START-DAY", diaInicial) == 0) numHoras = -1;
  if (bdl.LeeEntero("START-MONTH", mesInicial) == 0) numHoras = -1;
  diaFinal = bdl.EnteroEnRango(kPeriodo, "END-DAY", "el día final va ");
  mesFinal = bdl.EnteroEnRango(kPeriodo, "END-MONTH", "el mes final va ");
  int dado = 0;
  // These reads only find out whether an end date was declared; its values were taken just above.
  if (bdl.LeeEntero("END-DAY", dado) == 0 || bdl.LeeEntero("END-MONTH", dado) == 0) numHoras = -1;
  compruebaPeriodoCalculo();

  // From here on diaInicial and diaFinal are days of the year, not of the month. A run from 1 to
  // 28 February gives days 32 and 59, horaInicial 744, numHoras 1416 - 744 = 672 and horaFinal
  // 1415.
  diaInicial = DiaDelAnyo(diaInicial, mesInicial);
  horaInicial = diaInicial * 24 - 24;
  diaFinal = DiaDelAnyo(diaFinal, mesFinal);
  if (numHoras == -1) numHoras = diaFinal * 24 - horaInicial;
  horaFinal = numHoras + horaInicial - 1;
  // every hourly array and schedule is laid over this window of one calendar year
  Comprobar(numHoras >= 1 && horaFinal <= 8759,
            texto1252::desdeUtf8("Periodo de cálculo mal definido: debe estar dentro de un año"));
  // TIME-STEP is in seconds: 8760 hours at 900 make 8760 / 0.25 = 35040 steps.
  numPasos = static_cast<float>(numHoras) / (pasoTiempo / 3600.0f);

  leePeriodo(bdl, "HEATING-PERIOD", mesesCalefaccion, {1, 2, 12});
  leePeriodo(bdl, "COOLING-PERIOD", mesesRefrigeracion, {6, 7, 8, 9});

  // Filled last, since EsMesCalefaccion needs the heating months and horaInicial. It also looks at
  // programa, which must already be set for a PUNTA run to get its own months.
  calefaccionHoraria = NuevoVectorReal(numHoras);
  for (int i = 0; i < numHoras; ++i) calefaccionHoraria[i] = EsMesCalefaccion(i) ? 1.0f : 0.0f;
}

// Hours up to one year before or after are wrapped: -1 becomes 8759, the last hour of 31 December.
// Anything further away leaves the outputs untouched, so callers should preset them. Hour 744
// gives hour 0, day 0, month 1, that is 1 February.
void Global2::HoraAFecha(int hora, int* horaDelDia, int* diaDelMes, int* mes) {
  if (hora > 8759)
    hora -= 8760;
  else if (hora < 0)
    hora += 8760;
  if (hora < 0) return;
  const int d = hora / 24;
  if (d > 364) return;
  *horaDelDia = hora % 24;
  int m = 0;
  while (kDiasAcumulados[m] <= d) ++m;
  *mes = m;
  *diaDelMes = d - (m > 0 ? kDiasAcumulados[m - 1] : 0);
}

// Takes and returns 1-based days: day 1 of month 2 is 31 + 1 = 32.
int Global2::DiaDelAnyo(int dia, int mes) {
  for (int m = 1; m < mes && m <= 12; ++m) dia += kDiasMes[m - 1];
  return dia;
}

// Day and month are 1-based here, whereas HoraAFecha returns them 0-based, so its results need 1
// added before they are passed in.
void Global2::FechaAHora(float* hora, float horaDelDia, int dia, int mes) {
  *hora = static_cast<float>((DiaDelAnyo(dia, mes) - 1) * 24) + horaDelDia;
}

namespace {

// The month (0..11) of an hour of the run; -1 outside the year. The peak-load run's hours
// are no calendar: its climate holds a design week of each month, the winter days'
// twelve weeks and then the summer days' (84 days each).
int mesDeHora(const Global2& g, int hora) {
  // Day 91 (hour 2184) folds to day 7 of its block of 84, which is the second week and so month 1.
  // horaInicial plays no part.
  if (g.programa == "PUNTA") return hora < 0 ? -1 : (hora / 24 % 84) / 7;
  // mes keeps its -1 when HoraAFecha rejects the hour, and the period tests read that as outside
  // the period.
  int h = 0, d = 0, mes = -1;
  Global2::HoraAFecha(hora + g.horaInicial, &h, &d, &mes);
  return mes;
}

}  // namespace

bool Global2::EsMesCalefaccion(int hora) const {
  const int mes = mesDeHora(*this, hora);
  return mes >= 0 && mesesCalefaccion[mes] != 0;
}

bool Global2::EsMesRefrigeracion(int hora) const {
  const int mes = mesDeHora(*this, hora);
  return mes >= 0 && mesesRefrigeracion[mes] != 0;
}

// Hour h sets bit h % 32 of its word, and a last word that is not full is still written: 40 hours
// append two words, the second using its lowest 8 bits. With horas at 0 or below nothing is
// appended.
void Global2::PeriodoCalefaccionEnBits(int horas, std::vector<std::uint32_t>& bits) const {
  const bool horaria = TemporadaHoraria();  // the same for every hour
  std::uint32_t palabra = 0;
  for (int h = 0; h < horas; ++h) {
    if (periodoCalefaccion(h, horaria)) palabra |= 1u << (h % 32);
    if (h % 32 == 31 || h == horas - 1) {
      bits.push_back(palabra);
      palabra = 0;
    }
  }
}

void Global2::EntreComillas(std::string& texto) { texto = "\"" + texto + "\""; }

void Global2::CambiarExtension(std::string& nombre, std::string_view ext) {
  size_t barra = nombre.find_last_of("/\\");
  size_t inicioNombre = barra == std::string::npos ? 0 : barra + 1;
  size_t punto = nombre.rfind('.');
  std::string nueva(ext.substr(0, 3));
  // A dot before the last separator belongs to a directory: "dir.1/caso" with "log" becomes
  // "dir.1/caso.log", not "dir.log".
  if (punto == std::string::npos || punto < inicioNombre)
    nombre += "." + nueva;
  else
    nombre = nombre.substr(0, punto + 1) + nueva;
}

// An empty array gives -1e20, and NaN entries are passed over because they compare false.
float Global2::Maximo(const float* valores, int n) {
  float maximo = -1e20f;
  for (int i = 0; i < n; ++i)
    if (valores[i] > maximo) maximo = valores[i];
  return maximo;
}

// Exact halves go toward zero, unlike std::round: 2.5 gives 2 and -2.5 gives -2, while 2.6 gives
// 3.
float Global2::Redondear(float x) {
  const float a = std::trunc(x);
  const float d = x - a;
  if (d > 0.5f) return a + 1.0f;
  if (d < -0.5f) return a - 1.0f;
  return a;
}

float Global2::RedondearDecimales(float x, int decimales) {
  const float escala = std::pow(10.0f, static_cast<float>(decimales));
  return Redondear(x * escala) / escala;
}

void Global2::PonAltitud(float altitudClima) {
  // -99 is the value LeeParametrosCalculo leaves when no altitude is declared, so it must run
  // first. Once replaced, a later call does not change the altitude.
  if (altitud == -99.0f) altitud = altitudClima;
  const ValoresPorDefecto* defectos = ValoresPorDefecto::DameInstancia();
  const float rocp = defectos ? defectos->roCp : 1212.0f;
  // The volumetric heat of air falls exponentially with altitude: at 1000 the factor is about
  // 0.885, which takes 1212 to about 1073.
  roCp = rocp * std::exp(-0.0001219755f * altitud);
}

// r is cleared before v is read, so the two must be different vectors.
void Global2::MultiplicarMatrizVector(const Matriz& m, const std::vector<float>& v, std::vector<float>& r) {
  r.assign(m.size(), 0.0f);
  for (size_t i = 0; i < m.size(); ++i) {
    Comprobar(m[i].size() == v.size(), texto1252::desdeUtf8("Error en cálculo: dimensiones de matriz y vector."));
    float s = 0.0f;
    for (size_t j = 0; j < v.size(); ++j) s += m[i][j] * v[j];
    r[i] = s;
  }
}

// The sum runs in double and is narrowed only once per row, at the end.
void Global2::MultiplicarMatrizVectorDoble(const MatrizDoble& m, const std::vector<double>& v, std::vector<float>& r) {
  r.assign(m.size(), 0.0f);
  for (size_t i = 0; i < m.size(); ++i) {
    Comprobar(m[i].size() == v.size(), texto1252::desdeUtf8("Error en cálculo: dimensiones de matriz y vector."));
    double s = 0.0;
    for (size_t j = 0; j < v.size(); ++j) s += m[i][j] * v[j];
    r[i] = static_cast<float>(s);
  }
}

void Global2::MultiplicarMatrices(const Matriz& a, const Matriz& b, Matriz& c) {
  const size_t n = a.size(), m = b.size(), p = m ? b[0].size() : 0;
  for (const auto& fila : a) Comprobar(fila.size() == m, texto1252::desdeUtf8("Error en cálculo: dimensiones de matrices."));
  for (const auto& fila : b) Comprobar(fila.size() == p, texto1252::desdeUtf8("Error en cálculo: dimensiones de matrices."));
  // c is overwritten before the products are formed, so it must be neither a nor b.
  c.assign(n, std::vector<float>(p, 0.0f));
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < p; ++j) {
      float s = 0.0f;
      for (size_t k = 0; k < m; ++k) s += a[i][k] * b[k][j];
      c[i][j] = s;
    }
}

void Global2::InvertirMatriz(Matriz& m) {
  Comprobar(invierte(m), texto1252::desdeUtf8("Error en cálculo: matriz singular.\n"));
}

void Global2::InvertirMatrizDoble(MatrizDoble& m) {
  Comprobar(invierte(m), texto1252::desdeUtf8("Error en cálculo: matriz singular.\n"));
}

void Global2::ResolverSistema(Matriz& m, std::vector<float>& b) {
  InvertirMatriz(m);
  // The product needs its own vector because the multiplication clears its result before it reads
  // b.
  std::vector<float> x;
  MultiplicarMatrizVector(m, b, x);
  b = std::move(x);
}

void Global2::CreaFunciones(const std::vector<std::string>& nombres, const std::vector<std::string>& expresiones,
                            const std::vector<std::vector<std::string>>& variables) {
  Comprobar(nombres.size() == expresiones.size() && nombres.size() == variables.size(),
            texto1252::desdeUtf8("Error en las funciones: listas de distinto tamaño"));
  // The earlier functions are dropped, so indices obtained from BuscaFuncion before this call no
  // longer hold.
  funciones.clear();
  for (size_t f = 0; f < nombres.size(); ++f) {
    auto fn = std::make_unique<Funcion>();
    fn->nombre = nombres[f];
    fn->expresion = expresiones[f];
    fn->variables = variables[f];
    Comprobar(fn->variables.size() <= kMaxVariables, "FUNCTION " + fn->nombre + ": demasiadas variables");
    // Sized before the binding loop, which hands the parser pointers to these elements. Variables
    // are bound by position, so the expression must use X1, X2 and so on, not the declared names.
    fn->valores.assign(fn->variables.size(), 0.0);
    try {
      for (size_t i = 0; i < fn->valores.size(); ++i)
        fn->parser.DefineVar("X" + std::to_string(i + 1), &fn->valores[i]);
      fn->parser.SetExpr(fn->expresion);
    } catch (const mu::Parser::exception_type& e) {
      Comprobar(false, "FUNCTION " + fn->nombre + ": " + e.GetMsg());
    }
    funciones.push_back(std::move(fn));
  }
}

int Global2::BuscaFuncion(std::string_view nombre) const {
  auto sinComillas = [](std::string_view t) {
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
    return t;
  };
  // The loop goes on after a match, so of two functions with the same name the later one wins. The
  // comparison is case-sensitive.
  int encontrada = -1;
  for (size_t i = 0; i < funciones.size(); ++i)
    if (sinComillas(funciones[i]->nombre) == sinComillas(nombre)) encontrada = static_cast<int>(i);
  return encontrada;
}

// Values are matched by position to X1, X2 and so on; surplus ones are ignored and too few end the
// run. They are copied into the bound elements because that is where the parser reads them.
float Global2::EvaluarFuncion(int indice, const std::vector<double>& valores) {
  Comprobar(indice >= 0 && indice < NumeroFunciones(), texto1252::desdeUtf8("Error en cálculo: función inexistente."));
  Funcion& fn = *funciones[indice];
  Comprobar(valores.size() >= fn.valores.size(), "FUNCTION " + fn.nombre + ": faltan valores de las variables");
  for (size_t i = 0; i < fn.valores.size(); ++i) fn.valores[i] = valores[i];
  // muParser parses the expression when it is evaluated, so a syntax error can first show up here
  // and not in CreaFunciones.
  try {
    return static_cast<float>(fn.parser.Eval());
  } catch (const mu::Parser::exception_type& e) {
    Comprobar(false, "FUNCTION " + fn.nombre + ": " + e.GetMsg());
  }
  return 0.0f;
}

}  // namespace motor
