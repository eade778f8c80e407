/*
 * Models a water-cooled panel between two spaces by transfer functions, with nodes 0 and 1 on the
 * faces and node 2 at the water circuit. Construction reads the block, its water source, its
 * attached devices and the series. In each step the past enters through terminos, filled by
 * AvanzaPaso; the conductance and term queries then present the panel with node 2 eliminated.
 * PonTemperaturasNodos takes the face temperatures, derives water node, heat flows and outlet
 * temperature, and stores what the next AvanzaPaso reads. The queries depend on conductanciaAgua
 * and temperaturaAgua as they stand at the call.
 */
#include "engine/CoolPanel.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/AirRadiator.h"
#include "engine/Directorios.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"
#include "engine/Pdec.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/WaterRadiator.h"

namespace motor {

namespace {

std::string noSeEncuentra(const std::string& nombre) { return "No se encuentra: " + nombre; }

void avisa(const std::string& texto) {
  std::fputs(texto.c_str(), stdout);
  std::fflush(stdout);
}

const LeerBDL& principal() {
  const LeerBDL* p = LeerBDL::DamePrincipal();
  entorno::comprobar(p != nullptr, "No se encuentra: descripción del edificio");
  return *p;
}

}  // namespace

CoolPanel::CoolPanel(const std::string& nombre, int nodos, const float* areas, const int* codigos,
                     const std::vector<std::string>& nombresZonas)
    : CoolPanel(principal(), nombre, nodos, areas, codigos, nombresZonas) {}

CoolPanel::CoolPanel(const LeerBDL& descripcion, const std::string& nombreElemento, int nodos, const float* a,
                     const int* codigosCara, const std::vector<std::string>& nombresZonas)
    : ElementoND(nodos) {
  clase = "cool_panel";
  nombre = nombreElemento;
  numCaras = 2;
  codigos.assign(codigosCara, codigosCara + 2);
  areas.assign(a, a + 2);
  const float tInicial = entorno::defectos().tIniFiniteDifferences;
  for (int i = 0; i < numeroNodos; ++i) {
    if (numeroPasos > 0) {
      // Position 0 doubles as the state before the run: the initial temperature and no heat flow,
      // which AvanzaPaso reads for steps that lie before the start.
      seriesNodos1[size_t(i)][0] = tInicial;
      seriesNodos2[size_t(i)][0] = 0.0f;
    }
  }
  salidaAgua.assign(size_t(std::max(numeroPasos, 1)), 0.0f);
  lee(descripcion, nombresZonas);

  const std::string ruta = DameDirectorios()->DameRutaTmp("cp.txt");
  std::error_code ec;
  std::filesystem::remove(ruta, ec);
  traza.open(ruta, std::ios::binary | std::ios::app);
  if (traza) traza << "Tin\t Tout\r\n" << std::flush;
}

CoolPanel::~CoolPanel() {
  traza.close();
  radiadorAgua = nullptr;
  radiadorAguaPropio.reset();
  radiadorAire = nullptr;
  radiadorAirePropio.reset();  // closes its trace
  pdec = nullptr;
  pdecPropio.reset();
}

void CoolPanel::lee(const LeerBDL& descripcion, const std::vector<std::string>& nombresZonas) {
  LeerBDL bloque(descripcion, "COOL-PANEL", nombre);
  entorno::comprobar(bloque.DameTexto() != nullptr, noSeEncuentra(nombre));
  auto mensaje = [&](const char* clave) {
    return "\n" + std::string(clave) + " del panel radiante " + nombre + " esta mal definido";
  };
  if (bloque.LeeCadena("METHOD ", metodo) < 0) avisa(mensaje("METHOD"));
  std::string nombreFuncion;
  const bool hayFuncion = bloque.LeeCadena("TRAN-FUNC-NAME ", nombreFuncion) >= 0;
  int nExc = 0;
  if (bloque.LeeEntero("N-EXC ", nExc) < 0) avisa(mensaje("N-EXC"));

  std::string nombreZona, nombreRadiador;
  // The inlet temperature has one source, tried in this order: a fixed WATER-TEMP, the zone named
  // by RP-NEXT-TO, a WATER-RADIATOR. With none of them a message is printed and the temperature
  // stays 0 until PonEntrada sets one. zonaEntrada is -1 except in the zone case.
  if (bloque.LeeReal("WATER-TEMP ", temperaturaAgua) >= 0) {
    zonaEntrada = -1;
  } else {
    temperaturaAgua = 0.0f;
    if (bloque.LeeCadena("RP-NEXT-TO ", nombreZona) >= 0) {
      // A zone name that matches none would index past the zone list.
      zonaEntrada = -1;
      for (size_t i = 0; i < nombresZonas.size(); ++i)
        if (nombresZonas[i] == nombreZona) {
          zonaEntrada = int(i);
          break;
        }
      entorno::comprobar(zonaEntrada >= 0, noSeEncuentra(nombreZona));
    } else if (bloque.LeeCadena("WATER-RADIATOR ", nombreRadiador) >= 0) {
      LeerBDL radiador(descripcion, "WATER-RADIATOR", nombreRadiador);
      entorno::comprobar(radiador.DameTexto() != nullptr, noSeEncuentra(nombreRadiador));
      tieneRadiadorAgua = 1;
      radiadorAguaPropio = std::make_unique<WaterRadiator>();
      radiadorAgua = radiadorAguaPropio.get();
      radiadorAgua->nombre = nombreRadiador;
      radiadorAgua->Lee(radiador);
    } else {
      avisa("\nWATER-TEMP del panel radiante " + nombre + " esta mal definido o no existe NEXT-TO");
    }
  }
  // Without these the water conductance and the outlet divide by unset values: the
  // message is kept and the run stops.
  auto requerido = [&](const char* clave, const char* texto, float& valor) {
    if (bloque.LeeReal(clave, valor) >= 0) return;
    avisa(mensaje(texto));
    entorno::comprobar(false, mensaje(texto).substr(1));
  };
  requerido("WATER-FLOW ", "WATER-FLOW", caudalAgua);
  requerido("DIAMETER ", "DIAMETER", diametro);
  requerido("LENGTH ", "LENGTH", longitud);
  requerido("N-DUCTS ", "N-DUCTS", nTubos);
  requerido("WATER-FILM-COEF ", "WATER-FILM-COEF", coefPelicula);
  entorno::comprobar(caudalAgua > 0.0f, mensaje("WATER-FLOW").substr(1));

  std::string nombreHorario;
  if (bloque.LeeCadena("FUNCTION-SCHEDULE ", nombreHorario) >= 0) {
    const ListaSchedule* lista = ListaSchedule::DameInstancia();
    horario = lista ? lista->Busca(nombreHorario) : nullptr;
    entorno::comprobar(horario != nullptr, noSeEncuentra(nombreHorario));
  }
  std::string nombreDispositivo;
  if (bloque.LeeCadena("PDEC ", nombreDispositivo) >= 0) {
    LeerBDL b(descripcion, "PDEC", nombreDispositivo);
    entorno::comprobar(b.DameTexto() != nullptr, noSeEncuentra(nombreDispositivo));
    tienePdec = 1;
    pdecPropio = std::make_unique<Pdec>();
    pdec = pdecPropio.get();
    pdec->nombre = nombreDispositivo;
    pdec->Lee(b);
  }
  if (bloque.LeeCadena("AIR-RADIATOR ", nombreDispositivo) >= 0) {
    LeerBDL b(descripcion, "AIR-RADIATOR", nombreDispositivo);
    entorno::comprobar(b.DameTexto() != nullptr, noSeEncuentra(nombreDispositivo));
    tieneRadiadorAire = 1;
    radiadorAirePropio = std::make_unique<AirRadiator>();
    radiadorAire = radiadorAirePropio.get();
    radiadorAire->nombre = nombreDispositivo;
    radiadorAire->Lee(b);
  }

  if (hayFuncion) leeFuncionTransferencia(descripcion, nombreFuncion);
  entorno::comprobar(hayFuncion, noSeEncuentra("TRAN-FUNC-NAME del panel radiante " + nombre));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // Numerators are scaled by the first face's area before their term 0 is copied as the
      // current-step coefficient: a first value of 5 with an area of 10 gives 50. Denominators
      // stay as read, since they multiply past heat flows that already include the area.
      for (float& v : numeradores[i][j]) v *= areas[0];
      coeficientes[i][j] = numeradores[i][j].empty() ? 0.0f : numeradores[i][j][0];
    }
}

