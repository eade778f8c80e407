#include "systems/CompruebaSistemas.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string_view>

#include <pugixml.hpp>

#include "core/CamposSistemas.h"
#include "core/FabricaHijos.h"
#include "core/LecturaXML.h"
#include "core/ObjetoBase.h"
#include "core/ValidacionSistemas.h"
#include "systems/InstanciasCatalogo.h"
#include "systems/LectoresXML.h"
#include "systems/CoherenciaSistemas.h"
#include "systems/LugarSistemas.h"
#include "systems/RangosSistemas.h"
#include "systems/equipment/Equipos.h"

namespace compruebasistemas {

namespace {

using lugarsistemas::formato;
using lugarsistemas::nombraAlgo;
using lugarsistemas::numero;
using lugarsistemas::sinComillas;

// The system classes that cannot work without an equipment, and those that heat water.
constexpr const char* kConEquipo[] = {"SIS_UNIZONA", "SIS_ACS", "SIS_MIXTO", "SIS_CAL_MULTIZONA_AGUA",
                                      "SIS_MULTIZONA_ED", "SIS_MULTIZONA_ED2", "SIS_MULTIZONA_CD",
                                      "SIS_MULTIZONA_CD2"};

// The groups whose elements are built by a class of their own, and what each holds.
struct GrupoClases {
  const char* nombre;
  lectoresxml::Grupo grupo;
  const char* que;
};
constexpr GrupoClases kGruposClases[] = {
    {"Equipos", lectoresxml::Grupo::Equipos, "equipo"},
    {"UnidadesTerminales", lectoresxml::Grupo::UnidadesTerminales, "unidad terminal"},
    {"Sistemas", lectoresxml::Grupo::Sistemas, "sistema"},
};

// The daily profile the program gives every hot-water demand.
constexpr const char* kPerfilPrograma = "Demanda_Hor";

// Whether a word is the key of a factor role of some equipment class.
bool esRol(const std::string& clave) {
  for (const campossistemas::Clase& k : campossistemas::Clases())
    if (std::string_view(k.grupo) == "Equipos")
      for (const campossistemas::Campo& c : k.campos)
        if (c.tipo == campossistemas::Tipo::Nombre && clave == c.clave && std::string_view(c.que) == campossistemas::kFactor)
          return true;
  return false;
}

// The keys of the factor roles of an equipment class, from the class itself.
std::vector<std::string> rolesDe(const std::string& elemento) {
  const lectoresxml::Lector* lector = lectoresxml::Busca(lectoresxml::Grupo::Equipos, elemento);
  if (!lector) return {};
  std::unique_ptr<ObjetoBase> o = FabricaHijos::crea(lector->tipo, lector->temporal);
  auto* e = dynamic_cast<Equipos*>(o.get());
  if (!e) return {};
  std::vector<std::string> roles;
  for (const char* r : e->ClavesRoles()) roles.emplace_back(r);
  return roles;
}

class Comprobacion {
 public:
  Comprobacion(const lugarsistemas::Lugar& lugar, const Contexto& contexto, std::vector<std::string>& fallos)
      : lugar_(lugar), contexto_(contexto), fallos_(fallos) {}

