#include "library/Material.h"

#include <ostream>
#include <pugixml.hpp>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Util.h"
#include "library/FormatoLibreria.h"
#include "platform/BuscaFichero.h"

using formatolibreria::entreComillas;

namespace {

constexpr const char* kPropiedades = "PROPIEDADES";
constexpr const char* kResistencia = "RESISTENCIA";

std::string fijo(float v, int decimales) { return ConfiguracionRegional::RealATextoFijo(v, decimales); }
std::string g14(float v) { return numeroc::formato("%14.7g", static_cast<double>(v)); }
std::string sql5(float v) { return numeroc::formato("%.5f", static_cast<double>(v)); }

// "PROPERTIES" and "RESISTANCE" of a file; any other word keeps the current type.
void traduceTipo(const std::string& leido, std::string& tipologia) {
  if (leido == "PROPERTIES") tipologia = kPropiedades;
  else if (leido == "RESISTANCE") tipologia = kResistencia;
}

}  // namespace

Material::Material(std::string nombre) : ObjetoBase(std::move(nombre)) {
  tipo = kTipo;
  grupo = "Otro";
  nombreCompleto = this->nombre;
  imagen = Directorios::DameInstancia()->DameRutaImagenes("Ladrillo.bmp");
}

Material::~Material() = default;

std::string Material::ImagenSegura(const std::string& texto) {
  if (texto.empty()) return texto;
  const std::string base = Util::DameNombreFichero(texto);
  if (!buscafichero::nombreSeguro(base)) return std::string();
  return Directorios::DameInstancia()->DameRutaImagenes(base);
}

// ---- Properties.

void Material::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "Tipologia") v = tipologia;
  else if (p == "Imagen") v = imagen;
  else if (p == "Espesor") v = fijo(espesor, 3);
  else if (p == "EspesorMinimo") v = fijo(espesorMinimo, 3);
  else if (p == "EspesorMaximo") v = fijo(espesorMaximo, 3);
  else if (p == "Conductividad") v = fijo(conductividad, 3);
  else if (p == "Densidad") v = fijo(densidad, 0);
  else if (p == "Calor especifico") v = fijo(calorEspecifico, 0);
  else if (p == "Vapor P") v = formatolibreria::formatoG(factorDifusividadVapor);
  else if (p == "Resistencia") v = fijo(resistencia, 3);
  else if (p == "Vapor R") v = fijo(resistividadVapor, 3);
  else if (p == "Grupo") v = grupo;
  else if (p == "Nombre completo") v = nombreCompleto;
  else if (p == "Brimsel") v = nombreBrimsel;
  else v.clear();
}

void Material::DamePropiedad(const std::string& p, float& v) {
  if (p == "Espesor") v = espesor;
  else if (p == "EspesorMinimo") v = espesorMinimo;
  else if (p == "EspesorMaximo") v = espesorMaximo;
  else if (p == "Conductividad") v = conductividad;
  else if (p == "Densidad") v = densidad;
  else if (p == "Calor especifico") v = calorEspecifico;
  else if (p == "Vapor P") v = factorDifusividadVapor;
  else if (p == "Resistencia") v = resistencia;
  else if (p == "Vapor R") v = resistividadVapor;
  else v = 0;
}

void Material::DamePropiedad(const std::string& p, bool& v) {
  if (p == "Cambio Espesor") v = cambioEspesor;
  else if (p == "Obsoleto") v = obsoleto;
}

void Material::DameColor(const std::string& p, int& e) {
  if (p == "Nombre") e = estadoNombre;
  else if (p == "Tipologia") e = estadoTipologia;
  else if (p == "Espesor") e = estadoEspesor;
  else if (p == "Conductividad") e = estadoConductividad;
  else if (p == "Densidad") e = estadoDensidad;
  else if (p == "Calor especifico") e = estadoCalorEspecifico;
  else if (p == "Vapor P") e = estadoFactorDifusividadVapor;
  else if (p == "Resistencia") e = estadoResistencia;
  else if (p == "Vapor R") e = estadoResistividadVapor;
  else if (p == "Grupo") e = estadoGrupo;
  else if (p == "Nombre completo") e = estadoNombreCompleto;
  else e = estadovalor::kPorDefecto;
}

