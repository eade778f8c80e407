/*
 * Holds one library thermal bridge and carries it between a text description, named properties,
 * XML, SQL and a report row. LeeBDL finds each key from the start of the text with buscaClave and
 * hands the tail from there to the base readers, so the order of the keys does not matter. Zone,
 * picture, psi and fRsi are passed to base helpers together with their states, which DameColor
 * reports. Psi and fRsi stay floats, and each output picks its own number format.
 */
#include "library/PuenteTermico.h"

#include <ostream>
#include <pugixml.hpp>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "library/FormatoLibreria.h"

using formatolibreria::entreComillas;

namespace {

// Seven significant digits, right-aligned in 14 columns: 0.4f widened to double is
// 0.4000000059..., and seven digits bring it back to 0.4.
std::string g14(float v) { return numeroc::formato("%14.7g", static_cast<double>(v)); }

bool esBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The place of a key used as a property name: a whole word outside double quotes, so a
// key that also occurs inside a name ("FIx") or inside another key is not taken for it.
size_t buscaClave(const std::string& texto, const std::string& clave) {
  // Each quote toggles this flag, so a quoted value such as "FI wall" is not taken for the key FI.
  bool enComillas = false;
  for (size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '"') {
      enComillas = !enComillas;
      continue;
    }
    if (enComillas || texto.compare(i, clave.size(), clave) != 0) continue;
    // In BRIDGE-NAME the character before NAME is a hyphen, so a search for NAME passes over it.
    if (i > 0 && !esBlanco(texto[i - 1])) continue;
    const size_t fin = i + clave.size();
    // A key ending in a blank, such as "LIBRARY ", carries its own right-hand limit, so what
    // follows it is not tested. For other keys, FI followed by x is refused, while FI=0.4 and FI
    // at the very end of the text are accepted. The key must not be empty, as back() needs a
    // character.
    if (clave.back() != ' ' && fin < texto.size() && !esBlanco(texto[fin]) && texto[fin] != '=') continue;
    return i;
  }
  return std::string::npos;
}

// A reader that starts at the key's own place (none when the key is not a property).
LeerBDL lectorDeClave(const LeerBDL& lector, const std::string& clave) {
  const size_t p = buscaClave(lector.Texto(), clave);
  return p == std::string::npos ? LeerBDL() : LeerBDL::DesdeTexto(lector.Texto().substr(p));
}

}  // namespace

PuenteTermico::PuenteTermico(std::string nombreElemento) : ObjetoBase(std::move(nombreElemento)) {
  tipo = kTipo;
  grupo.assign(1, '_');  // not = "_": GCC 12 warns falsely on a one-letter literal
  nombreCompleto = nombre;
  deLibreria = false;
}

PuenteTermico::~PuenteTermico() = default;

// ---- Properties.

void PuenteTermico::DamePropiedad(const std::string& p, std::string& v) {
  // An unknown property leaves v untouched, so the caller's initial value survives. Psi and fRsi
  // come out here as two-decimal text, while the float overload gives the stored number: 0.46
  // against 0.456.
  if (p == "Nombre") v = nombre;
  else if (p == "Nombre completo") v = nombreCompleto;
  else if (p == "Grupo") v = grupo;
  else if (p == "Zona") v = zona;
  else if (p == "Imagen") v = imagen;
  else if (p == "Fi") v = ConfiguracionRegional::RealATextoFijo(fi, 2);
  else if (p == "Efe") v = ConfiguracionRegional::RealATextoFijo(efe, 2);
}

void PuenteTermico::DamePropiedad(const std::string& p, float& v) {
  if (p == "Fi") v = fi;
  else if (p == "Efe") v = efe;
}

void PuenteTermico::DameColor(const std::string& p, int& e) {
  if (p == "Nombre") e = estadoNombre;
  else if (p == "Nombre completo") e = estadoNombreCompleto;
  else if (p == "Grupo") e = estadoGrupo;
  else if (p == "Zona") e = estadoZona;
  else if (p == "Fi") e = estadoFi;
  else if (p == "Efe") e = estadoEfe;
  else e = estadovalor::kPorDefecto;
}

void PuenteTermico::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Nombre") nombre = v;
  else if (p == "Nombre completo") nombreCompleto = v;
  else if (p == "Grupo") grupo = v;
  else if (p == "Zona") AsignaCadena(zona, estadoZona, v, "");
  else if (p == "Imagen") AsignaCadena(imagen, estadoImagen, v, "");
  else if (p == "Fi") AsignaDeclarado(fi, estadoFi, v, "BRIDGE", "FI", 0.4f);
  else if (p == "Efe") AsignaDeclarado(efe, estadoEfe, v, "BRIDGE", "FRSI", 0.4f);
}

