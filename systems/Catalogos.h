#pragma once
// The systems window's catalogues of systems, equipment and correction factors: one
// process-wide list per kind, created on first use and owning its objects. Kind 0 the
// standard library, 2 the automatic list of one calculation, 3 the project, 4 the
// reference building; there is no kind 1. The terminal units' catalogues are in
// bdUnidadesTerminales.h.
#include <string>

#include "systems/InstanciasCatalogo.h"

class InformeSistemas;

class bdSistemaBase : public catalogos::CatalogoDeTipo<bdSistemaBase, 0, 2, 3, 4> {
 public:
  using CatalogoDeTipo::CatalogoDeTipo;
  // "ListaSisEstandar", "ListaSisUsuario", "ListaSisPrograma", "ListaSisReferencia".
  static const char* NombreLista(int tipo);

  // A null element is ignored.
  void QuitaHijo(ObjetoBase* hijo) override;
  // Every system's simulator element, in catalogue order.
  void EscribeXMLSistema(pugi::xml_node& nodo) override;
  using ObjetoBase::ImprimePropiedadesPDF;
  // The heading "Sistemas" when the catalogue holds a system, then every system.
  void ImprimePropiedadesPDF(InformeSistemas& informe);
  // The table "Contribución solar" with a row of each hot-water and mixed system; nothing
  // without one (HayAguaCaliente).
  void EscribeContribucionSolarPDF(InformeSistemas& informe);
  bool HayAguaCaliente() const;
};

class bdEquipos : public catalogos::CatalogoDeTipo<bdEquipos, 0, 2, 3, 4> {
 public:
  using CatalogoDeTipo::CatalogoDeTipo;

  using ObjetoBase::ImprimeEquipoPDF;
  using ObjetoBase::ImprimePropiedadesPDF;
  // The "Equipos" section: the heading when the catalogue holds any equipment, then the
  // rows of every equipment in use, in child order.
  void ImprimePropiedadesPDF(InformeSistemas& informe);
  // The constant-efficiency chapter, only when such an equipment is in use (HayRendimientoConstante).
  void ImprimeEquipoPDF(InformeSistemas& informe);
  bool HayRendimientoConstante() const;
};

class bdTablas : public catalogos::CatalogoDeTipo<bdTablas, 0, 2, 3, 4> {
 public:
  using CatalogoDeTipo::CatalogoDeTipo;
  // Every factor's simulator element, in catalogue order.
  void EscribeXMLEquipo(pugi::xml_node& nodo) override;
  using ObjetoBase::ImprimePropiedadesPDF;
  // The heading "Factores de corrección" when some factor was edited by the user, then
  // every factor in use.
  void ImprimePropiedadesPDF(InformeSistemas& informe);
};
