#pragma once
// The systems window's catalogues of systems, equipment and correction factors: one
// process-wide container per kind, created on first use and owning its objects. Kind 0
// the standard library, 2 the automatic list, 3 the project, 4 the reference building.
#include <string>

#include "core/Contenedor.h"

class InformeSistemas;

namespace catalogos {
constexpr int kEstandar = 0;
constexpr int kAutomatico = 2;
constexpr int kPrograma = 3;
constexpr int kReferencia = 4;
// "ListaTablEstandar", "ListaAcrUsuario", "ListaPrograma", "ListaReferencia"; nullptr
// for any other kind.
const char* NombreLista(int tipo);
// The kind factory learns the classes of the systems, terminal units, demands,
// profiles and carriers and of the equipment and factors; every catalogue asks for it
// when it is requested, and repeating it is harmless.
void RegistraClases();
}  // namespace catalogos

class bdSistemaBase : public Contenedor {
 public:
  using Contenedor::Contenedor;
  // nullptr for a kind that is no catalogue kind.
  static bdSistemaBase* DameInstancia(int tipo);
  // Frees every kind's catalogue (at exit, and between tests).
  static void LiberaInstancias();
};

class bdEquipos : public Contenedor {
 public:
  using Contenedor::Contenedor;
  // Creating a catalogue registers the equipment classes with the kind factory.
  static bdEquipos* DameInstancia(int tipo);
  static void LiberaInstancias();

  using Contenedor::ImprimeEquipoPDF;
  using Contenedor::ImprimePropiedadesPDF;
  // The "Equipos" section: the heading when the catalogue holds any equipment, then the
  // rows of every equipment in use, in child order.
  void ImprimePropiedadesPDF(InformeSistemas& informe);
  // The constant-efficiency chapter, only when such an equipment is in use.
  void ImprimeEquipoPDF(InformeSistemas& informe);
};

class bdTablas : public Contenedor {
 public:
  using Contenedor::Contenedor;
  static bdTablas* DameInstancia(int tipo);
  static void LiberaInstancias();
};
