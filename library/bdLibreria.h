#pragma once
// Base of every named list of library elements: it owns its elements and gives the
// list-wide operations (writers, copy and merge, emptying, release, and forwarding of
// database rows, XML and report requests to the elements).
#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/Contenedor.h"

class DocumentoXML;

class bdLibreria : public Contenedor {
 public:
  // List kinds of the construction catalogues.
  enum : std::uint8_t { Estandar = 0, Usuario = 2, Programa = 3, SolucionTecnica = 6 };

  explicit bdLibreria(std::string nombre);
  bdLibreria(std::string nombre, std::uint8_t tipo);
  ~bdLibreria() override;

  std::uint8_t DameTipoLista() const { return tipoLista; }

  void EscribeBDL(std::ostream& salida) override;
  void EscribeBDLCerramiento(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  void EscribeXML(pugi::xml_node& nodo) override;
  // Adds the group node of that name under the document element and has every element,
  // in list order, write its node into it.
  void EscribeGrupoXML(DocumentoXML& documento, const std::string& grupo);
  void DameDescripcionElemento(int indice, DocumentoPDF& documento) override;
  void DameInformeDetallado(int indice, DocumentoPDF& documento) override;
  void DameInformeResumido(int indice, DocumentoPDF& documento) override;
  // Detaches the element and deletes it; an object that is not an element of this list
  // is left alone.
  void QuitaHijo(ObjetoBase* hijo) override;
  // Adds a copy of every element of the source list.
  void Copia(ObjetoBase* origen) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void LimpiaUtilizados() override;

  // Adds copies of the other list's elements whose names this list lacks.
  virtual void Fusiona(bdLibreria* otra);
  // Removes every element through the list's own QuitaHijo.
  virtual void Vacia();
  // Releases a registered catalogue; nothing here.
  virtual void Libera();

  // True while the object is a list that has not been destroyed: companions held by
  // pointer are checked with it before use.
  static bool EstaViva(const ObjetoBase* lista);

 protected:
  // The element of this list with that name (children only, not this list).
  ObjetoBase* Elemento(const std::string& nombreElemento) const;

  // The loader shared by the catalogues: every object of the keyword in file order.
  // A block that cannot be read is reported and the load goes on with the next object.
  void CargaObjetos(LeerBDL& lector, const std::string& palabra, int tipoElemento);
  virtual bool OmiteObjeto(const std::string& nombreObjeto);
  virtual void PreparaElemento(ObjetoBase* elemento);
  virtual void CompletaElemento(ObjetoBase* elemento, const std::string& nombreObjeto);

  // Section heading: a line of plus signs, the title line and the plus signs again.
  static void EscribeCabecera(std::ostream& salida, bool conDolar, int mas, const std::string& titulo,
                              bool blancoTrasTitulo);

  std::uint8_t tipoLista = 0;
};
