#pragma once
// Base of the terminal units (hot-water emitter, direct-expansion indoor unit,
// air-supply outlet): the zone a unit serves, its multiplier and its own copy of its
// name, and the pattern its kinds follow (one element writer for the project and the
// simulator, the reader, the copy into the project, the database row, the listing).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/Contenedor.h"
#include "systems/ElementoXML.h"

class InformeSistemas;

class UnidadesTerminales : public Contenedor, public ElementoXML {
 public:
  explicit UnidadesTerminales(std::string nombre);
  ~UnidadesTerminales() override;

  void PonNombreUnidad(const std::string& n) { nombreUnidad = n; }
  std::string DameNombreUnidad() const { return nombreUnidad; }
  void PonZona(const std::string& zona) { Zona = zona; }
  std::string DameZona() const { return Zona; }
  // Every double quote removed.
  static std::string QuitaComillas(std::string texto);
  static std::string CambiaComaPorPunto(const std::string& texto);

  // True when a project system names this unit (exact name) among its units.
  bool Valida() override;
  virtual bool TieneCalefaccion();
  virtual bool TieneRefrigeracion();
  // The base's row (table UnidadesTerminales: nombre, Zona, multiplicador).
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;

  // The project's element: the simulator's without the "UT_" prefix.
  void EscribeXML(pugi::xml_node& padre) override { EscribeXMLElemento(padre, false); }
  using ObjetoBase::ImprimePropiedadesPDF;
  virtual void ImprimePropiedadesPDF(InformeSistemas& documento) = 0;
  using ObjetoBase::LeeTablaEquipo;
  // A copy of fuente in the project's unit catalogue, its values at full precision
  // and its zone "Sin definir"; the copy's name.
  virtual std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) = 0;

 protected:
  // A real of the element: the general form with a point.
  struct Valor {
    const char* etiqueta;
    float valor;
  };
  // The unit's element, first under padre: "zona" in double quotes, the values, and
  // "multiplicador" the served space's repeat count.
  void EscribeElemento(pugi::xml_node& padre, bool prefijo, const char* clase, std::initializer_list<Valor> valores);
  // The reader's frame: the names, then each (child, key) present to PonPropiedad
  // ("zona" without quotes as "Zona"), then "multiplicador" straight into the field.
  struct Lectura {
    const char* etiqueta;
    const char* clave;
  };
  void Lee(const std::string& nombreElemento, const pugi::xml_node& elemento, std::initializer_list<Lectura> lecturas);
  std::string Copia(ObjetoBase* fuente, bool nombreNuevo, int tipoHijo, std::initializer_list<const char*> claves);
  // The text a copy takes for a key: the getter's, reals at full precision.
  virtual void DameTextoCopia(const std::string& clave, std::string& texto) { DamePropiedad(clave, texto); }
  std::int64_t InsertaFila(BaseDatosSQLite& bd, const std::string& tabla, std::vector<std::string> columnas,
                           std::vector<std::string> valores);
  // "Nombre", "Tipo", "Zona abastecida" and a rule.
  void FilasCabecera(InformeSistemas& documento);
  // A value whose label takes the given lines ("0.00"), closed by a rule.
  static void Grupo(InformeSistemas& documento, std::initializer_list<const char*> lineas, float valor);
  static void FilaNormal(InformeSistemas& documento, const char* etiqueta, float valor);

 public:
  std::string nombreUnidad;
  std::string Zona = "Sin definir";
  int multiplicador = 1;
};
