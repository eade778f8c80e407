#pragma once
// A model object that owns an ordered list of children: the building, floors, spaces,
// walls, library lists, systems, result nodes. It deletes its children with itself,
// finds objects by name in its whole subtree, fills the editors' lists from its
// children and creates children by kind code (see FabricaHijos).
//
// Each container keeps an index of its whole subtree by nombre and by nombreCompleto,
// kept by AnadeHijo, QuitaHijo and every change of a name (NombreIndexado), so a
// lookup by name costs the same in a project of 12 spaces and of 5000.
#include <memory>
#include <string>
#include <vector>

#include "core/ObjetoBase.h"

class Contenedor : public ObjetoBase {
 public:
  explicit Contenedor(std::string nombre);
  // Deletes every child, then sets the default-name counters back to 0 (the
  // polylines' excepted): the next default names start again from 1.
  ~Contenedor() override;

  // ---- Children.
  // Takes ownership; the child's padre becomes this container.
  void AnadeHijo(ObjetoBase* hijo) override;
  // Unlinks the child without deleting it (ownership goes back to the caller); an
  // object that is not a child leaves the list and the object as they are.
  void QuitaHijo(ObjetoBase* hijo) override;
  int NumeroHijos() override;
  ObjetoBase* DameHijo(int i) override;  // 0 <= i < NumeroHijos(), else the program stops

  // Depth-first: the container itself, then each child's subtree in order.
  ObjetoBase* BuscaPorNombre(const std::string& nombreBuscado) override;
  ObjetoBase* BuscaPorNombre2(const std::string& nombreBuscado) override;
  // The first direct child of that nombre, not an object further down; null when none.
  ObjetoBase* HijoLlamado(const std::string& nombreHijo);
  void LiberaLista(ListaCadenas& lista) override;
  bool NombreValido(const std::string& nombrePropuesto) override;  // any name

  // ---- Operations containers add.
  // The polygon list rebuilds its polygons from another container's children
  // (known to it as DamePropiedadIndice with the other container).
  virtual void CopiaListaDesde(ObjetoBase* origen);
  // The polygon list's current polygon (known to it as PonPropiedadIndice ()).
  virtual ObjetoBase* DameObjetoVinculado();
  virtual void LlenaListaHijos(ListaCadenas& lista);
  virtual void LlenaListaPorGrupo(ListaCadenas& lista, const std::string& grupoBuscado);
  virtual void LlenaListaSi(const std::string& grupoBuscado, ListaCadenas& lista);
  // "Zona" matches a value contained in the child's; any other property an equal one.
  virtual void LlenaListaPorPropiedad(const std::string& propiedad, const std::string& valor,
                                      ListaCadenas& lista);
  virtual void LlenaListaPorPropiedad2(const std::string& propiedad, const std::string& valor,
                                       const std::string& grupoBuscado, ListaCadenas& lista);
  virtual void AnadeNombresNoRepetidos(ListaCadenas& lista);
  virtual void LlenaListaValores(const std::string& propiedad, const std::string& grupoBuscado,
                                 ListaCadenas& lista);
  virtual void AnadeHijosNoRepetidos(ListaCadenas& lista);
  virtual std::string CreaPoligono();
  virtual std::string DameNombreHijoNuevo(const std::string& texto);
  virtual std::string CreaHijo(std::string nombreHijo, int tipoHijo);
  virtual std::string CreaHijoVentana(std::string nombreHijo, unsigned char subtipo, int tipoHijo);
  virtual std::string CreaHijoConNombre(std::string nombreHijo, int tipoHijo, bool nombrePorDefecto);
  // A result node named exactly nombreHijo; the selector picks its class.
  virtual std::string CreaResultado(std::string nombreHijo, const std::string& texto, int selector);

  // Hooks of the result nodes.
  virtual bool DameDemandaZona(const std::string& zona, float& calefaccion,
                               float& refrigeracion);  // ResultadosHook128
  virtual void ResultadosObjeto();
  virtual void ResultadosP();
  virtual void ResultadosM();
  virtual void LeeBloqueObjeto(std::istream& entrada);       // ResultadosHook141
  virtual void LeeBloqueReferenciaP(std::istream& entrada);  // ResultadosHook142
  virtual void LeeBloqueReferenciaM(std::istream& entrada);  // ResultadosHook143
  virtual void LeeBloqueReferencia(std::istream& entrada);   // ResultadosHook144
  virtual void LlenaTablaMensual7(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3,
                                  ListaCadenas& l4, ListaCadenas& l5, ListaCadenas& l6,
                                  ListaCadenas& l7);  // ResultadosHook145
  virtual void LlenaTablaMensual(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3,
                                 ListaCadenas& l4, ListaCadenas& l5);  // ResultadosHook146
  virtual void LlenaTablaPlantas(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3,
                                 ListaCadenas& l4, ListaCadenas& l5, ListaCadenas& l6,
                                 ListaCadenas& l7);  // ResultadosHook147
  virtual void ResultadosTotal(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3,
                               ListaCadenas& l4, ListaCadenas& l5, ListaCadenas& l6,
                               ListaCadenas& l7);
  virtual bool FormateaResumen(ListaCadenas& lista);  // ResultadosHook149

  // ---- Factory helpers.
  // Mode 0: every child's "Grupo"; mode 1: every child's nombre (todos) or its
  // "Nombre completo" except "Hueco sin vidrio"; any other mode nothing.
  void LlenaListaNombres(ListaCadenas& lista, unsigned char modo, bool todos);
  // The base followed by the kind's next counter value in its format; the base itself
  // for a kind without a counter.
  std::string NombrePorDefecto(const std::string& base, int tipoHijo);
  // The base followed by the shared counter's next value, "000".
  std::string NombreUnico(const std::string& base);

 private:
  friend class NombreIndexado;
  struct Indice;

  std::vector<ObjetoBase*> hijos_;  // owned, in the order they were added
  std::unique_ptr<Indice> indice_;  // made with the first child

 protected:
  // Takes out and deletes, one name at a time, each child LlenaListaHijos names
  // (the first child of the name each time), through the list's own QuitaHijo.
  void EliminaHijosListados();

  // Read-only: every change of the list goes through AnadeHijo and QuitaHijo, which
  // keep the index.
  const std::vector<ObjetoBase*>& hijos = hijos_;

 private:
  // The subtree's objects named so, first in depth-first order; for the empty name,
  // which is not indexed, the walk itself.
  ObjetoBase* Busca(int campo, const std::string& nombreBuscado);
  // The object and its subtree into (dentro) or out of the index of 'en'.
  static void Indexa(Contenedor& en, ObjetoBase& objeto, bool dentro);
  bool Ocupado(const std::string& candidato) { return BuscaPorNombre(candidato) != nullptr; }
  // For a kind without a counter a taken name still needs a way out.
  std::string SiguienteCandidato(const std::string& base, int tipoHijo);
  void Adopta(std::unique_ptr<ObjetoBase> hijo);
};
