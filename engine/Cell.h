/*
 * Stores the corners, neighbours, jet or outlet role, air state and contaminant data of a cell. A
 * caller supplies inputs through the Pon methods, runs the Calcula and Descuenta steps, and reads
 * results through the Dame methods. Changing an input such as the temperature or a corner does not
 * refresh what was derived from it; the matching step has to run again. Per-face values share one
 * index from 0 to 5, and contaminant values are indexed by contaminant first and face second.
 */
#pragma once
// One cell of the zonal air model: a prism whose East face (smaller local y) and West
// face are the same quadrilateral or triangle of the local x-z plane. Faces are always
// ordered Up, Down, North (+x), South (-x), East (-y), West (+y). Temperatures in K.
#include <array>
#include <string>
#include <vector>

#include "engine/Algebra.h"

namespace motor {

class Properties;

// Copying a cell duplicates its arrays but shares the Properties object, which has to outlive the
// cells that use it.
class Cell {
 public:
  using Nodo = std::array<float, 3>;
  static constexpr int kCaras = 6;
  // TextoFicha uses these numbers as indexes into its titles, so a new or reordered type needs a
  // matching change there.
  enum Tipo { kComun = 0, kChorro = 1, kRecibeChorro = 2, kSalida = 3 };

  Cell() = default;

  void PonNumero(int n) { numero = n; }
  void PonPropiedades(Properties* p) { propiedades = p; }
  Properties* DamePropiedades() const { return propiedades; }

  // Corners from four arrays of the mesh: x in a and c at 0 and 2, z in b and d at 1 and 3.
  void PonVertices(const float* a, const float* b, const float* c, const float* d);
  // Corner 1 falls on corner 3: no North side, and the lower north corner remains.
  void PonVerticesT1(const float* a, const float* b, const float* c, const float* d);
  // Corner 2 falls on corner 0: no South side, and the upper south corner remains.
  void PonVerticesT2(const float* a, const float* b, const float* c, const float* d);
  // Corner 2 falls on corner 3: no Down side, and the lower north corner remains.
  void PonVerticesT3(const float* a, const float* b, const float* c, const float* d);
  // Corner 3 falls on corner 1: no North side, and the upper north corner remains.
  void PonVerticesT4(const float* a, const float* b, const float* c, const float* d);
  // Corner 0 falls on corner 2: no South side, and the lower south corner remains.
  void PonVerticesT5(const float* a, const float* b, const float* c, const float* d);
  // Corner 0 falls on corner 1: no Up side, and the upper north corner remains.
  void PonVerticesT6(const float* a, const float* b, const float* c, const float* d);
  void PonY(float yE, float yW);
  // Replaces whole nodes, y included, so an earlier PonY is lost for this face. The West nodes
  // must match in x and z, since centre and volume take the section from East alone.
  void PonVerticesE(const std::array<Nodo, 4>& v) { e = v; }
  void PonVerticesW(const std::array<Nodo, 4>& v) { w = v; }
  const std::array<Nodo, 4>& DameVerticesE() const { return e; }
  const std::array<Nodo, 4>& DameVerticesW() const { return w; }
  const Nodo& DameE0() const { return e[0]; }
  const Nodo& DameE1() const { return e[1]; }
  const Nodo& DameE2() const { return e[2]; }
  const Nodo& DameE3() const { return e[3]; }

  // Each pair goes entry first, exit second; entry belongs to the South face and exit to the North
  // face.
  void PonChorro(float radioEntrada, float radioSalida, float caudalEntrada, float caudalSalida,
                 float valorEntrada, float valorSalida);
  void PonRecibeChorro(float radio, float valor, float caudal);
  // cara is the index of the face that holds the outlet, and DescuentaSalida later takes the
  // opening off that face's area.
  void PonSalidaRedonda(int cara, float diametro);
  void PonSalidaCuadrada(int cara, float x, float y);

  // A negative number marks a boundary face, zero or more a neighbouring cell. The array starts at
  // zero, so a face whose number was never set counts as an inner one.
  void PonVecinoArriba(int v) { vecinos[0] = v; }
  void PonVecinoAbajo(int v) { vecinos[1] = v; }
  void PonVecinoNorte(int v) { vecinos[2] = v; }
  void PonVecinoSur(int v) { vecinos[3] = v; }
  void PonVecinoEste(int v) { vecinos[4] = v; }
  void PonVecinoOeste(int v) { vecinos[5] = v; }
  // cara must be 0 to 5, in the order of the six setters above.
  void PonVecino(int cara, int v) { vecinos[size_t(cara)] = v; }
  const std::array<int, 6>& DameVecinos() const { return vecinos; }