  void Grupos(const pugi::xml_node& edificio) {
    for (pugi::xml_node g : edificio.children()) {
      if (g.type() != pugi::node_element) continue;
      const std::string cual = g.attribute("nombre").value();
      Clases(g, cual);
      if (cual == "FactoresDeCorreccion")
        for (pugi::xml_node f : g.children())
          if (const pugi::xml_node p = f.child("tipoPropiedad"))
            propiedades_[f.attribute("nombre").value()] = lugarsistemas::sinComillas(p.text().get());
      if (cual == "PerfilesDiarios")
        for (pugi::xml_node p : g.children("Perfil_Diario")) perfiles_.insert(p.attribute("nombre").value());
      // The factors an equipment names for a part-load role: their first input is a part load.
      if (cual == "Equipos")
        for (pugi::xml_node e : g.children())
          for (pugi::xml_node r : e.children())
            if (std::string_view(r.name()).find("FCP") != std::string_view::npos) deCarga_.insert(sinComillas(r.text().get()));
      std::set<std::string>* nombres = cual == "FactoresDeCorreccion" ? &factores_
                                       : cual == "Equipos"            ? &equipos_
                                       : cual == "UnidadesTerminales" ? &unidades_
                                       : cual == "DemandasACS"        ? &demandas_
                                                                      : nullptr;
      if (!nombres) continue;
      for (pugi::xml_node e : g.children())
        if (e.type() == pugi::node_element && (cual != "FactoresDeCorreccion" || FactorLegible(e)) &&
            !nombres->insert(e.attribute("nombre").value()).second)
          Fallo(e, e, "hay otro elemento con el mismo nombre en el grupo " + cual + ", y cada nombre ha de ser único");
    }
    for (pugi::xml_node s : edificio.children()) {
      if (std::string_view(s.attribute("nombre").value()) != "Sistemas") continue;
      std::set<std::string> sistemas;
      for (pugi::xml_node e : s.children())
        if (e.type() != pugi::node_element) continue;
        else if (!sistemas.insert(e.attribute("nombre").value()).second)
          Fallo(e, e, "hay otro sistema con el mismo nombre, y cada nombre ha de ser único");
        // The simulator's report gives each system's name between double quotes.
        else if (std::string_view(e.attribute("nombre").value()).find('"') != std::string_view::npos)
          Fallo(e, e, "el nombre de un sistema no puede llevar comillas dobles (\")");
    }
    for (pugi::xml_node g : edificio.children()) {
      if (g.type() != pugi::node_element) continue;
      const std::string cual = g.attribute("nombre").value();
      for (pugi::xml_node e : g.children()) {
        if (e.type() != pugi::node_element) continue;
        UnValorPorCampo(e);
        if (cual == "Equipos") Equipo(e);
        else if (cual == "UnidadesTerminales") Unidad(e);
        else if (cual == "DemandasACS") Demanda(e);
        else if (cual == "Sistemas") Sistema(e);
        else if (cual == "FactoresDeCorreccion") Factor(e);
      }
    }
  }

 private:
  // Each field of an element is given once: the readers would take one and leave the
  // other without a word.
  void UnValorPorCampo(const pugi::xml_node& e) {
    std::set<std::string_view> vistos;
    for (pugi::xml_node n : e.children())
      if (n.type() == pugi::node_element && !vistos.insert(n.name()).second)
        Fallo(n, e, std::string(n.name()) + " = \"" + sinComillas(n.text().get()) +
                        "\": el valor se da otra vez en el elemento, y cada valor se da una sola vez");
  }

  // A factor the loader builds: one to three variables, as the exact text "1", "2" or
  // "3". Another is left out by the loader; only an equipment naming it is a fault.
  bool FactorLegible(const pugi::xml_node& e) {
    const pugi::xml_node n = e.child("numeroVariablesIndependientes");
    const std::string cuenta = n.text().get();
    if (!n || cuenta == "1" || cuenta == "2" || cuenta == "3") return true;
    ilegibles_[e.attribute("nombre").value()] = cuenta;
    return false;
  }

  // An element of a group built by classes must be of a class the program knows: the
  // loader would drop it without a word.
  void Clases(const pugi::xml_node& g, const std::string& cual) {
    for (const GrupoClases& c : kGruposClases) {
      if (cual != c.nombre) continue;
      for (pugi::xml_node e : g.children())
        if (e.type() == pugi::node_element && !lectoresxml::Busca(c.grupo, e.name()))
          Fallo(e, e, std::string("la clase ") + e.name() + " no es ninguna clase de " + c.que + " que el programa conozca");
    }
  }

  void Demanda(const pugi::xml_node& e) {
    Obligatorios(e);
    const pugi::xml_node n = e.child("perfilDiario");
    const std::string perfil = sinComillas(n.text().get());
    if (n && perfil != kPerfilPrograma && !perfiles_.count(perfil))
      Fallo(n, e, "perfilDiario = \"" + perfil + "\": no hay ningún perfil diario con ese nombre (el programa da \"" +
                      kPerfilPrograma + "\")");
  }

