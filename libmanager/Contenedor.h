#pragma once
// The library manager's container rules: its naming counters ("_n" names and the
// per-kind numbered names), its child factory by kind code and the list fillers of
// the tree, the editors and the dialogs. The element lists of a library are the
// library's own catalogues, so every rule also works on any container given to it;
// the manager's own model derives from kalp::Contenedor.
#include <cstdint>
#include <string>

#include "core/Contenedor.h"

namespace kalp {

class Contenedor : public ::Contenedor {
 public:
  explicit Contenedor(std::string nombre);
  ~Contenedor() override;  // the base resets every naming counter

  std::string CreaHijo(std::string nombreHijo, int tipoHijo) override;
  std::string CreaHijoConNombre(std::string nombreHijo, int tipoHijo, bool numerar) override;
  // A floor (kind 1) or space (kind 2) result named nombreHijo, of the regional classes
  // when the language code is 2.
  std::string CreaResultado(std::string nombreHijo, const std::string& texto, int tipoHijo) override;

  // ---- The rules, on any container.
  // A name no object of the container's subtree (the container included) bears, then
  // free in the scope of the kind: kind 1 this container, kind 2 its parent, kinds 3
  // to 6 its grandparent. Builds the object of the kind; returns the name used.
  static std::string CreaHijo(::Contenedor& c, const std::string& nombreHijo, int tipoHijo);
  // The name (numbered when asked or when taken) and the object of the kind.
  static std::string CreaHijoConNombre(::Contenedor& c, const std::string& nombreHijo, int tipoHijo,
                                       bool numerar);

  static std::string NombreUnico(const std::string& base);  // base + "_" + shared counter
  // base + the kind's counter; empty for a kind without a counter.
  static std::string NombrePorDefecto(const std::string& base, int tipoHijo);
  // True when ambito is null or nothing below it bears the name (ambito not compared).
  static bool NombreLibre(const std::string& nombreBuscado, const ::Contenedor* ambito);
  // 1 when the container bears the name, else the direct children that bear it.
  static int CuentaNombre(::Contenedor& c, const std::string& nombreBuscado);
  // Tests only: every counter of the manager back to 0.
  static void ReiniciaContadores();

  // ---- List fillers (texts looked up regardless of letter case where they add once).
  static void LlenaListaHijos(::Contenedor& c, ListaCadenas& lista);
  static void LlenaListaPorGrupo(::Contenedor& c, const std::string& grupoBuscado, ListaCadenas& lista);
  static int LlenaListaGrupos(::Contenedor& c, ListaCadenas& lista);
  static int AnadeNombresCompletos(::Contenedor& c, ListaCadenas& lista);
  static void LlenaListaNombresGrupo(::Contenedor& c, const std::string& grupoBuscado, ListaCadenas& lista);
  // Mode 0 every child's "Grupo"; mode 1 the full names (completos) or the "Nombre
  // completo" texts but "Hueco sin vidrio", skipping "AT" and obsolete children.
  static void LlenaListaNombres(::Contenedor& c, ListaCadenas& lista, std::uint8_t modo, bool completos);

  // ---- Filters over one group's children by a text property ("Zona": the child's
  // value inside valor; "Vigencia": the child's list of that key; else equality).
  static void FiltraPorPropiedad(::Contenedor& c, const std::string& propiedad, const std::string& valor,
                                 const std::string& grupoBuscado, ListaCadenas& lista1, ListaCadenas& lista2);
  static void FiltraPorPropiedadYTipo(::Contenedor& c, const std::string& propiedad, const std::string& valor,
                                      const std::string& grupoBuscado, const std::string& tipo,
                                      ListaCadenas& lista1, ListaCadenas& lista2);
  static void FiltraPorPropiedadSimple(::Contenedor& c, const std::string& propiedad, const std::string& valor,
                                       const std::string& grupoBuscado, ListaCadenas& lista);

  // The kinds the manager's factory knows, and which creating operation builds them.
  static bool ConoceTipo(int tipoHijo);
  static bool TieneContador(int tipoHijo);
};

}  // namespace kalp