  void CalculaCaraArriba();
  void CalculaCaraAbajo();
  void CalculaCaraNorte();
  void CalculaCaraSur();
  void CalculaCaraEste();
  void CalculaCaraOeste();
  void CalculaCaras();  // the six, in order
  // Must run before CalculaCaras, although it is declared after it.
  void CalculaCentro();
  void CalculaVolumen();
  void CalculaChorro();
  void DescuentaChorro();
  void DescuentaRecepcion();
  void DescuentaSalida();
  void CalculaCaudalFuente();

  void PonTemperatura(float t) { temperatura = t; }
  void CalculaDensidad();
  void CalculaPresion();
  void PonPresion(float p) { presion = p; }
  // Contaminant indexes k in the methods below run from 0 to n - 1.
  void ReservaContaminantes(int n);
  void PonConcentracion(int k, float c) { concentraciones[size_t(k)] = c; }
  // Stored apart from the current value; PonConcentracion does not move the old one here.
  void PonConcentracionAnterior(int k, float c) { concentracionesAnteriores[size_t(k)] = c; }
  void PonFuenteContaminante(int k, float f) { fuentes[size_t(k)] = f; }
  void PonDistancias(const float* d);
  void PonDistancia(int cara, float d) { distancias[size_t(cara)] = d; }
  void PonTemperaturaCara(int cara, float t) { temperaturasCara[size_t(cara)] = t; }
  void PonDensidadVecina(int cara, float d) { densidadesVecinas[size_t(cara)] = d; }
  void PonPresionVecina(int cara, float p) { presionesVecinas[size_t(cara)] = p; }
  void PonCaudales(const float* m);
  void PonCaudal(int cara, float m) { caudales[size_t(cara)] = m; }
  void PonFlujoContaminante(int k, int cara, float v) { flujosContaminante[size_t(k)][size_t(cara)] = v; }
  void PonValorContaminanteCara(int k, int cara, float v) { valoresContaminanteCara[size_t(k)][size_t(cara)] = v; }
  void PonDeposicion(int k, int cara, float v) { deposicion[size_t(k)][size_t(cara)] = v; }
  void PonDeposicionDefecto();
  // Convection of the boundary faces: a and b the room's plan sides, then its height.
  void CalculaConveccion(float a, float b, float altura);
  // Lasts only in a common cell: CalculaCaudalFuente overwrites it for the other three types.
  void PonCaudalFuente(float s) { caudalFuente = s; }