void Material::PonNombre(const std::string& texto) {
  if (!NombreValido(texto)) {
    estadoNombre = estadovalor::kRechazado;
    return;
  }
  estadoNombre = estadovalor::kTecleado;
  if (padre && padre->TieneNombre(texto)) return;
  nombre = texto;
}

void Material::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Nombre") PonNombre(v);
  else if (p == "Tipologia") AsignaCadena(tipologia, estadoTipologia, v, kPropiedades);
  else if (p == "Imagen") AsignaCadena(imagen, estadoImagen, v, "");
  else if (p == "Espesor") AsignaReal(espesor, estadoEspesor, v, 0.00001f, 5.0f, 0.1f);
  // The limits stay inside the thickness range and in order: the smallest up to the
  // largest, the largest from the smallest.
  else if (p == "EspesorMinimo")
    AsignaReal(espesorMinimo, estadoEspesorMinimo, v, 0.00001f, espesorMaximo, 0.001f);
  else if (p == "EspesorMaximo")
    AsignaReal(espesorMaximo, estadoEspesorMaximo, v, espesorMinimo, 5.0f, 2.0f);
  else if (p == "Conductividad") AsignaReal(conductividad, estadoConductividad, v, 0.00001f, 500.0f, 0.6f);
  else if (p == "Densidad") AsignaReal(densidad, estadoDensidad, v, 0.00001f, 15000.0f, 1500.0f);
  else if (p == "Calor especifico") AsignaReal(calorEspecifico, estadoCalorEspecifico, v, 0.00001f, 8000.0f, 800.0f);
  else if (p == "Vapor P") AsignaReal(factorDifusividadVapor, estadoFactorDifusividadVapor, v, 1.0f, 1e30f, 1.0f);
  else if (p == "Resistencia") AsignaReal(resistencia, estadoResistencia, v, 0.00001f, 1000.0f, 0.2f);
  else if (p == "Vapor R") AsignaReal(resistividadVapor, estadoResistividadVapor, v, 0.055f, 1e20f, 0.055f);
  else if (p == "Grupo") grupo = v;
  else if (p == "Nombre completo") nombreCompleto = v;
  else if (p == "Brimsel") nombreBrimsel = v;
  else if (p == "Libreria") deLibreria = (v == "YES");
}

void Material::PonPropiedad(const std::string& p, float v) {
  if (p == "Espesor") espesor = v;
  else if (p == "Conductividad") conductividad = v;
  else if (p == "Densidad") densidad = v;
  else if (p == "Calor especifico") calorEspecifico = v;
  else if (p == "Vapor P") factorDifusividadVapor = v;
  else if (p == "Resistencia") resistencia = v;
  else if (p == "Vapor R") resistividadVapor = v;
}

void Material::PonPropiedad(const std::string& p, bool v) {
  if (p == "Libreria") deLibreria = v;
  else if (p == "Cambio Espesor") cambioEspesor = v;
  else if (p == "Utilizado") utilizado = v;
}

// ---- Readers.

void Material::LeeBDL(LeerBDL& l) {
  estadoNombre = estadovalor::kLeido;
  std::string t;
  int e = 0;
  if (l.LeeCadena("TYPE ", t) == 0) {
    Util::QuitaComillas(t);
    traduceTipo(t, tipologia);
    estadoTipologia = estadovalor::kLeido;
  }
  std::string completo;
  LeeCadena(&l, "NAME ", completo, estadoNombreCompleto);
  nombreCompleto = completo.empty() ? nombre : completo;
  std::string g;
  LeeCadena(&l, "GROUP", g, estadoGrupo);
  grupo = g.empty() ? "Otro" : g;
  std::string im;
  if (l.LeeCadena("IMAGE", im) == 0) {
    Util::QuitaComillas(im);
    imagen = ImagenSegura(im);
    estadoImagen = estadovalor::kLeido;
  }
  LeeReal(&l, "CONDUCTIVITY", conductividad, estadoConductividad);
  LeeReal(&l, "THICKNESS", espesor, estadoEspesor);
  t.clear();
  if (l.LeeCadena("THICKNESS_CHANGE", t) == 0) {
    cambioEspesor = (t != "NO");
    estadoEspesor = estadovalor::kLeido;
  } else {
    cambioEspesor = true;
  }
  LeeReal(&l, "THICKNESS_MAX", espesorMaximo, estadoEspesorMaximo);
  LeeReal(&l, "THICKNESS_MIN", espesorMinimo, estadoEspesorMinimo);
  LeeReal(&l, "DENSITY", densidad, estadoDensidad);
  LeeReal(&l, "SPECIFIC-HEAT", calorEspecifico, estadoCalorEspecifico);
  LeeReal(&l, "VAPOUR-DIFFUSIVITY-FACTOR", factorDifusividadVapor, estadoFactorDifusividadVapor);
  LeeReal(&l, "RESISTANCE", resistencia, estadoResistencia);
  LeeReal(&l, "VAPOUR-RESISTIVITY", resistividadVapor, estadoResistividadVapor);
  LeeCadena(&l, "NAME_BRIMSEL", nombreBrimsel, e);
  t.clear();
  LeeCadena(&l, "LIBRARY ", t, e);
  if (t == "YES") deLibreria = true;
  // The used mark has a value of its own: a block without it is not used.
  t.clear();
  LeeCadena(&l, "UTIL ", t, e);
  utilizado = (t == "YES");
  t.clear();
  LeeCadena(&l, "OBSOLETE ", t, e);
  if (t == "YES") obsoleto = true;
}

