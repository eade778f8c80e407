#pragma once
// The kept demand-limitation results of the object and reference buildings read into the
// held results (and, when there is one, their view), over the results factory, the
// project's names and edition and whether the kept results are the project's: no window.
// The caller empties what shows the old results before a load and sets the result
// commands from what it gave.
#include <memory>
#include <string>
#include <vector>

class AccesoVistaResultadosTarvo;
class Directorios;
class FabricaResultados;
class ResultadosTarvo;

class CargaResultados {
 public:
  struct Proyecto {
    FabricaResultados* fabrica = nullptr;
    Directorios* directorios = nullptr;
    // The project's name and the names its object and reference results are kept under.
    std::string nombre, objeto, referencia;
    unsigned char edicion = 0;
    bool regional = false;
    // The record says the kept results are the project's as it is (RegistroProyecto::Propios).
    bool propios = false;
    // The project's run log, which the view reads for its spaces' tables; a missing one
    // is said (unless callaRegistro) once until one is there again.
    std::string registroMotor;
    bool callaRegistro = false;
  };
  // What the program holds of the results: made anew by each full load, read into by the
  // reference's.
  struct Tenidos {
    std::unique_ptr<ResultadosTarvo>& resultados;
    std::unique_ptr<AccesoVistaResultadosTarvo>& vista;
    // The run log whose absence was said last.
    std::string& registroAvisado;
  };
  // NoValidos: missing, not the project's, unreadable or failing their codes; Leidos: read,
  // in an edition that keeps no codes (nothing to enable); Verificados: read and verified.
  enum class Carga { NoValidos, Leidos, Verificados };

  CargaResultados(Proyecto proyecto, Tenidos tenidos) : p_(std::move(proyecto)), t_(tenidos) {}

  // Both buildings, into results made anew.
  Carga Ambos();
  // The object building alone, into results made anew (a tertiary building's rating).
  Carga Objeto();
  // The reference building into the results held.
  Carga Referencia();

  // The editions whose results carry codes, which every load verifies.
  static bool Verificadas(unsigned char edicion) { return edicion == 0 || edicion == 4 || edicion == 8 || edicion == 9; }

 private:
  void Crea();
  bool Existe(const std::string& nombre) const;
  bool LeeRegistro(std::vector<std::string>& lista1, std::vector<std::string>& lista2);

  Proyecto p_;
  Tenidos t_;
};
