#pragma once
// Every class and field of a project's systems document, in one table: each field's
// type, unit, physical range and whether it may be left out. The document's XML Schema
// is generated from it (Esquema), and the readers, the panels and the checks of the
// program and of the simulator take their bounds from it, so no other range table
// remains. A new field is declared here, in kClases (CamposSistemas.cpp).
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace campossistemas {

enum class Tipo {
  Real,     // a finite number with a decimal point and no unit
  Entero,   // a whole number
  Texto,    // free text (a description, a closed set the classes read as text)
  Nombre,   // the name of another element or of a project space (quotes allowed)
  Logico,   // True/False (also true, false, 1, 0, -1)
  Lista,    // numbers cut at ";" (or "/"), quotes around the whole allowed
  Nombres,  // a list of names: one child element per name
};

// [minimo, maximo]; an end is left out when abierto says so.
struct Rango {
  double minimo = 0, maximo = 0;
  bool minimoAbierto = false, maximoAbierto = false;
  bool Contiene(double v) const {
    return (minimoAbierto ? v > minimo : v >= minimo) && (maximoAbierto ? v < maximo : v <= maximo);
  }
  // "ha de estar entre 0 y 100", "ha de ser mayor que 0 y a lo sumo 10", ...
  std::string Esperado() const;
};

struct Campo {
  const char* clave;
  Tipo tipo;
  Rango rango;          // Real and Entero only
  const char* unidad;   // "" when none
  bool obligatorio;     // minOccurs 1
  const char* hijo;     // Nombres: the element of each name (several with '|')
  const char* que;      // what it is, in the user's words
};

// What a field naming a correction factor is (Campo::que).
inline constexpr const char* kFactor = "factor de corrección";

struct Clase {
  const char* grupo;     // the Contenedor it goes in
  const char* elemento;  // its element name
  std::span<const Campo> campos;
  const char* que;
};

// A cooling efficiency on any carrier other than electricity is a heat-driven machine's
// (absorption), whose ratio of cold to heat stays below 2: a bound across two fields.
inline constexpr double kEERMaximoNoElectrico = 2.0;
inline constexpr const char* kVectorElectrico = "Electricidad";
// A capacity or consumption of one equipment is at most 100 MW (the largest district
// plants), a flow of one system or unit at most 10^6 m³/h.
inline constexpr double kCapacidadMaxima = 1e5;  // kW
inline constexpr double kCaudalMaximo = 1e6;     // m³/h
// A heat recovery's effectiveness: the best counter-flow exchangers come to 0.95.
inline constexpr double kEficienciaRecuperadorMaxima = 0.95;
// The checks beside the schema compare their bounds with this relative tolerance, so the
// stated maximum itself is within them however its digits round.
inline constexpr double kToleranciaRelativa = 1e-9;

// A ratio of two fields of an equipment class (its COP or EER): above minimo (or 0) and
// at most maximo. A cross-field bound: checked beside the schema.
struct Relacion {
  const char* clase;
  const char* capacidad;
  const char* consumo;
  double minimo, maximo;
  const char* que;
};
std::span<const Relacion> Relaciones();
// The most an equipment class gives for the energy it takes: its nominal efficiency's
// maximum, or the largest of its ratios; 0 when the class declares neither.
double EficienciaMaxima(std::string_view elemento);

// The groups of the document (Contenedor nombre), in the writer's order.
std::span<const char* const> Grupos();
std::span<const Clase> Clases();
const Clase* BuscaClase(std::string_view elemento);
const Campo* Busca(std::string_view elemento, std::string_view clave);
// The range of a numeric field; a field the table does not have is a programming
// fault (an exception), never a silent default.
const Rango& RangoDe(std::string_view elemento, std::string_view clave);
// The range a field has in every class of a group that holds it (the panels of the
// systems take it for their fields); null when no class of the group has it as a number,
// or two give it different ranges.
const Rango* RangoComun(std::string_view grupo, std::string_view clave);
// Every multiplier's (systems, equipment, units, demands): whole, 1 to 10000.
const Rango& Multiplicador();
// The bounds as a reader of singles compares them: an open end one single inside.
float MinimoReal(std::string_view elemento, std::string_view clave);
float MaximoReal(std::string_view elemento, std::string_view clave);
int MinimoEntero(std::string_view elemento, std::string_view clave);
int MaximoEntero(std::string_view elemento, std::string_view clave);

// The document's XML Schema, made from the table.
const std::string& Esquema();
// The names an element of the document may hold (a class's fields, a group's classes).
std::vector<std::string> Conocidos(const std::string& elemento);
// The faults of a systems document's text against the schema, each "fichero, línea N,
// Clase "nombre": qué" (a misspelt name with the nearest known one); empty when valid.
std::vector<std::string> Fallos(const std::string& fichero, const std::string& texto);
// The table in words, one field a line ("Clase campo: tipo, unidad, rango"), as
// "CalculaProyecto --campos-sistemas" prints it.
std::string Listado();

}  // namespace campossistemas