void Material::LeeLibreria(LeerBDL& l) {
  estadoNombre = estadovalor::kLeido;
  std::string t;
  int e = 0;
  if (l.LeeCadena("TYPE", t) == 0) {
    Util::QuitaComillas(t);
    traduceTipo(t, tipologia);
    estadoTipologia = estadovalor::kLeido;
  }
  LeeCadena(&l, "NAME", nombreCompleto, estadoNombreCompleto);
  LeeCadena(&l, "GROUP", grupo, estadoGrupo);
  std::string im;
  if (l.LeeCadena("IMAGE", im) == 0) {
    Util::QuitaComillas(im);
    imagen = ImagenSegura(im);
    estadoImagen = estadovalor::kLeido;
  }
  LeeReal(&l, "TH", espesor, estadoEspesor);
  LeeReal(&l, "COND", conductividad, estadoConductividad);
  LeeReal(&l, "DENS", densidad, estadoDensidad);
  LeeReal(&l, "S-H", calorEspecifico, estadoCalorEspecifico);
  LeeReal(&l, "V-DIF", factorDifusividadVapor, estadoFactorDifusividadVapor);
  LeeReal(&l, "RESISTANCE", resistencia, estadoResistencia);
  LeeReal(&l, "V-RES", resistividadVapor, estadoResistividadVapor);
  t.clear();
  LeeCadena(&l, "LIBRARY ", t, e);
  if (t == "YES") deLibreria = true;
  t.clear();
  LeeCadena(&l, "UTIL ", t, e);
  utilizado = (t == "YES");
}

// ---- Writers.

void Material::EscribeBloque(std::ostream& s, bool formaLibreria) {
  // Library elements come from the standard catalogue and are not repeated.
  if (deLibreria) return;
  s << entreComillas(nombre) << " = MATERIAL\n";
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
  s << "    VAPOUR-DIFFUSIVITY-FACTOR = " << g14(factorDifusividadVapor) << '\n';
  s << "    NAME          = " << entreComillas(nombreCompleto) << '\n';
  if (!grupo.empty()) s << "    GROUP         = " << entreComillas(grupo) << '\n';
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
  if (nombreBrimsel.empty()) nombreBrimsel = nombre.size() <= 32 ? nombre : nombre.substr(nombre.size() - 32);
  s << entreComillas(nombreBrimsel) << " = MATERIAL\n";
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

void Material::Copia(ObjetoBase* origen) {
  if (!origen || origen == this) return;
  // Values travel at full precision, through the number getters.
  auto real = [origen](const char* clave, float& campo) { origen->DamePropiedad(clave, campo); };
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
  if (origen->EsDeLibreria()) deLibreria = true;
}

std::int64_t Material::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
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
  if (!utilizado) return;
  celdas.push_back(nombreCompleto);
  celdas.push_back(tipologia);
  celdas.push_back(fijo(conductividad, 3));
  celdas.push_back(fijo(densidad, 2));
  celdas.push_back(fijo(calorEspecifico, 2));
  celdas.push_back(formatolibreria::formatoG(factorDifusividadVapor));
  celdas.push_back(fijo(resistencia, 2));
  celdas.push_back(deLibreria && grupo != "Aislantes" ? "--" : "SI");
}