void CoolPanel::leeFuncionTransferencia(const LeerBDL& descripcion, const std::string& nombreFuncion) {
  LeerBDL funcion(descripcion, "TRANSFER-FUNCTION", nombreFuncion);
  entorno::comprobar(funcion.DameTexto() != nullptr, noSeEncuentra(nombreFuncion));
  auto serie = [&](const std::string& nombreSerie, const char* aviso) {
    LeerBDL s(descripcion, "TRAN-FUNC-SERIES", nombreSerie);
    entorno::comprobar(s.DameTexto() != nullptr, noSeEncuentra(nombreSerie));
    std::vector<float> valores;
    if (s.CuentaValoresLista("VALUES ") <= 0) {
      avisa(std::string(aviso) + nombreSerie);
      return valores;
    }
    s.LeeListaReales("VALUES ", valores);
    return valores;
  };
  std::vector<std::string> nombres;
  const int nNum = funcion.CuentaCadenasLista("NUM-SERIES ");
  if (nNum <= 0) avisa("No existen los numeradores del panel radiante " + nombre);
  // Anything but nine series leaves the 3 x 3 matrix undefined.
  entorno::comprobar(nNum == 9, "NUM-SERIES del panel radiante " + nombre + " esta mal definido");
  funcion.LeeListaCadenas("NUM-SERIES ", nombres);
  // Names fill the matrix row by row: the sixth one, k = 5, goes to numeradores[1][2].
  for (int k = 0; k < 9 && size_t(k) < nombres.size(); ++k)
    numeradores[k / 3][k % 3] = serie(nombres[size_t(k)], "No existen los valores de los numeradores ");
  nombres.clear();
  const int nDen = funcion.CuentaCadenasLista("DEN-SERIES ");
  if (nDen <= 0) {
    avisa("No existen los denominadores del panel radiante " + nombre);
  } else {
    funcion.LeeListaCadenas("DEN-SERIES ", nombres);
    for (const std::string& n : nombres) denominadores.push_back(serie(n, "No existen los valores de los denominadores "));
  }
}

