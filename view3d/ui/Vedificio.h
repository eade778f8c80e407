#pragma once
// The building scene of the 3D editor: one node per drawn model element (floor and
// space outlines, walls, windows and their shades), each with its actor in the editor
// panel's renderer, the plan extent of what was drawn and the axis indicator. The model
// reaches it through EscenaEdificio once the editor installs it.
#include <memory>
#include <string>
#include <vector>

#include <vtkSmartPointer.h>

#include "model/EscenaEdificio.h"
#include "model/poligono.h"

class BCBvtkRenderWindow;
class ObjetoBase;
class vtkActor;
class vtkAxesActor;

// An editor node: the scene node with its actor in the panel.
struct NodoVedificio : poligono {
  vtkSmartPointer<vtkActor> actor;
};

class Vedificio : public EscenaEdificio {
 public:
  explicit Vedificio(BCBvtkRenderWindow* panel);
  ~Vedificio() override;

  void AnadeElemento(const Coordenadas& contorno, int codigo3D, int tipo, const std::string& planta,
                     const std::string& espacio, const std::string& elemento, const std::string& texto,
                     ObjetoBase* propietario) override;
  void ActualizaElemento(const Coordenadas& contorno, int codigo3D, int tipo, const std::string& planta,
                         const std::string& espacio, const std::string& elemento, const std::string& texto) override;
  void AnadeVentana(const Coordenadas& esquinas, int codigo3D, int tipo, const std::string& planta,
                    const std::string& espacio, const std::string& etiqueta, const std::string& muro) override;
  void EliminaElemento(int codigo3D) override;
  void MarcaElemento(int codigo3D) override;
  void MarcaEspacio(int codigoEspacio, int marca) override;

  // Rebuilds the axis indicator from the plan extent.
  void ActualizaEjes();
  // Every node back to the colour of its kind.
  void RestauraColores();
  // Shows or hides every node of the kind; false when none is visible afterwards.
  bool ConmutaVisibilidad(int tipo);
  void MuestraTipo(int tipo, bool visible);
  bool TipoVisible(int tipo) const;

  NodoVedificio* BuscaNodo(int codigo3D);
  // The node of that code; with code 0, the first node whose element, floor and space
  // names all match, none without an element name.
  NodoVedificio* BuscaElemento(const char* nombreElemento, const std::string& planta, const std::string& espacio,
                               int codigo3D);
  const std::vector<std::unique_ptr<NodoVedificio>>& DameNodos() const { return nodos_; }
  vtkAxesActor* DameEjes() const;
  // Plan extent of the drawn elements (x minimum, x maximum, y minimum, y maximum).
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;

 private:
  void Ensancha(const Coordenadas& contorno);
  std::unique_ptr<NodoVedificio> CreaNodo(const Coordenadas& contorno, int codigo3D, int tipo);

  BCBvtkRenderWindow* panel_;
  std::vector<std::unique_ptr<NodoVedificio>> nodos_;
  vtkSmartPointer<vtkAxesActor> ejes_;
  std::vector<int> ocultos_;  // kinds hidden by the visibility commands
  bool hayExtension_ = false;
};
