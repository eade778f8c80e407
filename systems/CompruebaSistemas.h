#pragma once
// The check of a project's systems file before anything is calculated: every equipment,
// terminal unit, hot-water demand, correction factor, energy carrier and space that one
// of its elements names is there, and every value with a physical range is inside it.
// The systems simulator stops on the same faults; the open refuses them first, saying
// where each is.
#include <set>
#include <string>
#include <vector>

namespace compruebasistemas {

// What the project's file is checked against: the building's spaces and the energy
// carriers of the installation's systems library.
struct Contexto {
  // The project's name, which the document's building must carry (empty: not checked).
  std::string edificio;
  std::set<std::string> espacios;
  std::set<std::string> noAcondicionados;  // of those, the spaces no system may control
  std::set<std::string> tiposEnergia;
};

// The names of the energy carriers ("TiposEnergia") of a systems file; empty when the
// text is no XML.
std::set<std::string> TiposEnergia(const std::string& texto);

// The faults of the systems file (path fichero, bytes texto), each as
// "fichero, línea N, Clase "nombre": what is wrong". A file that is no XML as XML reads
// it has none here: its loader refuses it (core/LecturaXML.h).
std::vector<std::string> Comprueba(const std::string& fichero, const std::string& texto, const Contexto& contexto);

}  // namespace compruebasistemas
