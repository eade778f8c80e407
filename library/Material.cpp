/*
 * Keeps a material's values and carries them between property keys, two kinds of input block,
 * several output formats and the report. A table of member pointers ties each numeric key to its
 * field, state word and file keys; the getters, the number setter and both readers walk it, while
 * the text setter has a branch of its own for each key. The type, properties or resistance,
 * decides which values the writers put out. Library materials are left out of the description
 * blocks, and unused ones out of the export and the report.
 */
#include "library/Material.h"

#include <ostream>
#include <pugixml.hpp>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/DeclaracionesBDL.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Util.h"
#include "library/FormatoLibreria.h"
#include "platform/BuscaFichero.h"

using formatolibreria::entreComillas;

namespace {

// These are the words held in memory, while files use PROPERTIES and RESISTANCE. The field's
// initial value in the header repeats this text, so both must change together: the writers treat
// any type other than this one as a resistance.
constexpr const char* kPropiedades = "PROPIEDADES";
constexpr const char* kResistencia = "RESISTENCIA";

std::string fijo(float v, int decimales) { return ConfiguracionRegional::RealATextoFijo(v, decimales); }
// Fourteen characters wide with up to seven significant digits: 1500 comes out as ten spaces and
// "1500".
std::string g14(float v) { return numeroc::formato("%14.7g", static_cast<double>(v)); }
std::string sql5(float v) { return numeroc::formato("%.5f", static_cast<double>(v)); }

// "PROPERTIES" and "RESISTANCE" of a file; any other word keeps the current type.
void traduceTipo(const std::string& leido, std::string& tipologia) {
  if (leido == "PROPERTIES") tipologia = kPropiedades;
  else if (leido == "RESISTANCE") tipologia = kResistencia;
}

// A bound of the thickness limits, both closed ranges of the dictionary.
float limite(const char* clave, bool maximo) {
  const declaracionesbdl::Clave& c = declaracionesbdl::Declarada("MATERIAL", clave);
  return static_cast<float>(maximo ? c.maximo : c.minimo);
}

}  // namespace

// Both readers take the keys in the order of these rows. The two thickness limits have no library
// key, no colour and no number setter, so a library entry leaves them alone, DameColor answers
// with the default state and a float given for them is ignored. Decimals shape only the text
// getter: a conductivity of 0.6 is shown with three, and the -1 of "Vapor P" sends it to formatoG.
const Material::PropiedadReal Material::kReales[] = {
    {"Espesor", &Material::espesor, &Material::estadoEspesor, "THICKNESS", "TH", 3, true, true},
    {"EspesorMinimo", &Material::espesorMinimo, &Material::estadoEspesorMinimo, "THICKNESS_MIN", nullptr, 3, false,
     false},
    {"EspesorMaximo", &Material::espesorMaximo, &Material::estadoEspesorMaximo, "THICKNESS_MAX", nullptr, 3, false,
     false},
    {"Conductividad", &Material::conductividad, &Material::estadoConductividad, "CONDUCTIVITY", "COND", 3, true, true},
    {"Densidad", &Material::densidad, &Material::estadoDensidad, "DENSITY", "DENS", 0, true, true},
    {"Calor especifico", &Material::calorEspecifico, &Material::estadoCalorEspecifico, "SPECIFIC-HEAT", "S-H", 0, true,
     true},
    {"Vapor P", &Material::factorDifusividadVapor, &Material::estadoFactorDifusividadVapor,
     "VAPOUR-DIFFUSIVITY-FACTOR", "V-DIF", -1, true, true},
    {"Resistencia", &Material::resistencia, &Material::estadoResistencia, "RESISTANCE", "RESISTANCE", 3, true, true},
    {"Vapor R", &Material::resistividadVapor, &Material::estadoResistividadVapor, "VAPOUR-RESISTIVITY", "V-RES", 3,
     true, true},
};

// The match is exact. Null means that the key is not numeric, which the callers use to go on to
// the text keys or to a default.
const Material::PropiedadReal* Material::BuscaReal(const std::string& clave) {
  for (const PropiedadReal& r : kReales)
    if (clave == r.clave) return &r;
  return nullptr;
}

Material::Material(std::string nombre) : ObjetoBase(std::move(nombre)) {
  tipo = kTipo;
  grupo = "Otro";
  // The member is meant here, hence this->: the parameter of the same name has already been moved
  // into the base.
  nombreCompleto = this->nombre;
  imagen = Directorios::DameInstancia()->DameRutaImagenes("Ladrillo.bmp");
}