void PuenteTermico::PonPropiedad(const std::string& p, float v) {
  // The number goes through its text, so it meets the same range test as a typed value
  // (the ranges and defaults of a number differ from those of a text).
  const std::string texto = ConfiguracionRegional::RealATexto(static_cast<double>(v), 15);
  // The last argument differs from the text overload's, 0.45 against 0.4 here and 0.25 against 0.4
  // for fRsi, so the two overloads cannot simply be merged.
  if (p == "Fi") AsignaDeclarado(fi, estadoFi, texto, "BRIDGE", "FI", 0.45f);
  else if (p == "Efe") AsignaDeclarado(efe, estadoEfe, texto, "BRIDGE", "FRSI", 0.25f);
}

// ---- Reader.

void PuenteTermico::LeeBDL(LeerBDL& l) {
  estadoNombre = estadovalor::kLeido;
  auto cadena = [&l, this](const char* clave, auto& campo, int& estado) {
    LeerBDL sub = lectorDeClave(l, clave);
    LeeCadena(&sub, clave, campo, estado);
  };
  auto real = [&l, this](const char* clave, float& campo, int& estado) {
    LeerBDL sub = lectorDeClave(l, clave);
    LeeReal(&sub, clave, campo, estado);
  };
  cadena("NAME", nombreCompleto, estadoNombreCompleto);
  cadena("GROUP", grupo, estadoGrupo);
  cadena("ZONE", zona, estadoZona);
  cadena("IMAGE", imagen, estadoImagen);
  real("FRSI", efe, estadoEfe);
  real("FI", fi, estadoFi);
  std::string t;
  int e = 0;
  // The trailing blank is part of the key. The state goes to a throwaway variable because the
  // library flag has none. Only YES raises the flag; any other word leaves it as it was.
  cadena("LIBRARY ", t, e);
  if (t == "YES") deLibreria = true;
}

void PuenteTermico::LeeLibreria(LeerBDL&) {}

// ---- Writers.

void PuenteTermico::EscribeBDL(std::ostream& s) {
  s << entreComillas(nombre) << " = BRIDGE\n";
  s << "    FRSI         = " << g14(efe) << '\n';
  s << "    FI          = " << g14(fi) << '\n';
  s << "    NAME          = " << entreComillas(nombreCompleto) << '\n';
  s << "    GROUP         = " << entreComillas(grupo) << '\n';
  s << "    ZONE          = " << entreComillas(zona) << '\n';
  s << "    IMAGE          = " << entreComillas(imagen) << '\n';
  s << "    LIBRARY       = " << formatolibreria::siNo(deLibreria) << '\n';
  s << "    ..\n";
}

void PuenteTermico::EscribePD2(std::ostream& s) {
  s << entreComillas(nombre) << " = PUENTETERMICO\n";
  s << "    LIBRARY       = " << formatolibreria::siNo(deLibreria) << '\n';
  s << "    ..\n";
}

void PuenteTermico::EscribeXML(pugi::xml_node& nodo) {
  auto texto = [](pugi::xml_node padreXml, const char* etiqueta, const std::string& valor) {
    padreXml.append_child(etiqueta).text().set(valor.c_str());
  };
  auto real = [](float v) { return ConfiguracionRegional::RealATexto(static_cast<double>(v), 15); };
  pugi::xml_node b = nodo.append_child("BRIDGE");
  b.append_attribute("name").set_value(nombre.c_str());
  texto(b, "efe", real(efe));
  texto(b, "fi", real(fi));
  texto(b, "zone", zona);
  texto(b, "group", grupo);
  texto(b, "image", imagen);
  texto(b, "library", formatolibreria::siNo(deLibreria));
}

void PuenteTermico::Copia(ObjetoBase* origen) {
  if (!origen || origen == this) return;
  // fi and efe are floats, so the numeric overload is chosen and nothing is lost to two-decimal
  // text. The short name and the states remain those of this object.
  origen->DamePropiedad("Fi", fi);
  origen->DamePropiedad("Efe", efe);
  origen->DamePropiedad("Grupo", grupo);
  origen->DamePropiedad("Zona", zona);
  origen->DamePropiedad("Nombre completo", nombreCompleto);
  origen->DamePropiedad("Imagen", imagen);
  // The copy of a library bridge is marked as one, but a source outside the library does not clear
  // a mark already set.
  if (origen->EsDeLibreria()) deLibreria = true;
}

std::int64_t PuenteTermico::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  auto sql5 = [](float v) { return numeroc::formato("%.5f", static_cast<double>(v)); };
  // Values are bound to the placeholders by position, so a quote in a name needs no escaping, but
  // the list must keep the order of the columns. Psi 0.4 goes in as 0.40000.
  bd.ejecuta("INSERT INTO PuenteTermico (fi, efe, zona, imagen, idPadre, nombre) VALUES (?, ?, ?, ?, ?, ?)",
             {sql5(fi), sql5(efe), zona, imagen, std::to_string(idPadre), nombre});
  return bd.ultimoId();
}

void PuenteTermico::ImprimeElementoPDF(ListaCadenas& celdas) {
  celdas.push_back(nombreCompleto);
  celdas.push_back(ConfiguracionRegional::RealATextoFijo(efe, 2));
  celdas.push_back(ConfiguracionRegional::RealATextoFijo(fi, 2));
  celdas.push_back(deLibreria ? "--" : "SI");
}
