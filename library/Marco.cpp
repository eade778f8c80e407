/*
 * Holds a frame's width, transmittance and absorptance, and moves them between text keys,
 * description blocks, XML, SQL and report cells. Each number has a state word beside it: the text
 * setter and the reader hand both on together, while the number setter writes the value alone. Two
 * marks steer the output: a library frame is left out of the description blocks, and an unused one
 * is left out of the window export and the report. Both block writers share one routine, and both
 * window exports share another, so their layouts change in one place.
 */
#include "library/Marco.h"

#include <ostream>
#include <pugixml.hpp>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "library/FormatoLibreria.h"

using formatolibreria::entreComillas;

namespace {

std::string fijo(float v, int decimales) { return ConfiguracionRegional::RealATextoFijo(v, decimales); }
// Right-aligned in 14 characters with up to seven significant digits, so 0.1 comes out as eleven
// spaces and "0.1".
std::string g14(float v) { return numeroc::formato("%14.7g", static_cast<double>(v)); }
// Five fixed decimals: 0.1 is stored as 0.10000, and anything finer than the fifth decimal is
// lost.
std::string sql5(float v) { return numeroc::formato("%.5f", static_cast<double>(v)); }

void lineasExportacion(std::ostream& s, float ancho, float transmitancia) {
  s << "      FRAME-WIDTH   = " << g14(ancho) << '\n';
  s << "      FRAME-CONDUCT = " << g14(transmitancia) << '\n';
}

}  // namespace

Marco::Marco(std::string nombre) : ObjetoBase(std::move(nombre)) {
  tipo = kTipo;
  // The same group that LeeBDL gives to a block with an empty GROUP.
  grupo = "Otro";
  deLibreria = false;
  utilizado = false;
}

Marco::~Marco() = default;

// ---- Properties.

void Marco::DamePropiedad(const std::string& p, std::string& v) {
  // An unknown key leaves v as the caller had it, so the caller should give it a starting value.
  if (p == "Nombre") v = nombre;
  else if (p == "Nombre completo") v = nombreCompleto;
  else if (p == "Grupo") v = grupo;
  else if (p == "Brimsel") v = nombreBrimsel;
  else if (p == "frameWidth") v = fijo(frameWidth, 2);
  else if (p == "frameConduct") v = fijo(frameConduct, 2);
  else if (p == "frameAbs") v = fijo(frameAbs, 2);
}

void Marco::DamePropiedad(const std::string& p, float& v) {
  if (p == "frameWidth") v = frameWidth;
  else if (p == "frameConduct") v = frameConduct;
  else if (p == "frameAbs") v = frameAbs;
}

void Marco::DameColor(const std::string& p, int& e) {
  if (p == "Nombre") e = estadoNombre;
  else if (p == "Nombre completo") e = estadoNombreCompleto;
  else if (p == "Grupo") e = estadoGrupo;
  else if (p == "frameWidth") e = estadoFrameWidth;
  else if (p == "frameConduct") e = estadoFrameConduct;
  else if (p == "frameAbs") e = estadoFrameAbs;
}

bool Marco::NombreValido(const std::string& n) { return formatolibreria::nombreValido(n); }

void Marco::PonNombre(const std::string& texto) { formatolibreria::renombra(*this, estadoNombre, texto); }

void Marco::PonPropiedad(const std::string& p, const std::string& v) {
  // The name goes through PonNombre, which also hands over its state word; full name, group and
  // Brimsel are stored as given. The three numbers name their block and key, and the last argument
  // repeats the field's initial value.
  if (p == "Nombre") PonNombre(v);
  else if (p == "Nombre completo") nombreCompleto = v;
  else if (p == "Grupo") grupo = v;
  else if (p == "Brimsel") nombreBrimsel = v;
  else if (p == "frameWidth") AsignaDeclarado(frameWidth, estadoFrameWidth, v, "NAME-FRAME", "FRAME-WIDTH", 0.1f);
  else if (p == "frameConduct")
    AsignaDeclarado(frameConduct, estadoFrameConduct, v, "NAME-FRAME", "FRAME-CONDUCT", 5.6f);
  else if (p == "frameAbs") AsignaDeclarado(frameAbs, estadoFrameAbs, v, "NAME-FRAME", "FRAME-ABS", 0.9f);
  else if (p == "Libreria") deLibreria = (v == "YES");
}

void Marco::PonPropiedad(const std::string& p, float v) {
  // Stored directly: no declared range is consulted and the state word keeps its earlier value.
  if (p == "frameWidth") frameWidth = v;
  else if (p == "frameConduct") frameConduct = v;
  else if (p == "frameAbs") frameAbs = v;
}

void Marco::PonPropiedad(const std::string& p, bool v) {
  if (p == "Utilizado") utilizado = v;
}

// ---- Reader.

