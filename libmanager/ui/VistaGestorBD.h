#pragma once
// The database window's controller: builds the tree of one database, shows the selected
// element in its page, applies edits, deletes elements and groups, loads and saves the
// library file, asks to save on closing and protects a standard library.
#include <memory>
#include <string>

#include <QPointer>

#include "libmanager/Vista.h"

class Cambios;
class Error;
class ObjetoBase;
class QMdiArea;
class QMdiSubWindow;
class QTreeWidgetItem;

namespace kalp {

class GestorBD;
class TforGestorBD;

// "Existen acristalamientos sin el factor solar definido…", the glazing check's message.
const char* MensajeVidriosIncompletos();

class VistaGestorBD : public Vista {
 public:
  // Creates the window (inside the area when given), clears the change flags.
  explicit VistaGestorBD(GestorBD* baseDatos, QMdiArea* area = nullptr);
  ~VistaGestorBD() override;  // closes a window still open, without a question

  void CargaFichero(const std::string& ruta);
  // True when the file was written; a failed write keeps the changed flag.
  bool GuardaFichero(const std::string& ruta);
  // "Fichero": the path; any other key leaves valor unchanged.
  void DameDato(const std::string& clave, std::string& valor) const;
  // The database now belongs to that file: path, caption and root text.
  void PonFichero(const std::string& ruta);
  // Whether the path names a library file (".bdc", any case); an XML file opened, a new
  // database or an odd name is never written over by a plain save.
  bool TieneFicheroLibreria() const;
  // The save dialog in the library folder; the chosen file is written and becomes the
  // database's. False when cancelled or not written.
  bool GuardaComo();

  void Elimina() override;
  void Configura() override;
  void Mostrar() override;
  void Reservada4() override {}
  virtual void Aceptar(int tipo);

  void CreaElemento(int tipo);
  void SeleccionaNodo(QTreeWidgetItem* nodo);
  void NodoPlegado(QTreeWidgetItem* nodo);
  void NodoDesplegado(QTreeWidgetItem* nodo);
  void PreparaMenuContextual(QTreeWidgetItem* nodo);
  void CambiaPestana();
  // The first element node, from the first group of the group node's section on, whose
  // text is the name; null (and the selection cleared) when none.
  QTreeWidgetItem* BuscaNodoElemento(QTreeWidgetItem* grupo, const std::string& nombreElemento);
  void EligeImagen(int tipo);
  void PonImagen(const std::string& fichero);
  // Shows the element in its kind's page.
  void MuestraElemento(int tipo);

  bool PreguntaGuardar();
  bool PuedeCerrar() const { return puedeCerrar; }
  bool EsEstandar() const;
  bool VidriosCompletos() const;
  void PreparaModoIntercambio();

  // 62 without parent, 0 a family, the section's kind for levels 2 to 4.
  static int TipoNodo(QTreeWidgetItem* nodo);
  static int Nivel(QTreeWidgetItem* nodo);

  TforGestorBD* DameVentana() const;
  QMdiSubWindow* DameSubventana() const;
  GestorBD* DameBaseDatos() const { return baseDatos; }
  ObjetoBase* DameElementoActual() const { return elementoActual; }
  const std::string& DameNombreCorto() const { return nombreCorto; }
  bool EnModoIntercambio() const { return modoIntercambio; }
  // The window closed: the branches go, the controller stays.
  void OlvidaVentana();

 private:
  struct Ramas;
  void LlenaRamas(QTreeWidgetItem* opacos, QTreeWidgetItem* semitransparentes);
  QTreeWidgetItem* Seccion(int tipo) const;
  QTreeWidgetItem* PrimerElemento(QTreeWidgetItem* seccion) const;
  void Selecciona(QTreeWidgetItem* nodo);

  std::string ruta;
  std::string nombreCorto;
  GestorBD* baseDatos;
  ObjetoBase* elementoActual = nullptr;
  QPointer<TforGestorBD> ventana;
  QPointer<QMdiSubWindow> subventana;
  Error* mensajes;
  Cambios* cambios;
  std::unique_ptr<Ramas> ramas;
  bool puedeCerrar = true;
  bool modoIntercambio = false;
};

}  // namespace kalp
