#pragma once
// The demand results of one calculation of the demand and peak-load edition: reads the
// engine's demand results file into the result objects (building, floors, spaces) and
// the results tree, later attaches the peak-load files of the peak-load runs to the
// space results, runs their peak search and adds the window results, and shows the
// result of a node the user selects. The main window owns one per calculation;
// deleting it deletes every result object and closes the peak-load files.
#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ArbolResultados;
class Directorios;
class Error;
class ObjetoBase;
class ResEdificio;
class Version;
struct NodoResultados;

class Resultados {
 public:
  explicit Resultados(ArbolResultados* arbol);
  ~Resultados();
  Resultados(const Resultados&) = delete;
  Resultados& operator=(const Resultados&) = delete;

  // Reads nombre + ".res" from the results directory and builds the tree. False (after
  // message 7) when the file cannot be opened; no building results then remain.
  bool LeeResultados(const std::string& nombre, const std::string& segundo = std::string());
  // After the peak-load runs (numCalculosPunta set): the peak-load files, the peak
  // search of every space, the building group's members and area, the window results.
  void LeeCargas();
  void BorraEdificio() {}
  void MuestraSeleccion(NodoResultados* nodo);
  // The result object of a node of levels 0 to 3, found by name; nullptr otherwise.
  ObjetoBase* DameResultadoNodo(NodoResultados* nodo);
  // Splits at commas (blanks and tabs after a comma skipped, stops at a line feed);
  // gives the number of commas.
  static int SeparaCampos(const std::string& linea, int& n, std::vector<std::string>& campos);

  // Told of every results object as it is destroyed, before its result objects go: a
  // window that keeps results outside the tree (the comparison windows stay open across
  // a calculation) lets them go. The number given back removes the notice.
  using AvisoFin = std::function<void(const Resultados*)>;
  static int PonAvisoFin(AvisoFin aviso);
  static void QuitaAvisoFin(int numero);

  std::unique_ptr<ResEdificio> resEdificio;
  int numCalculosPunta = 1;
  Directorios* directorios;
  Version* versionPrograma;
  // Run 1 TV, run 1 TC, run 2 TV, run 2 TC, run 3 TV, run 3 TC; null while not open.
  std::array<std::unique_ptr<std::ifstream>, 6> ficherosCargas;
  ArbolResultados* arbolResultados;
  Error* mensajes;
  int numPlantas = 0;

 private:
  void AnadeVentanas(ObjetoBase* espacioModelo, class ResEspacio* espacio, NodoResultados* nodoEspacio,
                     int& numeroVentana, bool& seguir);
};