  int DameNumero() const { return numero; }
  int DameTipo() const { return tipo; }
  float DameTemperatura() const { return temperatura; }
  float DameDensidad() const { return densidad; }
  float DamePresion() const { return presion; }
  float DameVolumen() const { return volumen; }
  int DameNumeroContaminantes() const { return numeroContaminantes; }
  float DameConcentracion(int k) const { return concentraciones[size_t(k)]; }
  const std::vector<float>& DameConcentraciones() const { return concentraciones; }
  float DameConcentracionAnterior(int k) const { return concentracionesAnteriores[size_t(k)]; }
  float DameFuenteContaminante(int k) const { return fuentes[size_t(k)]; }
  // Net of jet and outlet openings once the Descuenta methods have run, gross before that.
  const std::array<float, 6>& DameAreas() const { return areas; }
  const std::array<float, 6>& DamePerimetros() const { return perimetros; }
  const Nodo& DameCentro() const { return centro; }
  const std::array<float, 6>& DameDistancias() const { return distancias; }
  const std::array<float, 6>& DameExchangeX() const { return intercambioX; }
  const std::array<float, 6>& DameExchangeY() const { return intercambioY; }
  const std::array<float, 6>& DameExchangeZ() const { return intercambioZ; }
  const std::array<float, 6>& DameTemperaturasCara() const { return temperaturasCara; }
  const std::array<float, 6>& DameDensidadesVecinas() const { return densidadesVecinas; }
  const std::array<float, 6>& DamePresionesVecinas() const { return presionesVecinas; }
  const std::array<float, 6>& DameCaudales() const { return caudales; }
  // Meaningful for boundary faces; inner ones stay at zero unless the face was a boundary when
  // CalculaConveccion last ran.
  const std::array<float, 6>& DameCoeficientesConveccion() const { return conveccion; }
  const std::array<float, 6>& DameFlujosContaminante(int k) const { return flujosContaminante[size_t(k)]; }
  const std::vector<std::array<float, 6>>& DameCoeficientesDeposicion() const { return deposicion; }
  const std::vector<std::array<float, 6>>& DameValoresContaminanteCara() const { return valoresContaminanteCara; }
  float DameAreaSalida() const { return areaSalida; }
  int DameCaraSalida() const { return caraSalida; }
  float DameCaudalFuente() const { return caudalFuente; }
  // Exit flow, entry flow and entrained flow of a jet cell.
  void DameCaudalesChorro(float* salida, float* entrada, float* arrastrado) const;
  void DameValoresChorro(float* entrada, float* salida) const;
  float DameRadioEntradaChorro() const { return radioEntrada; }
  float DameRadioSalidaChorro() const { return radioSalida; }
  float DameValorSalidaChorro() const { return valorSalida; }
  float DameCaudalSalidaChorro() const { return caudalSalida; }
  float DameCaudalRecibido() const { return caudalRecibido; }
  float DameValorRecibido() const { return valorRecibido; }
  float DameRadioRecibido() const { return radioRecibido; }
  // Zero until CalculaChorro has run on a jet cell.
  float DameAreaLateralChorro() const { return areaLateral; }

  // Dumps, appended to the file at that path.
  void EscribeFicha(const std::string& fichero) const;
  void EscribeFila(const std::string& fichero) const;
  void EscribeNumero(const std::string& fichero) const;
  void EscribePresion(const std::string& fichero) const;
  void EscribeTemperatura(const std::string& fichero) const;
  std::string TextoFicha() const;
  std::string TextoFila() const;

 private:
  // x and z are listed by corner number, 0 to 3.
  void ponEsquinas(const float (&x)[4], const float (&z)[4]);
  // a0 to a3 give the corners in the order for the area, p0 to p3 the same corners in the order
  // for the perimeter.
  void cara(int f, const Nodo& a0, const Nodo& a1, const Nodo& a2, const Nodo& a3, const Nodo& p0,
            const Nodo& p1, const Nodo& p2, const Nodo& p3);

  Algebra algebra;
  Properties* propiedades = nullptr;  // not owned
  int numero = 0;
  int tipo = kComun;
  int numeroContaminantes = 0;

  // East and West corners, each node as x, y, z; equal corner numbers face each other across the
  // cell.
  std::array<Nodo, 4> e{}, w{};
  std::array<int, 6> vecinos{};
  std::array<float, 6> areas{}, perimetros{}, intercambioX{}, intercambioY{}, intercambioZ{}, distancias{};
  Nodo centro{};
  float volumen = 0.0f;

  float radioEntrada = 0.0f, radioSalida = 0.0f, caudalEntrada = 0.0f, caudalSalida = 0.0f;
  float caudalArrastrado = 0.0f, valorEntrada = 0.0f, valorSalida = 0.0f;
  // Derived by CalculaChorro from the radii and the corners, so they go stale when either changes.
  float seccionEntrada = 0.0f, seccionSalida = 0.0f, areaLateral = 0.0f;
  float radioRecibido = 0.0f, seccionRecibida = 0.0f, valorRecibido = 0.0f, caudalRecibido = 0.0f;
  int caraSalida = -1;
  float areaSalida = 0.0f;
  float caudalFuente = 0.0f;

  float temperatura = 0.0f, densidad = 0.0f, presion = 0.0f;
  // One entry per contaminant, sized by ReservaContaminantes and empty before it.
  std::vector<float> concentraciones, concentracionesAnteriores, fuentes;
  std::array<float, 6> temperaturasCara{}, densidadesVecinas{}, presionesVecinas{}, caudales{}, conveccion{};
  // One row of six face values per contaminant, sized together with the vectors above.
  std::vector<std::array<float, 6>> flujosContaminante, valoresContaminanteCara, deposicion;
};

}  // namespace motor
