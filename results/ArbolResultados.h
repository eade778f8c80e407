#pragma once
// The results tree of the main window's results pane, as data: node texts, images and
// the data each node carries. The pane's tree widget (tvResultados) mirrors it; the
// results reader builds it and turns a selected node back into its result object by
// name, level by level.
#include <memory>
#include <string>
#include <vector>

class ObjetoBase;
class VentanaResultados;

struct NodoResultados {
  std::string texto;
  int imagen = -1;  // the same index as image and selected image
  // Data of a result node: the window that shows its result (its view reference).
  VentanaResultados* ventana = nullptr;
  // Data of a group node under "Agrupaciones": the group itself (not owned).
  ObjetoBase* agrupacion = nullptr;
  bool expandido = false;
  NodoResultados* padre = nullptr;
  std::vector<std::unique_ptr<NodoResultados>> hijos;

  NodoResultados* AnadeHijo(std::string texto, int imagen);
  // 0 for a root node.
  int Nivel() const;
  bool TieneDatos() const { return ventana || agrupacion; }
};

class ArbolResultados {
 public:
  NodoResultados* AnadeRaiz(std::string texto, int imagen);
  const std::vector<std::unique_ptr<NodoResultados>>& Raices() const { return raices_; }
  NodoResultados* PrimeraRaiz() const { return raices_.empty() ? nullptr : raices_.front().get(); }
  NodoResultados* BuscaRaiz(const std::string& texto) const;
  void Limpia() { raices_.clear(); }

 private:
  std::vector<std::unique_ptr<NodoResultados>> raices_;
};