Material::~Material() = default;

// Whatever folder the file named is dropped, and the bare name is checked before it is joined to
// the images folder. A name that fails the check gives an empty picture, and an empty text stays
// empty.
std::string Material::ImagenSegura(const std::string& texto) {
  if (texto.empty()) return texto;
  const std::string base = Util::DameNombreFichero(texto);
  if (!buscafichero::nombreSeguro(base)) return std::string();
  return Directorios::DameInstancia()->DameRutaImagenes(base);
}

// ---- Properties.

void Material::DamePropiedad(const std::string& p, std::string& v) {
  // Numeric keys are tried first, and the row gives both the field and its format. Unlike the
  // boolean getter, this one clears the result for an unknown key.
  if (const PropiedadReal* r = BuscaReal(p)) {
    const float x = this->*(r->campo);
    v = r->decimales < 0 ? formatolibreria::formatoG(x) : fijo(x, r->decimales);
  } else if (p == "Nombre") v = nombre;
  else if (p == "Tipologia") v = tipologia;
  else if (p == "Imagen") v = imagen;
  else if (p == "Grupo") v = grupo;
  else if (p == "Nombre completo") v = nombreCompleto;
  else if (p == "Brimsel") v = nombreBrimsel;
  else v.clear();
}

void Material::DamePropiedad(const std::string& p, float& v) {
  const PropiedadReal* r = BuscaReal(p);
  // An unknown key gives 0, which the caller cannot tell from a real zero.
  v = r ? this->*(r->campo) : 0.0f;
}

void Material::DamePropiedad(const std::string& p, bool& v) {
  if (p == "Cambio Espesor") v = cambioEspesor;
  else if (p == "Obsoleto") v = obsoleto;
}

void Material::DameColor(const std::string& p, int& e) {
  const PropiedadReal* r = BuscaReal(p);
  // A limit key is found in the table but has no colour, so it falls through the names below to
  // the default state.
  if (r && r->conColor) e = this->*(r->estado);
  else if (p == "Nombre") e = estadoNombre;
  else if (p == "Tipologia") e = estadoTipologia;
  else if (p == "Grupo") e = estadoGrupo;
  else if (p == "Nombre completo") e = estadoNombreCompleto;
  else e = estadovalor::kPorDefecto;
}

bool Material::NombreValido(const std::string& n) { return formatolibreria::nombreValido(n); }

void Material::PonNombre(const std::string& texto) { formatolibreria::renombra(*this, estadoNombre, texto); }

void Material::PonPropiedad(const std::string& p, const std::string& v) {
  // Each thickness limit is bounded by the other's present value, so the order of two changes
  // matters: to go from 0.001-0.1 to 0.2-0.5 the largest must be set first, because 0.2 lies above
  // the old upper bound of 0.1. Name, type, picture and numbers pass their state word along;
  // group, full name and Brimsel are plain copies.
  if (p == "Nombre") PonNombre(v);
  else if (p == "Tipologia") AsignaCadena(tipologia, estadoTipologia, v, kPropiedades);
  else if (p == "Imagen") AsignaCadena(imagen, estadoImagen, v, "");
  else if (p == "Espesor") AsignaDeclarado(espesor, estadoEspesor, v, "MATERIAL", "THICKNESS", 0.1f);
  // The limits stay inside the declared range and in order: the smallest up to the
  // largest, the largest from the smallest.
  else if (p == "EspesorMinimo")
    AsignaReal(espesorMinimo, estadoEspesorMinimo, v, limite("THICKNESS_MIN", false), espesorMaximo, 0.001f);
  else if (p == "EspesorMaximo")
    AsignaReal(espesorMaximo, estadoEspesorMaximo, v, espesorMinimo, limite("THICKNESS_MAX", true), 2.0f);
  else if (p == "Conductividad") AsignaDeclarado(conductividad, estadoConductividad, v, "MATERIAL", "CONDUCTIVITY", 0.6f);
  else if (p == "Densidad") AsignaDeclarado(densidad, estadoDensidad, v, "MATERIAL", "DENSITY", 1500.0f);
  else if (p == "Calor especifico")
    AsignaDeclarado(calorEspecifico, estadoCalorEspecifico, v, "MATERIAL", "SPECIFIC-HEAT", 800.0f);
  else if (p == "Vapor P")
    AsignaDeclarado(factorDifusividadVapor, estadoFactorDifusividadVapor, v, "MATERIAL", "VAPOUR-DIFFUSIVITY-FACTOR",
                    1.0f);
  else if (p == "Resistencia") AsignaDeclarado(resistencia, estadoResistencia, v, "MATERIAL", "RESISTANCE", 0.2f);
  else if (p == "Vapor R")
    AsignaDeclarado(resistividadVapor, estadoResistividadVapor, v, "MATERIAL", "VAPOUR-RESISTIVITY", 0.055f);
  else if (p == "Grupo") grupo = v;
  else if (p == "Nombre completo") nombreCompleto = v;
  else if (p == "Brimsel") nombreBrimsel = v;
  else if (p == "Libreria") deLibreria = (v == "YES");
}