// The water node balances the conduction x[2][0]*T0 + x[2][1]*T1 + x[2][2]*T2 + terminos[2]
// against conductanciaAgua*(T2 - temperaturaAgua). Solving for T2 puts d = conductanciaAgua -
// x[2][2] in the denominator and gives c20 and c21 as the weights of T0 and T1. Putting T2 into
// the face equations adds a product to the direct coefficient: with x[0][0] = 4, x[0][2] = x[2][0]
// = 3 and d = 30, c20 is 0.1 and the pair (0, 0) returns 4.3.
float CoolPanel::DameConductanciaNodos(int i, int j) {
  const auto& x = coeficientes;
  auto exige = [&](bool ok) {
    if (ok) return;
    entorno::comprobar(false, texto1252::desdeUtf8("Error Grave: la matriz de coeficientes del panel radiante " +
                                                   nombre + " no es simétrica"));
  };
  exige(i >= 0 && i <= 2 && j >= 0 && j <= 2);
  const float dd = d();
  entorno::comprobar(dd != 0.0f, texto1252::desdeUtf8("Error en cálculo: panel radiante " + nombre));
  const float c20 = x[2][0] / dd, c21 = x[2][1] / dd;
  if (i == 2 && j == 2) return x[2][2];
  if (i == 2 && j == 0) return c20;
  if (i == 2 && j == 1) return c21;
  if (i == 0 && j == 2) return x[0][2];
  if (i == 1 && j == 2) return x[1][2];
  if (i == 0 && j == 0) {
    // The symmetry test is exact. Both entries were scaled by the same area, so equal input values
    // stay equal, but nearly equal ones can stop the run.
    exige(x[0][2] == x[2][0]);
    return x[0][0] + x[2][0] * c20;
  }
  if (i == 0 && j == 1) {
    exige(x[0][2] == x[2][0]);
    return x[0][1] + x[2][0] * c21;
  }
  if (i == 1 && j == 0) {
    exige(x[0][1] == x[1][0] && x[1][2] == x[2][1]);
    return x[0][1] + x[2][1] * c20;
  }
  exige(x[1][2] == x[2][1]);
  return x[1][1] + x[2][1] * c21;
}