void Marco::LeeBDL(LeerBDL& l) {
  estadoNombre = estadovalor::kLeido;
  // Takes the state of the keys that have no state word of their own in the class; its value is
  // not used.
  int e = 0;
  std::string completo;
  LeeCadena(&l, "NAME ", completo, estadoNombreCompleto);
  // A block with no full name shows the object name instead, so the full name is empty only if
  // both are.
  nombreCompleto = completo.empty() ? nombre : completo;
  std::string g;
  LeeCadena(&l, "GROUP ", g, estadoGrupo);
  grupo = g.empty() ? "Otro" : g;
  LeeReal(&l, "FRAME-WIDTH ", frameWidth, estadoFrameWidth);
  LeeReal(&l, "FRAME-CONDUCT ", frameConduct, estadoFrameConduct);
  LeeReal(&l, "FRAME-ABS ", frameAbs, estadoFrameAbs);
  LeeCadena(&l, "NAME_BRIMSEL ", nombreBrimsel, e);
  std::string t;
  LeeCadena(&l, "LIBRARY ", t, e);
  // Reading can only raise this mark: a frame already marked as library stays so, whatever the
  // block says.
  if (t == "YES") deLibreria = true;
  // The used mark has a value of its own: a block without it is not used.
  t.clear();
  LeeCadena(&l, "UTIL ", t, e);
  utilizado = (t == "YES");
}

// ---- Writers.

void Marco::EscribeBloque(std::ostream& s, bool formaLibreria) {
  // Library frames come from the standard catalogue and are not repeated.
  if (deLibreria) return;
  s << ' ' << entreComillas(nombre) << " = NAME-FRAME\n";
  // The two forms of the block differ only in the spacing of this line.
  s << (formaLibreria ? "      NAME          = " : "      NAME         = ") << entreComillas(nombreCompleto) << '\n';
  s << "      GROUP         = " << entreComillas(grupo) << '\n';
  s << "      FRAME-WIDTH   = " << g14(frameWidth) << '\n';
  s << "      FRAME-CONDUCT = " << g14(frameConduct) << '\n';
  s << "      FRAME-ABS     = " << g14(frameAbs) << '\n';
  s << "      NAME_BRIMSEL  = " << entreComillas(nombreBrimsel) << '\n';
  // Constant, because a library frame has already returned above.
  s << "                LIBRARY       = NO\n";
  s << "    UTIL          =  " << formatolibreria::siNo(utilizado) << '\n';
  s << "..\n";
}

void Marco::EscribeBDL(std::ostream& salida) { EscribeBloque(salida, false); }

void Marco::EscribeBDLLibreria(std::ostream& salida) { EscribeBloque(salida, true); }

void Marco::EscribePD2Libreria(std::ostream& s) {
  if (!utilizado) return;
  lineasExportacion(s, frameWidth, frameConduct);
}

void Marco::EscribePD2ConAncho(std::ostream& s, float anchoMarco) {
  if (!utilizado) return;
  lineasExportacion(s, anchoMarco, frameConduct);
}

void Marco::EscribeXML(pugi::xml_node& nodo) {
  // The node is passed by value, but a pugixml node is only a handle, so the child is still added
  // to the same document.
  auto texto = [](pugi::xml_node padreXml, const char* etiqueta, const std::string& valor) {
    padreXml.append_child(etiqueta).text().set(valor.c_str());
  };
  auto real = [](float v) { return ConfiguracionRegional::RealATexto(static_cast<double>(v), 15); };
  // Library and unused frames are written here too, unlike in the other writers.
  pugi::xml_node m = nodo.append_child("Name-Frame");
  m.append_attribute("name").set_value(nombre.c_str());
  texto(m, "group", grupo);
  texto(m, "frameWidth", real(frameWidth));
  texto(m, "frameConduct", real(frameConduct));
  texto(m, "frameAns", real(frameAbs));
  texto(m, "library", formatolibreria::siNo(deLibreria));
  texto(m, "group", grupo);
  texto(m, "nameBrimsel", nombreBrimsel);
  m.append_child("image").append_attribute("name").set_value("picture.jpg");
}

void Marco::Copia(ObjetoBase* origen) {
  if (!origen || origen == this) return;
  // Values travel at full precision, through the number getters.
  origen->DamePropiedad("Grupo", grupo);
  // The float argument selects the number getter; the text getter has two decimals and would turn
  // 0.0725 into 0.07. Name, full name, used mark and state words stay those of this frame.
  origen->DamePropiedad("frameWidth", frameWidth);
  origen->DamePropiedad("frameConduct", frameConduct);
  origen->DamePropiedad("frameAbs", frameAbs);
  origen->DamePropiedad("Brimsel", nombreBrimsel);
  if (origen->EsDeLibreria()) deLibreria = true;
}

std::int64_t Marco::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  // Values are matched to columns by position, so both lists must change together. Names travel as
  // parameters, so a quote inside one does not end the SQL text.
  bd.ejecuta(
      "INSERT INTO Marco (frameWidth, frameConduct, frameAbs, nombreCompleto, idPadre, nombre) "
      "VALUES (?, ?, ?, ?, ?, ?)",
      {sql5(frameWidth), sql5(frameConduct), sql5(frameAbs), nombreCompleto, std::to_string(idPadre), nombre});
  return bd.ultimoId();
}

void Marco::ImprimeElementoPDF(ListaCadenas& celdas) {
  // An unused frame adds no cells at all, so an empty list means there is no row to print.
  if (!utilizado) return;
  celdas.push_back(nombre);
  celdas.push_back(fijo(frameConduct, 2));
  celdas.push_back(deLibreria ? "--" : "SI");
}