void Material::PonPropiedad(const std::string& p, float v) {
  const PropiedadReal* r = BuscaReal(p);
  // Writes the field without a range check and without touching its state word, so the caller
  // answers for the value.
  if (r && r->ponReal) this->*(r->campo) = v;
}

void Material::PonPropiedad(const std::string& p, bool v) {
  if (p == "Libreria") deLibreria = v;
  else if (p == "Cambio Espesor") cambioEspesor = v;
  else if (p == "Utilizado") utilizado = v;
}

// ---- Readers.

void Material::LeeTipo(LeerBDL& l, const char* clave) {
  std::string t;
  // A non-zero result means that nothing was read: the type and its state stay as they were.
  if (l.LeeCadena(clave, t) != 0) return;
  // Quotes must go before the comparison, or a quoted "PROPERTIES" would match neither word.
  Util::QuitaComillas(t);
  traduceTipo(t, tipologia);
  estadoTipologia = estadovalor::kLeido;
}

void Material::LeeImagen(LeerBDL& l) {
  std::string im;
  // Without the key, the picture set by the constructor stays.
  if (l.LeeCadena("IMAGE", im) != 0) return;
  Util::QuitaComillas(im);
  // A rejected file name leaves the picture empty, not the default one, and it still counts as
  // read.
  imagen = ImagenSegura(im);
  estadoImagen = estadovalor::kLeido;
}

void Material::LeeMarcas(LeerBDL& l) {
  int e = 0;
  std::string t;
  LeeCadena(&l, "LIBRARY ", t, e);
  // The library mark is only ever raised here, while the used mark below is set afresh on every
  // reading.
  if (t == "YES") deLibreria = true;
  // The used mark has a value of its own: a block without it is not used.
  t.clear();
  LeeCadena(&l, "UTIL ", t, e);
  utilizado = (t == "YES");
}

void Material::LeeBDL(LeerBDL& l) {
  estadoNombre = estadovalor::kLeido;
  std::string t;
  int e = 0;
  LeeTipo(l, "TYPE ");
  std::string completo;
  LeeCadena(&l, "NAME ", completo, estadoNombreCompleto);
  // The object name stands in for an empty full name, as "Otro" does below for an empty group.
  nombreCompleto = completo.empty() ? nombre : completo;
  std::string g;
  LeeCadena(&l, "GROUP", g, estadoGrupo);
  grupo = g.empty() ? "Otro" : g;
  LeeImagen(l);
  // Each row supplies the key and, through member pointers, the field and state to fill, so a new
  // numeric property needs only its row to be read.
  for (const PropiedadReal& r : kReales) LeeReal(&l, r.claveBDL, this->*(r.campo), this->*(r.estado));
  if (l.LeeCadena("THICKNESS_CHANGE", t) == 0) {
    // Any word but "NO" allows the thickness to change, and so does a block without the key.
    cambioEspesor = (t != "NO");
    // The change flag has no state word of its own and marks that of the thickness. It comes after
    // the loop, so it has the last word over what the THICKNESS key left there.
    estadoEspesor = estadovalor::kLeido;
  } else {
    cambioEspesor = true;
  }
  LeeCadena(&l, "NAME_BRIMSEL", nombreBrimsel, e);
  LeeMarcas(l);
  // The text may still hold the "YES" of THICKNESS_CHANGE, which must not be taken for the
  // OBSOLETE mark.
  t.clear();
  LeeCadena(&l, "OBSOLETE ", t, e);
  if (t == "YES") obsoleto = true;
}

void Material::LeeLibreria(LeerBDL& l) {
  estadoNombre = estadovalor::kLeido;
  LeeTipo(l, "TYPE");
  // Full name and group go straight into their fields, without the fallbacks that LeeBDL applies.
  LeeCadena(&l, "NAME", nombreCompleto, estadoNombreCompleto);
  LeeCadena(&l, "GROUP", grupo, estadoGrupo);
  LeeImagen(l);
  for (const PropiedadReal& r : kReales)
    if (r.claveLibreria) LeeReal(&l, r.claveLibreria, this->*(r.campo), this->*(r.estado));
  LeeMarcas(l);
}