// Returns what is left of the eliminated equations when both face temperatures are zero: the water
// inlet and the history. For node 2 that is the constant part of T2; for a face it is that part
// times its coupling, plus the face's own history term.
float CoolPanel::DameTerminoNodo(int i) {
  entorno::comprobar(i >= 0 && i <= 2, "Error Grave: nodo del panel radiante " + nombre);
  const float dd = d();
  entorno::comprobar(dd != 0.0f, texto1252::desdeUtf8("Error en cálculo: panel radiante " + nombre));
  const float t2 = (conductanciaAgua * temperaturaAgua + terminos[2]) / dd;
  if (i == 2) return t2;
  return coeficientes[i][2] * t2 + terminos[i];
}

void CoolPanel::CalculaConductanciaAgua() {
  // x is the film conductance over the tube surface. The water's mean temperature lies q / (2 *
  // flow * 4186) above the inlet; folding that into x makes the result refer to the inlet
  // temperature. With x = 837.2 W/K and 0.1 kg/s the divisor is 837.2 / 837.2 + 1 = 2, and the
  // result 418.6 W/K.
  const float x = coefPeliculaHora * 3.141592654f * diametro * longitud * nTubos;
  conductanciaAgua = x / (x / (2.0f * caudalAgua * 4186.0f) + 1.0f);
}

void CoolPanel::ActualizaCoeficientePelicula() {
  const Global2* g = Global2::DameInstancia();
  const float dt = g ? g->pasoTiempo : 3600.0f;
  // Steps count from 1: with a step of 600 s, step 7 gives 6 * 600 / 3600 = hour 1. The hour is
  // then held inside the run, so step 0 reads the first hour and steps past the end the last one.
  int h = int(float(paso - 1) * dt / 3600.0f);
  if (h < 0) h = 0;
  const int horas = horasRun();
  if (horas > 0 && h >= horas) h = horas - 1;
  coefPeliculaHora = coefPelicula * (horario ? horario[h] : 1.0f);
}

void CoolPanel::PonTemperaturasNodos(int n, float t0, float t1) {
  paso = n;
  // Step 0 builds its history terms here; for later steps they must already come from AvanzaPaso.
  if (n == 0) AvanzaPaso(0);
  // The order matters: film coefficient, conductance, water node, heat flows and outlet each need
  // results computed before them.
  ActualizaCoeficientePelicula();
  CalculaConductanciaAgua();
  // Steps 0 and 1 share position 0, so the values of step 1 overwrite those of step 0.
  const size_t p = size_t(posicion(n));
  if (p < size_t(numeroPasos)) {
    seriesNodos1[0][p] = t0;
    seriesNodos1[1][p] = t1;
  }
  valoresNodos[0] = t0;
  valoresNodos[1] = t1;
  CalculaTemperaturaAgua();
  CalculaFlujos();
  CalculaTemperaturaSalida();
  // The flag starts false and flips at each call, so one line is written for every two calls, on
  // the second.
  if (trazaPendiente && traza)
    traza << numeroc::formato("%2.2f\t %2.2f\r\n", double(temperaturaAgua), double(DameSalidaB())) << std::flush;
  trazaPendiente = !trazaPendiente;
}

