#pragma once
// The equipment of a system, hour by hour: each meets what it can of the heat or cold
// asked at the hour's conditions, with its nominal values corrected by the factors its
// roles name, and draws on its carrier.
#include <memory>
#include <string>
#include <vector>

#include "simulador/Documento.h"

namespace simulador {

enum Servicio { kCalefaccion = 0, kRefrigeracion = 1, kACS = 2 };

struct Condiciones {
  double seca = 0;        // outdoor dry-bulb, °C
  double humeda = 0;      // outdoor wet-bulb, °C
  double humedaZona = 0;  // zone wet-bulb, °C
  double zona = 0;        // zone air, °C
  double impulsion = 0;   // water supply, °C
};

// What a factor's variable is: one of the hour's conditions or the part load.
enum Magnitud { kSeca, kHumeda, kHumedaZona, kZona, kImpulsion, kCarga, kMagnitudes };

// Which of the hour's conditions a factor role is defined over, in variable order.
enum class Variables { Agua, CargaAgua, AireAgua, Carga, Frio, Calor };

// The condition each variable of the factor takes under the role: by the variables' names
// when every name says what it is, otherwise in the role's order.
std::vector<Magnitud> MagnitudesDe(const Factor& f, Variables tipo);
double ValorDe(Magnitud m, const Condiciones& c, double plr);

struct Atencion {
  double entregada = 0;  // kWh
  double final = 0;      // kWh of the carrier
};

// A factor one of an equipment's roles names: the role, and whether it corrects the
// heating (and hot water) or the cooling.
struct FactorDeRol {
  std::string clave;
  const Factor* factor;
  Variables tipo;
  bool calor;
};

class Generador {
 public:
  Generador(const Documento& d, const Equipo& e) : documento_(d), equipo_(e) {}
  virtual ~Generador() = default;
  virtual bool Calienta() const { return false; }
  virtual bool Enfria() const { return false; }
  virtual std::string Vector(Servicio) const { return "Electricidad"; }
  // Meets what it can of 'carga' (kWh in the hour) of heat (calor) or cold.
  virtual Atencion Atiende(bool calor, double carga, const Condiciones& c) = 0;
  // The most it gives of heat or cold at the hour's conditions (kW; infinite without a
  // limit).
  virtual double CapacidadHora(bool calor, const Condiciones& c) const = 0;
  // The same equipment scaled: capacity and input times k.
  virtual void Escala(double k) = 0;
  // The factors of the service and their roles, for a message: "con los factores de
  // corrección "A" (capCal_T), …", or "sin factores de corrección".
  std::string TextoFactores(bool calor) const;
  const std::string& Quien() const { return equipo_.valores.Quien(); }
  const std::string& Clase() const { return equipo_.clase; }
  const std::vector<FactorDeRol>& Factores() const { return factores_; }

 protected:
  // The factor the role names (null for none), kept among the equipment's factors.
  const Factor* Rol(const std::string& clave, Variables tipo, bool calor);
  // The factor's multiplier, 1 without a factor.
  double F(const Factor* f, Variables tipo, const Condiciones& c, double plr = 1) const;
  // Meets what it can of the load with the hour's capacity; the input is the full-load
  // input times the fraction the part load draws.
  Atencion Parcial(double carga, double cap, double lleno, const Factor* fcp, const Condiciones& c) const;
  double Nominal(const std::string& clave) const;
  double Capacidad(const std::string& clave) const;
  // A capacity or efficiency corrected to a value that is no longer positive stops the
  // run: the factor is wrong for the hour's conditions.
  double Positivo(double v, const std::string& que, const Condiciones& c) const;

  const Documento& documento_;
  const Equipo& equipo_;
  std::vector<FactorDeRol> factores_;
};

// The generator of an equipment of the system (the storage tank is none); throws
// ErrorSimulacion for a class it cannot simulate or a nominal value it cannot use.
std::unique_ptr<Generador> CreaGenerador(const Documento& d, const Sistema& s, const Equipo& e);

// A number for a message, four significant digits.
std::string TextoNumero(double v);

}  // namespace simulador
