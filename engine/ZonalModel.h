#pragma once
// The zonal (cell) air model of one space, built on the space's domain. Each step it
// meshes the room box (around the supply jet while the fan runs), solves the cells'
// pressures and temperatures in an outer iteration with under-relaxation, then one
// implicit balance per pollutant, and writes its trace files.
#include <memory>
#include <vector>

namespace motor {

class Algebra;
class Clock;
class Domain;
class Energy;
class Mass;
class Mesh;
class Properties;
class Results;

// Convergence test and relaxation of the model's iterations.
class Room101 {
 public:
  Room101();
  ~Room101();
  // ratio = |new - old| / |old|; flag = 1 when ratio < tolerance.
  void Converge(int n, const float* anterior, const float* nuevo, float tolerancia, float* ratio, int* convergido) const;
  // out = (1 - factor) old + factor new.
  void Relaja(float* salida, int n, float factor, const float* anterior, const float* nuevo) const;

 private:
  std::unique_ptr<Algebra> algebra;
};

class ZonalModel {
 public:
  explicit ZonalModel(Domain* dominio);
  virtual ~ZonalModel();

  ZonalModel(const ZonalModel&) = delete;
  ZonalModel& operator=(const ZonalModel&) = delete;

  // Stores the step, prints its clock line, builds the mesh and prepares the equations.
  // A fan value of 1 or more lays the jet mesh; anything else the plain mesh.
  void Prepara(int paso, float pasoTiempo, float horas, int modo);
  virtual int DameNumeroCeldas() const { return numeroCeldas; }
  // concentraciones[k]: the previous concentration of pollutant k in every cell.
  void Resuelve(float** concentraciones);
  virtual float DameTemperaturaMedia() const { return temperaturaMedia; }
  const std::vector<float>& DameConcentraciones() const { return concentracionesMedias; }
  // Frees the step's systems and cells (the domain no longer sees them).
  void Libera();

  // The same step as the zone air node drives it.
  virtual void Avanza(int paso, float pasoTiempo, float horas, int modo) { Prepara(paso, pasoTiempo, horas, modo); }
  virtual void ResuelveConcentraciones(float** concentraciones) { Resuelve(concentraciones); }
  // One per pollutant, owned by the model.
  virtual const float* DameConcentracionesMedias() const { return concentracionesMedias.data(); }
  virtual void CierraPaso() { Libera(); }

  // Relaxation factor of outer iteration k (1 from the first).
  static float FactorRelajacion(int k);

  Domain* dominio;  // not owned
  int paso = 0;
  float horas = 0.0f;
  float pasoTiempo = 0.0f;
  int horasReloj = 0, minutosReloj = 0;
  int modo = 0;
  int iteracion = 0;
  int maxIteraciones = 30;
  int convergido = 0;
  float ratioExterior = 0.0f;
  int maxInterior = 10;
  int convergidoInterior = 0;
  float ratioInterior = 0.0f;
  int iteracionesInteriores = 0;  // inner iterations of the last pressure loop
  int numeroCeldas = 0;
  std::vector<float> presionesAnteriores, presionesNuevas, temperaturasAnteriores, temperaturasNuevas;
  std::vector<float> resultadoPolutante;
  float** concentracionesCeldas = nullptr;
  float temperaturaMedia = 0.0f;
  std::vector<float> concentracionesMedias;

  Mesh& DameMalla() { return *malla; }
  Energy& DameEnergia() { return *energia; }
  Mass& DameMasa() { return *masa; }

 private:
  void CreaMalla();
  void PreparaEcuaciones();
  void SolucionInicial();
  void Itera();
  void IteraPresiones();
  void ResuelvePolutantes();
  void EscribeResultados();
  void refrescaTemperaturas();
  void resuelvePolutante(int k, bool conChorro);

  std::unique_ptr<Clock> reloj;
  std::unique_ptr<Algebra> algebra;
  std::unique_ptr<Properties> propiedades;
  std::unique_ptr<Mesh> malla;
  std::unique_ptr<Energy> energia;
  std::unique_ptr<Mass> masa;
  std::unique_ptr<Room101> room;
  std::unique_ptr<Results> resultados;
};

}  // namespace motor
