#pragma once
// What the project tree window needs of the 3D view: the scene (colours restored,
// elements marked, the element of a 3D identifier), the element commands its context
// menu binds, and the tree button that opens and closes it; and the tree window as the
// 3D view holds it.
#include <QtCore/qnamespace.h>
#include <string>
#include <vector>

struct poligono;
class QTreeWidget;
class QWidget;

class Vista3DArbol {
 public:
  virtual ~Vista3DArbol() = default;

  // ---- The scene.
  virtual void RestauraColores() = 0;
  // Colours the element red and renders.
  virtual void MarcaEspacio(int identificador) = 0;
  // Colours each element of the list (3D identifiers as decimal text) red and renders.
  virtual void MarcaElementoArbol(const std::vector<std::string>& identificadores) = 0;
  virtual void RenderizaVista3D() = 0;
  // The scene's entry of an element; null when the scene has none.
  virtual poligono* BuscaElemento(int identificador) = 0;
  // False while the scene has not been built: a missing element is then no sign of a
  // damaged model.
  virtual bool EscenaConstruida() const { return true; }

  // ---- The tree button: released when the window is closed by its own close box.
  virtual void SueltaBotonArbol() = 0;

  // ---- Element commands; each takes the scene entry of the element clicked.
  virtual void MarcarElemento(poligono* elemento) = 0;
  virtual void EditarElemento(poligono* elemento) = 0;
  virtual void EliminarElemento(poligono* elemento) = 0;
  virtual void EliminarMuros(poligono* elemento) = 0;
  virtual void NoVisible1Click(poligono* elemento) = 0;
  virtual void MostrarFloor1Click(poligono* elemento) = 0;
  virtual void OcultarFloor1Click(poligono* elemento) = 0;
  virtual void MostrarSpace1Click(poligono* elemento) = 0;
  virtual void OcultarSpaceClick(poligono* elemento) = 0;
  virtual void MostrarNormal(poligono* elemento) = 0;
  virtual void EspacioMultiplicado(poligono* elemento) = 0;
  virtual void Acondicionado(poligono* elemento) = 0;
  virtual void NoAcondicionado(poligono* elemento) = 0;
  virtual void NoHabitable(poligono* elemento) = 0;
  // Gives the space the operating condition its menu item shows: the item's caption, whose
  // first "&" is the menu's access-key marker.
  virtual void ListarCondiciones(poligono* elemento, const std::string& condicion) = 0;
  virtual void CambiarAMuroExt(poligono* elemento) = 0;
  virtual void CambiarAMuroInt(poligono* elemento) = 0;
  virtual void CambiarAMuroCub(poligono* elemento) = 0;
  virtual void CambiarAMuroTer(poligono* elemento) = 0;
  virtual void CambiarAMuroMed(poligono* elemento) = 0;
  virtual void Triangular(poligono* elemento) = 0;
  // The same changes for every selected wall node of the tree.
  virtual void CambiarAMuroExtLista(QTreeWidget* arbol) = 0;
  virtual void CambiarAMuroCubLista(QTreeWidget* arbol) = 0;
  virtual void CambiarAMuroTerLista(QTreeWidget* arbol) = 0;
  virtual void CambiarAMuroMedLista(QTreeWidget* arbol) = 0;
};

// The project tree window as the 3D view holds it: a window of its own.
class VentanaArbol {
 public:
  // The data role under which each node of the tree keeps its model object.
  static constexpr int kRolObjeto = Qt::UserRole + 2;
  virtual ~VentanaArbol() = default;
  virtual QWidget* Ventana() = 0;
  // The tree rebuilt from the model (after the 3D view changed it).
  virtual void RellenaArbol() {}
};
