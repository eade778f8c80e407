#pragma once
// The model check before the project is written for the outside certification program:
// names, closures, polygons, windows and interior walls must fit that program's limits.
// Errors stop the export; warnings only inform.
#include <string>
#include <vector>

class Contenedor;
class ObjetoBase;

class inspectorExportacion {
 public:
  inspectorExportacion();
  ~inspectorExportacion();
  inspectorExportacion(const inspectorExportacion&) = delete;
  inspectorExportacion& operator=(const inspectorExportacion&) = delete;

  // Runs every check to the end and appends its findings, in the order found.
  void Comprueba();
  const std::vector<std::string>& DameErrores() const { return *errores; }
  const std::vector<std::string>& DameAvisos() const { return *avisos; }

  // The outside program's limits.
  static constexpr std::size_t kMaximoCaracteres = 30;
  static constexpr int kMaximoMateriales = 9;
  static constexpr int kMaximoVertices = 30;

 private:
  void compruebaMateriales();
  void compruebaSombrasEdificio();
  void compruebaCerramientos();
  void compruebaNombres(Contenedor* lista);
  void compruebaPoligonos();
  void compruebaEdificio();
  void compruebaMuro(ObjetoBase* muro);
  void compruebaNombre(const std::string& nombre);

  std::vector<std::string>* errores;
  std::vector<std::string>* avisos;
};