// ---- Writers.

void Material::EscribeBloque(std::ostream& s, bool formaLibreria) {
  // Library elements come from the standard catalogue and are not repeated.
  if (deLibreria) return;
  s << entreComillas(nombre) << " = MATERIAL\n";
  // Only the values of the current type are written: a resistance material saves neither its
  // thickness nor its conductivity, and a properties material does not save its resistance.
  if (tipologia == kPropiedades) {
    s << "    TYPE              = PROPERTIES\n";
    s << "    THICKNESS         = " << g14(espesor) << '\n';
    if (formaLibreria)
      s << "    THICKNESS_CHANGE         = " << formatolibreria::siNo(cambioEspesor) << '\n';
    else
      s << "    THICKNESS_CHANGE  =        " << formatolibreria::siNo(cambioEspesor) << '\n';
    s << "    THICKNESS_MAX         = " << g14(espesorMaximo) << '\n';
    s << "    THICKNESS_MIN         = " << g14(espesorMinimo) << '\n';
    s << "    CONDUCTIVITY      = " << g14(conductividad) << '\n';
    s << "    DENSITY           = " << g14(densidad) << '\n';
    s << "    SPECIFIC-HEAT     = " << g14(calorEspecifico) << '\n';
  } else {
    s << "    TYPE               = RESISTANCE\n";
    s << "    RESISTANCE         = " << g14(resistencia) << '\n';
    s << "    VAPOUR-RESISTIVITY = " << g14(resistividadVapor) << '\n';
  }
  // From here on the lines are common to both types.
  s << "    VAPOUR-DIFFUSIVITY-FACTOR = " << g14(factorDifusividadVapor) << '\n';
  s << "    NAME          = " << entreComillas(nombreCompleto) << '\n';
  // An omitted group comes back as "Otro" when LeeBDL reads the block.
  if (!grupo.empty()) s << "    GROUP         = " << entreComillas(grupo) << '\n';
  // The picture is written as held, usually a full path; on reading, only its file name is kept
  // and the images folder of that installation is put before it.
  s << "    IMAGE          = " << entreComillas(imagen) << '\n';
  s << "    NAME_BRIMSEL   = " << entreComillas(nombreBrimsel) << '\n';
  s << "    LIBRARY       = NO\n";
  s << "    UTIL          =  " << formatolibreria::siNo(utilizado) << '\n';
  s << "    OBSOLETE      = " << formatolibreria::siNo(obsoleto) << '\n';
  s << "    ..\n";
}

void Material::EscribeBDL(std::ostream& salida) { EscribeBloque(salida, false); }

void Material::EscribeBDLLibreria(std::ostream& salida) { EscribeBloque(salida, true); }

void Material::EscribePD2Libreria(std::ostream& s) {
  if (!utilizado) return;
  // The export needs a short name. When there is none, the last 32 characters of the name are
  // taken, so a name of 40 loses its first 8. They are counted as char, not as letters. The result
  // stays in the object, so a later EscribeBDL or EscribeXML writes it too.
  if (nombreBrimsel.empty()) nombreBrimsel = nombre.size() <= 32 ? nombre : nombre.substr(nombre.size() - 32);
  s << entreComillas(nombreBrimsel) << " = MATERIAL\n";
  // The export block is shorter than the description block: the vapour values, the thickness
  // limits and the marks are not part of it.
  if (tipologia == kPropiedades) {
    s << "    TYPE              = PROPERTIES\n";
    s << "    THICKNESS         = " << g14(espesor) << '\n';
    s << "    CONDUCTIVITY      = " << g14(conductividad) << '\n';
    s << "    DENSITY           = " << g14(densidad) << '\n';
    s << "    SPECIFIC-HEAT     = " << g14(calorEspecifico) << '\n';
  } else {
    s << "    TYPE               = RESISTANCE\n";
    s << "    RESISTANCE         = " << g14(resistencia) << '\n';
  }
  s << "    ..\n";
}