void CoolPanel::CalculaTemperaturaAgua() {
  const float t2 = DameTerminoNodo(2) + DameConductanciaNodos(2, 0) * valoresNodos[0] +
                   DameConductanciaNodos(2, 1) * valoresNodos[1];
  valoresNodos[2] = t2;
  const size_t p = size_t(posicion(paso));
  if (p < size_t(numeroPasos)) seriesNodos1[2][p] = t2;
}

void CoolPanel::CalculaFlujos() {
  const float t0 = valoresNodos[0], t1 = valoresNodos[1];
  const float q2 = conductanciaAgua * (valoresNodos[2] - temperaturaAgua);
  const float q0 = DameTerminoNodo(0) + DameConductanciaNodos(0, 0) * t0 + DameConductanciaNodos(0, 1) * t1;
  const float q1 = DameTerminoNodo(1) + DameConductanciaNodos(1, 0) * t0 + DameConductanciaNodos(1, 1) * t1;
  const size_t p = size_t(posicion(paso));
  if (p < size_t(numeroPasos)) {
    seriesNodos2[2][p] = q2;
    seriesNodos2[0][p] = q0;
    seriesNodos2[1][p] = q1;
  }
}

void CoolPanel::CalculaTemperaturaSalida() {
  const size_t p = size_t(posicion(paso));
  const float q2 = p < size_t(numeroPasos) ? seriesNodos2[2][p] : conductanciaAgua * (valoresNodos[2] - temperaturaAgua);
  // The water leaves warmer by q2 / (flow * 4186): 418.6 W at 0.1 kg/s raise it by 1 K.
  if (p < salidaAgua.size()) salidaAgua[p] = temperaturaAgua + q2 / (caudalAgua * 4186.0f);
}

float CoolPanel::DameSalidaB() {
  const size_t p = size_t(posicion(paso));
  return p < salidaAgua.size() ? salidaAgua[p] : temperaturaAgua;
}

void CoolPanel::AvanzaPaso(int n) {
  if (numeroPasos <= 0) return;
  // The histories are read by position: the latest step stored sits at n - 1, and a
  // position before the run's start reads the initial value at 0.
  auto en = [&](const std::vector<float>& serie, int posicion) {
    if (posicion < 0) posicion = 0;
    if (posicion >= int(serie.size())) posicion = int(serie.size()) - 1;
    return serie[size_t(posicion)];
  };
  const std::vector<float> vacio;
  const std::vector<float>& den = denominadores.empty() ? vacio : denominadores[0];
  const int m = int(den.size());
  for (int i = 0; i < 3; ++i) {
    double h = 0.0;
    for (int j = 0; j < 3; ++j) {
      const std::vector<float>& num = numeradores[j][i];
      const double signo = j == i ? -1.0 : 1.0;
      // Term 0 is left out because it multiplies the current temperature and already sits in
      // coeficientes. With n = 3, k = 1 reads position 2, the latest step, and from k = 3 on
      // position 0 is repeated.
      for (int k = 1; k < int(num.size()); ++k)
        h += signo * num[size_t(k)] * en(seriesNodos1[size_t(j)], k < n ? n - k : 0);
    }
    // den[0] already belongs to the latest stored step, hence n - 1 - k: with n = 3, k = 0 reads
    // position 2 and k = 2 position 0.
    for (int k = 0; k < m; ++k) h -= den[size_t(k)] * en(seriesNodos2[size_t(i)], k < n ? n - 1 - k : 0);
    terminos[i] = float(h);
  }
}

}  // namespace motor
