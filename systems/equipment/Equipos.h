#pragma once
// Base of every item of heating, cooling and hot-water equipment: its own copy of the
// name, the names of its correction factors (one per role of its class, in role order)
// and the number of identical units. Everything between equipment, systems and factors
// goes by name, compared exactly.
//
// The helpers below are the frame the equipment classes share: role keys, the XML
// element and its children, the database rows, the report rows and the copy into the
// project.
#include <cstdint>
#include <initializer_list>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <vector>

#include "core/Contenedor.h"

class InformeSistemas;

class Equipos : public Contenedor {
 public:
  static constexpr std::uint8_t kTipo = 70;

  explicit Equipos(std::string nombre);
  ~Equipos() override;

  using Contenedor::DamePropiedad;
  using Contenedor::ImprimeEquipoPDF;
  using Contenedor::ImprimePropiedadesPDF;
  using Contenedor::LeeTablaEquipo;
  using Contenedor::PonPropiedad;

  // The keys of the class's factor roles, in role order.
  std::span<const char* const> ClavesRoles() { return Roles(); }
  int DameNumeroTablas() const { return static_cast<int>(ListaTablas.size()); }
  std::string DameTabla(int i) const;              // empty outside the list
  void PonTabla(int i, const std::string& nombre);  // quotes removed; outside the list nothing
  void PonNombreEquipo(const std::string& n) { nombreEquipo = n; }
  std::string DameNombreEquipo() const { return nombreEquipo; }
  static std::string QuitaComillas(std::string texto);
  static std::string PonComillas(const std::string& texto) { return "\"" + texto + "\""; }

  // True when a project system names this equipment (exact name).
  bool UsadoPorSistema();
  bool Valida() override { return UsadoPorSistema(); }
  // Brings the correction factors this equipment names from the standard factor
  // catalogue into the project's, once each.
  void ImportaTablas(const std::string& texto) override;

  // The element in the project form (false) or the simulator form (true).
  virtual void EscribeXMLNodo(pugi::xml_node& padre, bool simulador);
  void EscribeXML(pugi::xml_node& padre) override { EscribeXMLNodo(padre, false); }
  virtual void ImprimePropiedadesPDF(InformeSistemas& informe);
  virtual void ImprimeEquipoPDF(InformeSistemas& informe);
  // Whether two equipment answer the same texts for the class's keys; false unless a
  // class says otherwise.
  virtual bool EsIgual(ObjetoBase*, ObjetoBase*) { return false; }
  // A copy of the source in the project catalogue; returns the copy's name.
  virtual std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo);

 protected:
  // A value derived from a capacity: the product formed in extended precision, stored
  // as a single.
  static float Derivado(float capacidad, long double factor) {
    return static_cast<float>(static_cast<long double>(capacidad) * factor);
  }
  // A new class's roles: one "Sin Definir" each.
  void CreaRoles(int numero);
  // The role of a key among the class's role keys, or -1.
  static int IndiceRol(const std::string& clave, std::span<const char* const> claves);
  // The element of the class under the parent, first or last child, with its "nombre".
  pugi::xml_node CreaNodo(pugi::xml_node& padre, const char* clase, bool simulador, bool primero);
  // The reader's first step: the name from the file on both names.
  void PonNombres(const std::string& n);
  // The class row, then one "<tabla>Tablas" row per role; the class row's id.
  std::int64_t InsertaFilas(BaseDatosSQLite& bd, const std::string& tabla,
                            const std::vector<std::string>& columnas,
                            const std::vector<std::string>& valores);
  // The class row of a class whose columns are its reals ("0.00000", in the order of its
  // list), then its energy carrier, its name and its unit count; then its role rows.
  std::int64_t InsertaFilasReales(BaseDatosSQLite& bd, const std::string& tabla, const std::string& tipoEnergia);
  // Report rows: [caption, value] framed; a factor's two-line pair; a small row.
  static void FilaSimple(InformeSistemas& informe, const std::string& titulo, const std::string& valor);
  static void ParFactor(InformeSistemas& informe, const std::string& linea1, const std::string& nombre,
                        const std::string& linea2);
  // A caption of one or more lines: the first in a small row beside the value, each
  // further line alone in a small row of the given height factor.
  static void Bloque(InformeSistemas& informe, std::initializer_list<const char*> lineas, const std::string& valor,
                     float factor = 0.75f);
  // The copy step: a new project equipment of the kind, then each key of the list
  // from the source's copy text.
  std::string CopiaEnProyecto(ObjetoBase* fuente, bool nombreNuevo, int tipoHijo,
                              std::initializer_list<const char*> claves);
  // The text a copy takes for a key: the get text, except that reals travel at full
  // precision.
  virtual void DameTextoCopia(const std::string& clave, std::string& texto);

  // A real property of a class: its key, its field, the decimals of its get text and the
  // minimum, maximum and default of a set. A class builds its list at each use, so a
  // default derived from another value follows that value as it is at the moment.
  struct Real {
    const char* clave;
    float* campo;
    int decimales;
    float defecto;
  };
  // The class's element in the systems document, whose fields' ranges the sets take.
  virtual const char* ElementoXML() const { return ""; }
  // The decimals of a real whose get text is the general form with the regional separator.
  static constexpr int kGeneral = -1;
  virtual std::vector<Real> Reales() { return {}; }
  // The keys of the class's factor roles, in role order.
  virtual std::span<const char* const> Roles() { return {}; }
  // By key, for a class made of its reals, its roles and "multiplicador": the get text,
  // and the set through the value setters (roles without their quotes). Any other key:
  // false, and nothing changes.
  bool DameClave(const std::string& clave, std::string& valor);
  bool PonClave(const std::string& clave, const std::string& valor);
  // "multiplicador" by key: the number read cut to its integer part, then 0 to 100,
  // default 1.
  void PonMultiplicador(const std::string& valor);
  // Each child of the element that is present, in the order given, set by its key.
  void LeeHijos(const pugi::xml_node& nodo, std::initializer_list<const char*> claves);
  // A real in the general form and a role name in quotes, as the element's children.
  static void AnadeGeneral(pugi::xml_node& nodo, const char* etiqueta, float valor);
  void AnadeRol(pugi::xml_node& nodo, const char* etiqueta, int rol);
  // Every real in the order of its list, then every role in role order.
  void AnadeRealesYRoles(pugi::xml_node& nodo);

  std::string nombreEquipo;
  ListaCadenas ListaTablas;
  std::int32_t multiplicador = 0;
};
