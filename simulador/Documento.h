#pragma once
// The systems simulator's input document as the main program writes it: folders, energy
// carriers, correction factors, daily hot-water profiles, the locality, the systems with
// their equipment, terminal units and hot-water demands, and the orders.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "simulador/Factores.h"

namespace simulador {

// An element's children that hold a value, by tag, as written.
class Valores {
 public:
  Valores() = default;
  explicit Valores(std::string quien) : quien_(std::move(quien)) {}
  void Pon(const std::string& etiqueta, std::string texto) { textos_[etiqueta] = std::move(texto); }
  bool Tiene(const std::string& etiqueta) const { return textos_.count(etiqueta) != 0; }
  // The number under the tag; throws naming the element when it is missing or no number.
  double Real(const std::string& etiqueta) const;
  // The number, or the given value when the element has no such child.
  double Real(const std::string& etiqueta, double siFalta) const;
  // The text without its double quotes; throws when missing.
  std::string Texto(const std::string& etiqueta) const;
  std::string Texto(const std::string& etiqueta, const std::string& siFalta) const;
  const std::string& Quien() const { return quien_; }
  const std::map<std::string, std::string>& Todos() const { return textos_; }

 private:
  std::string quien_;
  std::map<std::string, std::string> textos_;
};

struct Equipo {
  std::string clase;   // element name, "EQ_Caldera" ...
  std::string nombre;  // without the "EQ_" of the document
  Valores valores;
};

struct UnidadTerminal {
  std::string clase;  // "UT_AguaCaliente", "UT_ED_UnidadInterior", "UT_ImpulsionAire"
  std::string nombre;
  std::string zona;
  Valores valores;
};

struct DemandaACS {
  std::string nombre;
  Valores valores;
};

struct Sistema {
  std::string clase;  // "SIS_UNIZONA", "SIS_ACS", ...
  std::string nombre;
  Valores valores;
  std::vector<Equipo> equipos;  // in document order, the storage tank among them
  std::vector<UnidadTerminal> unidades;
  std::vector<DemandaACS> demandas;
};

struct TipoEnergia {
  double primaria = 0;  // kWh of primary energy per kWh of final energy
  double co2 = 0;       // kg of CO2 per kWh of final energy
};

struct Orden {
  std::string nombre;     // "cargarZonasTarvo", "simular", "escribirInforme"
  std::string argumento;  // without its quotes
};

struct Documento {
  std::string nombre;
  std::string rutaTemporal, rutaMeteo, rutaSalida;  // each ends with "/"
  std::map<std::string, TipoEnergia> tiposEnergia;
  std::map<std::string, Factor> factores;
  std::map<std::string, std::array<double, 24>> perfiles;
  std::map<std::string, std::string> localidades;  // name -> climate file
  std::vector<Sistema> sistemas;
  std::vector<Orden> ordenes;  // in document order
};

// Reads the document at the path; throws ErrorSimulacion naming the element at fault.
Documento LeeDocumento(const std::string& ruta);

}  // namespace simulador