  // A correction factor over the inputs it declares: finite, and positive wherever it
  // multiplies a capacity or an input (0 only where there is no part load).
  void Factor(const pugi::xml_node& e) {
    const std::string cuenta = e.child("numeroVariablesIndependientes").text().get();
    if (cuenta != "1" && cuenta != "2" && cuenta != "3") return;
    const size_t n = size_t(cuenta[0] - '0');
    const std::string rol = e.child("tipoPropiedad").text().get();
    std::vector<validacionsistemas::Variable> variables;
    for (size_t k = 1; k <= n; ++k) {
      const std::string i = std::to_string(k);
      validacionsistemas::Variable v{e.child(("nombreVI_" + i).c_str()).text().get(), 0, 0, false};
      v.cargaParcial = validacionsistemas::EsCargaParcial(v.nombre) || (k == 1 && (rol.find("FCP") != std::string::npos || deCarga_.count(e.attribute("nombre").value())));
      double mn = 0, mx = 0;
      const bool hayMin = numero(e.child(("minVI_" + i).c_str()).text().get(), mn);
      const bool hayMax = numero(e.child(("maxVI_" + i).c_str()).text().get(), mx);
      if (hayMin && hayMax && mn <= mx) v.minimo = mn, v.maximo = mx;
      else if (v.cargaParcial) v.minimo = 0, v.maximo = 1;
      else v.minimo = -20, v.maximo = 60;
      variables.push_back(std::move(v));
    }
    std::string fallo;
    if (std::string_view(e.name()) == "CurvaComportamiento") {
      std::vector<double> c, x;
      if (!Lista(e, "coeficientes", c) || !Lista(e, "exponentes", x)) return;
      if (c.empty() || x.size() != c.size() * n) {
        Fallo(e.child("exponentes"), e, "la curva tiene " + std::to_string(c.size()) + " coeficientes y " +
                                            std::to_string(x.size()) + " exponentes, y ha de tener " +
                                            std::to_string(n) + " exponentes por coeficiente");
        return;
      }
      fallo = validacionsistemas::MuestreaFactor(variables, [&](std::span<const double> v) {
        double suma = 0;
        for (size_t t = 0; t < c.size(); ++t) {
          double termino = c[t];
          for (size_t k = 0; k < n; ++k) termino *= std::pow(v[k], x[t * n + k]);
          suma += termino;
        }
        return suma;
      });
    } else {
      std::vector<double> valores;
      if (!Lista(e, "valoresVD", valores)) return;
      bool carga = false;
      for (const auto& v : variables) carga = carga || v.cargaParcial;
      for (double v : valores)
        if (!(v > 0) && !(carga && v == 0)) {
          fallo = "tiene el valor " + formato(v) + " y sus valores han de ser mayores que 0";
          break;
        }
    }
    if (!fallo.empty()) Fallo(e, e, "el factor de corrección " + fallo);
  }

  // A list of numbers cut at ";" (each a number, finite); false after saying which is not.
  bool Lista(const pugi::xml_node& e, const char* clave, std::vector<double>& numeros) {
    const pugi::xml_node n = e.child(clave);
    if (!n) {
      Fallo(e, e, std::string("falta ") + clave);
      return false;
    }
    std::string malo;
    if (lugarsistemas::numeros(n.text().get(), numeros, &malo)) return true;
    Fallo(n, e, std::string(clave) + ": \"" + malo + "\" no es un número finito");
    return false;
  }

  // The values the class cannot do without, and its plausible efficiencies and ratios.
  void Obligatorios(const pugi::xml_node& e, const char* clase = nullptr) {
    for (const std::string& f : validacionsistemas::CompruebaEquipo(clase ? clase : e.name(), [&](const char* clave, double& v) {
           const pugi::xml_node n = e.child(clave);
           return n && numero(sinComillas(n.text().get()), v);
         }, [&](const char* clave) { return bool(e.child(clave)); }, [&](const char* clave, std::string& t) {
           const pugi::xml_node n = e.child(clave);
           if (n) t = sinComillas(n.text().get());
           return bool(n);
         })) {
      const pugi::xml_node n = e.child(f.substr(0, f.find_first_of(" :")).c_str());
      Fallo(n ? n : e, e, f);
    }
  }