void Material::EscribeXML(pugi::xml_node& nodo) {
  auto texto = [](pugi::xml_node padreXml, const char* etiqueta, const std::string& valor) {
    padreXml.append_child(etiqueta).text().set(valor.c_str());
  };
  auto real = [](float v) { return ConfiguracionRegional::RealATexto(static_cast<double>(v), 15); };
  // No mark is checked here, so library and unused materials are written as well.
  pugi::xml_node m = nodo.append_child("Material");
  m.append_attribute("name").set_value(nombre.c_str());
  if (tipologia == kPropiedades) {
    pugi::xml_node p = m.append_child("typeProperties");
    texto(p, "conductivity", real(conductividad));
    texto(p, "thickness", real(espesor));
    texto(p, "density", real(densidad));
    texto(p, "specific-heat", real(calorEspecifico));
    texto(p, "vapour-diffusivity-factor", real(factorDifusividadVapor));
  } else {
    pugi::xml_node r = m.append_child("typeResistance");
    texto(r, "resistance", real(resistencia));
    texto(r, "vapour-resistivity", real(resistividadVapor));
  }
  texto(m, "library", formatolibreria::siNo(deLibreria));
  texto(m, "group", grupo);
  texto(m, "image", imagen);
  texto(m, "nameBrimsel", nombreBrimsel);
}

void Material::CalculaResistencia() {
  // A layer of 0.1 m with conductivity 0.6 gives about 0.167 m2K/W; the fixed 10 avoids dividing
  // by zero. The setters do not call this, so it must be run again after thickness or conductivity
  // changes.
  resistencia = conductividad == 0.0f ? 10.0f : espesor / conductividad;
  estadoResistencia = estadovalor::kRechazado;
}

void Material::Copia(ObjetoBase* origen) {
  if (!origen || origen == this) return;
  // Values travel at full precision, through the number getters.
  auto real = [origen](const char* clave, float& campo) { origen->DamePropiedad(clave, campo); };
  // The name is written straight into the field, not through PonNombre, and the state words and
  // the used mark stay as they were.
  origen->DamePropiedad("Nombre", nombre);
  origen->DamePropiedad("Tipologia", tipologia);
  real("Espesor", espesor);
  real("EspesorMinimo", espesorMinimo);
  real("EspesorMaximo", espesorMaximo);
  origen->DamePropiedad("Cambio Espesor", cambioEspesor);
  real("Conductividad", conductividad);
  real("Densidad", densidad);
  real("Calor especifico", calorEspecifico);
  real("Vapor P", factorDifusividadVapor);
  real("Resistencia", resistencia);
  real("Vapor R", resistividadVapor);
  origen->DamePropiedad("Grupo", grupo);
  origen->DamePropiedad("Nombre completo", nombreCompleto);
  origen->DamePropiedad("Imagen", imagen);
  origen->DamePropiedad("Brimsel", nombreBrimsel);
  // Copying from a library material marks this one too, but copying from another kind does not
  // remove a mark already there.
  if (origen->EsDeLibreria()) deLibreria = true;
}

std::int64_t Material::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  // Values are matched to columns by position, which is the only link between names such as laCa
  // and conductivity or laRo and density. The change flag is stored as -1 for true and 0 for
  // false.
  bd.ejecuta(
      "INSERT INTO Material (tipologia, espeso, ceSubPe, laCa, laRo, vaporP, vaporR, resistance, "
      "EspesorMinimo, EspesorMaximo, imagen, CambioEspesor, idPadre, nombre) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {tipologia, sql5(espesor), sql5(calorEspecifico), sql5(conductividad), sql5(densidad),
       sql5(factorDifusividadVapor), sql5(resistividadVapor), sql5(resistencia), sql5(espesorMinimo),
       sql5(espesorMaximo), imagen, cambioEspesor ? "-1" : "0", std::to_string(idPadre), nombre});
  return bd.ultimoId();
}

void Material::ImprimeElementoPDF(ListaCadenas& celdas) {
  // An unused material adds no cells; otherwise exactly eight are added, in the order of the
  // report's columns.
  if (!utilizado) return;
  celdas.push_back(nombreCompleto);
  celdas.push_back(tipologia);
  celdas.push_back(fijo(conductividad, 3));
  celdas.push_back(fijo(densidad, 2));
  celdas.push_back(fijo(calorEspecifico, 2));
  celdas.push_back(formatolibreria::formatoG(factorDifusividadVapor));
  celdas.push_back(fijo(resistencia, 2));
  // "--" is kept for library materials outside the "Aislantes" group: a library material of that
  // group gets "SI", as does any material that is not from the library.
  celdas.push_back(deLibreria && grupo != "Aislantes" ? "--" : "SI");
}
