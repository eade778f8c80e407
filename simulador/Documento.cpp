/*
 * Turns an XML document into a Documento, or throws an ErrorSimulacion that says which element is
 * at fault. LeeDocumento checks the raw bytes, then the XML, and then reads the paths, energy
 * types, correction factors, daily profiles, weather files, systems and orders. Simple child
 * elements are gathered as text in a Valores, which converts them when they are asked for and
 * carries the description used in its errors. Checks that need several parts of the document, such
 * as those of the factors, wait until the systems have been read.
 */
#include "simulador/Documento.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include "core/LecturaXML.h"
#include "core/ValidacionSistemas.h"
#include "platform/Ficheros.h"
#include "simulador/ErrorSimulacion.h"
#include "simulador/Limites.h"

namespace simulador {

// The conversion happens on request rather than on storing, so a tag that is not asked for is not
// checked as a number.
double Valores::Real(const std::string& etiqueta) const {
  const auto i = textos_.find(etiqueta);
  if (i == textos_.end()) throw ErrorSimulacion(quien_, "falta \"" + etiqueta + "\"");
  return Numero(i->second, quien_ + ", " + etiqueta);
}

// The default covers only a missing tag; one that is present goes through the strict reading, so a
// badly written value is not hidden by the default.
double Valores::Real(const std::string& etiqueta, double siFalta) const {
  return Tiene(etiqueta) ? Real(etiqueta) : siFalta;
}

std::string Valores::Texto(const std::string& etiqueta) const {
  const auto i = textos_.find(etiqueta);
  if (i == textos_.end()) throw ErrorSimulacion(quien_, "falta \"" + etiqueta + "\"");
  return SinComillas(i->second);
}

std::string Valores::Texto(const std::string& etiqueta, const std::string& siFalta) const {
  return Tiene(etiqueta) ? Texto(etiqueta) : siFalta;
}

namespace {

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool empieza(const std::string& texto, const std::string& prefijo) { return texto.rfind(prefijo, 0) == 0; }

std::string sinPrefijo(const std::string& texto, const std::string& prefijo) {
  return empieza(texto, prefijo) ? texto.substr(prefijo.size()) : texto;
}

// Gives a folder to which a file name can be appended directly: "C:\datos" becomes C:/datos/. An
// empty path stays empty, since adding the slash would turn it into the root folder.
std::string carpeta(const std::string& texto) {
  std::string ruta = SinComillas(texto);
  for (char& c : ruta)
    if (c == '\\') c = '/';
  if (!ruta.empty() && ruta.back() != '/') ruta += '/';
  return ruta;
}

// Without a match the result is an empty node, which pugixml lets callers iterate as having no
// children; a missing group therefore reads as an empty one.
pugi::xml_node grupo(const pugi::xml_node& edificio, const char* nombre) {
  for (pugi::xml_node g : edificio.children("Contenedor"))
    if (std::string(g.attribute("nombre").value()) == nombre) return g;
  return {};
}

// Every child element that holds only text, by tag.
Valores valoresDe(const pugi::xml_node& e, const std::string& quien) {
  // An element with no content is kept with empty text, while one whose first child is another
  // element is left out. The chained first_child calls are valid on empty nodes, which return
  // empty nodes again.
  Valores v(quien);
  for (pugi::xml_node h : e.children())
    if (h.type() == pugi::node_element && !h.first_child().first_child() &&
        (!h.first_child() || h.first_child().type() == pugi::node_pcdata))
      v.Pon(h.name(), h.child_value());
  return v;
}

// "nombre("argumento")"
Orden leeOrden(const std::string& texto) {
  const size_t abre = texto.find('(');
  // The closing bracket must be the very last character, so trailing spaces are rejected. This
  // also guarantees that it comes after the opening one, which keeps the length computed below
  // from going negative.
  if (abre == std::string::npos || texto.empty() || texto.back() != ')')
    throw ErrorSimulacion("orden \"" + texto + "\"", "no tiene la forma nombre(\"argumento\")");
  Orden o;
  o.nombre = texto.substr(0, abre);
  // For nombre("x"), abre is 6 and the size 11, so 11 - 6 - 2 = 3 characters are taken, "x" with
  // its quotes, which are then removed.
  o.argumento = SinComillas(texto.substr(abre + 1, texto.size() - abre - 2));
  return o;
}

std::string g(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// Repetitions are whole and within range: a multiplier of 0 or 1e306 is no building.
void compruebaMultiplicador(const Valores& v) {
  // The multiplier is optional; only one that is present is checked.
  if (!v.Tiene("multiplicador")) return;
  const double m = v.Real("multiplicador");
  if (!validacionsistemas::MultiplicadorValido(m))
    throw ErrorSimulacion(v.Quien(), "multiplicador = " + g(m) + ": " + validacionsistemas::kMultiplicadorEsperado);
}

void compruebaEquipo(const Equipo& q) {
  // The shared rules read the values through these callbacks, for numbers, presence and texts. An
  // absent key answers false, leaving it to the rules to judge whether it matters, while a number
  // that cannot be read throws from inside the callback.
  const auto fallos = validacionsistemas::CompruebaEquipo(q.clase, [&](const char* clave, double& v) {
    if (!q.valores.Tiene(clave)) return false;
    v = q.valores.Real(clave);
    return true;
  }, [&](const char* clave) { return q.valores.Tiene(clave); }, [&](const char* clave, std::string& t) {
    if (!q.valores.Tiene(clave)) return false;
    t = q.valores.Texto(clave);
    return true;
  });
  if (!fallos.empty()) throw ErrorSimulacion(q.valores.Quien(), fallos.front());
}

Sistema leeSistema(const pugi::xml_node& e) {
  Sistema s;
  s.clase = e.name();
  // The twins with heat recovery write their plain name.
  const bool sinS = s.clase == "SIS_MULTIZONA_ED2" || s.clase == "SIS_MULTIZONA_CD2";
  // "S_Norte" is stored as "Norte", but in the two classes named above the same text would be kept
  // whole as the name.
  s.nombre = sinS ? e.attribute("nombre").value() : sinPrefijo(e.attribute("nombre").value(), "S_");
  const std::string quien = "sistema \"" + s.nombre + "\"";
  s.valores = valoresDe(e, quien);
  for (pugi::xml_node h : e.children()) {
    if (h.type() != pugi::node_element) continue;
    const std::string clase = h.name();
    const std::string nombre = h.attribute("nombre").value();
    // The prefix of the element name decides the kind. Elements that match none of the three are
    // passed over here; the plain ones are already in s.valores.
    if (empieza(clase, "EQ_")) {
      Equipo q{clase, sinPrefijo(nombre, "EQ_"), {}};
      // The description nests the equipment in its system, so an error message tells apart
      // equipment of the same name in different systems.
      q.valores = valoresDe(h, "equipo \"" + q.nombre + "\" del " + quien);
      compruebaEquipo(q);
      s.equipos.push_back(std::move(q));
    } else if (empieza(clase, "UT_")) {
      UnidadTerminal u{clase, sinPrefijo(nombre, "UT_"), {}, {}};
      u.valores = valoresDe(h, "unidad terminal \"" + u.nombre + "\" del " + quien);
      // The zone is compulsory: a terminal unit without it stops the reading here.
      u.zona = u.valores.Texto("zona");
      compruebaMultiplicador(u.valores);
      s.unidades.push_back(std::move(u));
    } else if (clase == "DemandaACS") {
      DemandaACS d{sinPrefijo(nombre, "dem_"), {}};
      d.valores = valoresDe(h, "demanda de ACS \"" + d.nombre + "\" del " + quien);
      compruebaMultiplicador(d.valores);
      s.demandas.push_back(std::move(d));
    }
  }
  compruebaMultiplicador(s.valores);
  return s;
}

// The document itself: a file (a folder is no document) whose text is what its
// declaration says.
void compruebaFichero(const std::string& ruta) {
  std::error_code ec;
  // With an error code these queries return false instead of throwing, so a path that cannot be
  // examined is reported as not existing.
  if (std::filesystem::is_directory(ruta, ec)) throw ErrorSimulacion("documento " + ruta, "es una carpeta, no un documento");
  if (!std::filesystem::is_regular_file(ruta, ec)) throw ErrorSimulacion("documento " + ruta, "no existe");
  std::string texto;
  if (!ficheros::leeFichero(ruta, texto)) throw ErrorSimulacion("documento " + ruta, "no se puede leer");
  // In a document that declares a one-byte encoding, bytes that are not UTF-8 are legitimate, so
  // the check does not apply.
  if (validacionsistemas::DeclaraUnByte(texto)) return;
  const size_t p = validacionsistemas::PrimerByteNoUtf8(texto);
  if (p == std::string::npos) return;
  const auto linea = 1 + std::count(texto.begin(), texto.begin() + std::ptrdiff_t(p), '\n');
  char byte[8];
  // The cast to unsigned char prevents sign extension: where char is signed, 0xF1 would print as
  // 0xFFFFFFF1 and be cut off by the buffer.
  std::snprintf(byte, sizeof byte, "0x%02X", unsigned(static_cast<unsigned char>(texto[p])));
  throw ErrorSimulacion("documento " + ruta, "línea " + std::to_string(linea) + ": el byte " + byte +
                                             " no es UTF-8 válido, y el documento se declara en UTF-8");
}

}  // namespace

Documento LeeDocumento(const std::string& ruta) {
  // Runs before the XML is parsed, so that a wrong byte is reported with its line and value.
  compruebaFichero(ruta);
  pugi::xml_document xml;
  // Read as XML reads it: one root, the declared encoding, each element's whole text.
  std::string texto;
  if (!ficheros::leeFichero(ruta, texto)) throw ErrorSimulacion("documento " + ruta, "no se puede leer");
  if (const std::vector<std::string> fallos = lecturaxml::Fallos(ruta, texto); !fallos.empty())
    throw ErrorSimulacion("documento " + ruta, "no se puede leer (" + fallos.front() + ")");
  if (!lecturaxml::Carga(texto, xml)) throw ErrorSimulacion("documento " + ruta, "no se puede leer");
  const pugi::xml_node raiz = xml.child("PIVR2xml");
  const pugi::xml_node edificio = raiz.child("Edificio");
  if (!raiz || !edificio) throw ErrorSimulacion("documento " + ruta, "no tiene los elementos PIVR2xml y Edificio");
  Documento d;
  d.nombre = raiz.attribute("nombre").value();
  // Only the presence of the three elements is required; an empty one gives an empty folder.
  for (const char* etiqueta : {"pathTarvo", "pathMeteo", "pathSalida"})
    if (!edificio.child(etiqueta)) throw ErrorSimulacion("Edificio", std::string("falta \"") + etiqueta + "\"");
  d.rutaTemporal = carpeta(edificio.child_value("pathTarvo"));
  d.rutaMeteo = carpeta(edificio.child_value("pathMeteo"));
  d.rutaSalida = carpeta(edificio.child_value("pathSalida"));

  for (pugi::xml_node t : grupo(edificio, "TiposEnergia").children("TipoEnergia")) {
    const std::string nombre = t.attribute("nombre").value();
    const std::string quien = "tipo de energía \"" + nombre + "\"";
    const Valores v = valoresDe(t, quien);
    const TipoEnergia tipo{v.Real("conversionEnergiaPrimaria"), v.Real("conversionEmisionesCO2")};
    // Written as a negation so that a NaN is rejected too, which a test for <= 0 would let
    // through.
    if (!(tipo.primaria > 0))
      throw ErrorSimulacion(quien, "conversionEnergiaPrimaria = " + g(tipo.primaria) + ": ha de ser mayor que 0");
    if (tipo.co2 < 0)
      throw ErrorSimulacion(quien, "conversionEmisionesCO2 = " + g(tipo.co2) + ": no puede ser negativo");
    // emplace does not replace an existing entry; its false result is what reveals the duplicate.
    if (!d.tiposEnergia.emplace(nombre, tipo).second)
      throw ErrorSimulacion(quien, "está definido dos veces, y cada tipo de energía ha de tener un nombre único");
  }
  for (pugi::xml_node f : grupo(edificio, "FactoresCorreccion").children()) {
    if (f.type() != pugi::node_element) continue;
    const std::string clase = f.name();
    if (clase != "CurvaComportamiento" && clase != "TablaComportamiento")
      throw ErrorSimulacion("factor de corrección \"" + std::string(f.attribute("nombre").value()) + "\"",
                            "la clase " + clase + " no es una curva ni una tabla");
    Factor factor = Factor::Lee(f);
    // The name is copied first because the factor is moved into the map on the next line, and the
    // error message still needs it.
    const std::string nombre = factor.Nombre();
    if (!d.factores.emplace(nombre, std::move(factor)).second)
      throw ErrorSimulacion("factor de corrección \"" + nombre + "\"", "está definido dos veces, y cada factor ha de tener un nombre único");
  }
  for (pugi::xml_node p : grupo(edificio, "PerfilesDiarios").children("Perfil_Diario")) {
    const std::string nombre = p.attribute("nombre").value();
    const Valores v = valoresDe(p, "perfil diario \"" + nombre + "\"");
    std::array<double, 24> fracciones{};
    // All of fHoraria_0 to fHoraria_23 are needed, as a missing one throws. Their sum is not
    // checked.
    for (int h = 0; h < 24; ++h) fracciones[size_t(h)] = v.Real("fHoraria_" + std::to_string(h));
    for (double f : fracciones)
      if (f < 0) throw ErrorSimulacion(v.Quien(), "las fracciones horarias no pueden ser negativas");
    if (!d.perfiles.emplace(nombre, fracciones).second)
      throw ErrorSimulacion(v.Quien(), "está definido dos veces, y cada perfil ha de tener un nombre único");
  }
  for (pugi::xml_node m : grupo(edificio, "Localidades").children("Meteo_DOE2"))
    d.localidades[m.attribute("nombre").value()] = m.attribute("fichero").value();
  std::set<std::string> sistemas;
  for (pugi::xml_node s : grupo(edificio, "Sistemas").children())
    if (s.type() == pugi::node_element) {
      d.sistemas.push_back(leeSistema(s));
      // Names are compared once the prefix is gone, so "S_Norte" clashes with a SIS_MULTIZONA_ED2
      // called "Norte".
      if (!sistemas.insert(d.sistemas.back().nombre).second)
        throw ErrorSimulacion("sistema \"" + d.sistemas.back().nombre + "\"",
                              "hay otro sistema con el mismo nombre, y cada nombre ha de ser único");
    }

  // Each factor over its inputs, once the roles the equipment name it for are known.
  std::set<std::string> deCarga;
  // Gathers the factors that equipment names under a tag containing "FCP". The quotes are removed
  // so that the names match the keys of d.factores.
  for (const Sistema& s : d.sistemas)
    for (const Equipo& q : s.equipos)
      for (const auto& [clave, factor] : q.valores.Todos())
        if (clave.find("FCP") != std::string::npos) deCarga.insert(SinComillas(factor));
  // Has to follow the reading of the systems: before it, deCarga would be empty and each factor
  // would be checked as if no equipment used it in that role.
  for (const auto& [nombre, factor] : d.factores) factor.CompruebaValores(deCarga.count(nombre) != 0);
  CompruebaLimites(d);

  // The orders in document order: the one inside Edificio, then those after it.
  for (pugi::xml_node o : edificio.children("ordenPIVR2")) d.ordenes.push_back(leeOrden(o.child_value()));
  for (pugi::xml_node o : raiz.children("ordenPIVR2")) d.ordenes.push_back(leeOrden(o.child_value()));
  return d;
}

}  // namespace simulador