  void Equipo(const pugi::xml_node& e) {
    Obligatorios(e);
    for (const std::string& rol : rolesDe(e.name())) {
      const pugi::xml_node n = e.child(rol.c_str());
      const std::string factor = sinComillas(n.text().get());
      if (!n || !nombraAlgo(factor)) continue;
      if (factores_.count(factor)) {
        // A factor made for another role corrects another property: a heating capacity
        // curve where a part-load one goes would calculate without a word.
        const auto p = propiedades_.find(factor);
        if (p != propiedades_.end() && p->second != rol && esRol(p->second))
          Fallo(n, e, rol + " = \"" + factor + "\": el factor de corrección corrige " + p->second + " (tipoPropiedad), y " +
                          rol + " pide un factor de " + rol);
        continue;
      }
      if (const auto i = ilegibles_.find(factor); i != ilegibles_.end())
        Fallo(n, e, rol + " = \"" + factor + "\": el factor de corrección tiene numeroVariablesIndependientes = \"" +
                        i->second + "\" y ha de tener 1, 2 o 3 variables");
      else
        Falta(n, e, factor, "ningún factor de corrección");
    }
    for (const char* clave : {"tipoEnergia", "tipoEnergiaCal", "tipoEnergiaRef"}) {
      const pugi::xml_node n = e.child(clave);
      const std::string tipo = sinComillas(n.text().get());
      if (n && !contexto_.tiposEnergia.empty() && nombraAlgo(tipo) && !contexto_.tiposEnergia.count(tipo))
        Fallo(n, e, std::string(clave) + " = \"" + tipo +
                        "\": no hay ningún tipo de energía con ese nombre en la librería de sistemas "
                        "de la instalación");
    }
    for (const char* clave : {"tipoEnergia", "tipoEnergiaCal", "tipoEnergiaRef"})
      if (const pugi::xml_node n = e.child(clave); n && sinComillas(n.text().get()).find_first_not_of(" \t\r\n") == std::string::npos)
        Fallo(n, e, std::string(clave) + " = \"\": falta el tipo de energía que consume el equipo");
  }

  void Unidad(const pugi::xml_node& e) {
    Obligatorios(e);
    if (const pugi::xml_node z = e.child("zona")) Espacio(z, e);
  }

  void Sistema(const pugi::xml_node& e) {
    for (pugi::xml_node n : e.children()) {
      if (n.type() != pugi::node_element) continue;
      const std::string clave = n.name();
      if (clave == "Equipo" || clave == "EquipoAcumulador") Nombrado(n, e, equipos_, "ningún equipo");
      else if (clave == "zona" || clave == "zonaControl") Espacio(n, e);
      for (pugi::xml_node i : n.children()) {
        if (i.type() != pugi::node_element) continue;
        if (clave == "Equipos") Nombrado(i, e, equipos_, "ningún equipo");
        else if (clave == "UnidadesTerminales") Nombrado(i, e, unidades_, "ninguna unidad terminal");
        else if (clave == "DemandasACS") Nombrado(i, e, demandas_, "ninguna demanda de ACS");
        else if (clave == "Zonas") Espacio(i, e);
      }
    }
    ConEquipo(e);
    if (const pugi::xml_node z = e.child("zonaControl"); z && contexto_.noAcondicionados.count(sinComillas(z.text().get())))
      Fallo(z, e, "zonaControl = \"" + sinComillas(z.text().get()) +
                      "\": el espacio no está acondicionado, y la zona de control ha de ser una de las que el sistema acondiciona");
  }

  // A system of a kind that works through an equipment names one.
  void ConEquipo(const pugi::xml_node& e) {
    if (std::find_if(std::begin(kConEquipo), std::end(kConEquipo), [&](const char* c) { return c == std::string_view(e.name()); }) ==
        std::end(kConEquipo))
      return;
    bool alguno = nombraAlgo(sinComillas(e.child("Equipo").text().get()));
    for (pugi::xml_node i : e.child("Equipos").children("Equipo")) alguno = alguno || nombraAlgo(sinComillas(i.text().get()));
    if (!alguno) Fallo(e.child("Equipo") ? e.child("Equipo") : e, e, "el sistema no nombra ningún equipo (Equipo), y no puede calcularse sin él");
  }


  void Nombrado(const pugi::xml_node& n, const pugi::xml_node& e, const std::set<std::string>& nombres,
                const char* queEs) {
    const std::string nombre = sinComillas(n.text().get());
    if (nombraAlgo(nombre) && !nombres.count(nombre)) Falta(n, e, nombre, queEs);
  }

  // A space the engine calculates: the simulator finds its zone by that name.
  void Espacio(const pugi::xml_node& n, const pugi::xml_node& e) {
    const std::string nombre = sinComillas(n.text().get());
    if (nombraAlgo(nombre) && !contexto_.espacios.count(nombre))
      Fallo(n, e, std::string(n.name()) + " = \"" + nombre + "\": no hay ningún espacio con ese nombre en el proyecto");
  }

  void Falta(const pugi::xml_node& n, const pugi::xml_node& e, const std::string& nombre, const char* queEs) {
    Fallo(n, e,
          std::string(n.name()) + " = \"" + nombre + "\": no hay " + queEs + " con ese nombre en el fichero de sistemas");
  }

  void Fallo(const pugi::xml_node& n, const pugi::xml_node& e, const std::string& que) {
    fallos_.push_back(lugar_.Fallo(n, e, que));
  }

  const lugarsistemas::Lugar& lugar_;
  const Contexto& contexto_;
  std::vector<std::string>& fallos_;
  std::set<std::string> factores_, equipos_, unidades_, demandas_, perfiles_, deCarga_;
  std::map<std::string, std::string> ilegibles_;
  std::map<std::string, std::string> propiedades_;  // each factor's tipoPropiedad  // factors the loader leaves out: their count
};

pugi::xml_node edificioDe(const pugi::xml_document& d) {
  for (pugi::xml_node n : d.document_element().children())
    if (n.type() == pugi::node_element) return n;
  return {};
}

}  // namespace

std::set<std::string> TiposEnergia(const std::string& texto) {
  pugi::xml_document d;
  std::set<std::string> tipos;
  if (!lecturaxml::Carga(texto, d)) return tipos;
  for (pugi::xml_node g : edificioDe(d).children())
    if (std::string_view(g.attribute("nombre").value()) == "TiposEnergia")
      for (pugi::xml_node t : g.children())
        if (t.type() == pugi::node_element) tipos.insert(t.attribute("nombre").value());
  return tipos;
}

std::vector<std::string> Comprueba(const std::string& fichero, const std::string& texto, const Contexto& contexto) {
  std::vector<std::string> fallos;
  const lugarsistemas::Lugar lugar(fichero, texto);
  // The text must be what its declaration says: the file is copied into the simulator's
  // document, which is UTF-8.
  const std::string ancho = lecturaxml::CodificacionReal(texto);
  if (!validacionsistemas::DeclaraUnByte(texto) && ancho != "UTF-16" && ancho != "UTF-32")
    if (const size_t p = validacionsistemas::PrimerByteNoUtf8(texto); p != std::string::npos) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02X", unsigned(static_cast<unsigned char>(texto[p])));
      fallos.push_back(fichero + ", línea " + std::to_string(lugar.Linea(ptrdiff_t(p))) + ": el byte " + byte +
                       " no es UTF-8 válido, y el fichero se declara en UTF-8");
    }
  if (!fallos.empty()) return fallos;
  // A text that is not XML as XML reads it (malformed, a second root, bytes not in the
  // declared encoding) is the loader's: it refuses it naming the line, and keeps the file
  // from being written over.
  if (!lecturaxml::Fallos(fichero, texto).empty()) return fallos;
  for (std::string& f : campossistemas::Fallos(fichero, texto)) fallos.push_back(std::move(f));
  pugi::xml_document d;
  if (!fallos.empty() || !lecturaxml::Carga(texto, d)) return fallos;
  // The equipment classes answer for their roles once the kind factory knows them.
  catalogos::RegistraClases();
  const pugi::xml_node edificio = edificioDe(d);
  // The document of another building may name spaces of the same names: it is not this
  // project's systems.
  if (const std::string suyo = edificio.attribute("nombre").value();
      !contexto.edificio.empty() && edificio && suyo != contexto.edificio)
    fallos.push_back(lugar.Fallo(edificio, edificio,
                                 "el documento define los sistemas del edificio \"" + suyo + "\" y el proyecto es \"" +
                                     contexto.edificio + "\": no es el documento de sistemas de este proyecto"));
  Comprobacion(lugar, contexto, fallos).Grupos(edificio);
  // The values as the classes read them, and the systems taken together.
  rangossistemas::Comprueba(edificio, lugar, fallos);
  coherenciasistemas::Comprueba(edificio, lugar, fallos);
  return fallos;
}

}  // namespace compruebasistemas
