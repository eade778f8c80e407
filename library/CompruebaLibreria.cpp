/*
 * Checks the library lists registered for one list type against the dictionary's ranges and
 * against each other, and adds what it finds to an Informe. Comprueba walks materials,
 * constructions, glazings, frames and openings through a Comprobador, which builds the messages.
 * Values out of range and names that match no element go to fallos; values the user's file left
 * out go to defectos. The order of the sources matters: the first is taken as the user's own file,
 * and an object is placed in the first source that holds it.
 */
#include "library/CompruebaLibreria.h"

#include <cmath>

#include "core/DeclaracionesBDL.h"
#include "core/LugarObjeto.h"
#include "core/NumeroC.h"
#include "library/Acristalamiento.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/Marco.h"
#include "library/Material.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "library/bdMateriales.h"

namespace compruebalibreria {

namespace {

// A property of the element and the keyword the files give it under; its range is the
// dictionary's.
struct Rango {
  const char* propiedad;
  const char* clave;
  const char* que;  // the property in the user's words, before its range
};

float real(ObjetoBase* o, const std::string& p) {
  // Starts at 0 because a getter may leave its argument untouched when it does not know the
  // property.
  float v = 0;
  o->DamePropiedad(p, v);
  return v;
}

std::string texto(ObjetoBase* o, const std::string& p) {
  std::string v;
  o->DamePropiedad(p, v);
  return v;
}

// The maximum is always allowed, the minimum only when the dictionary does not mark it open: with
// an open minimum of 0, the value 0 fails. Infinity and NaN fail whatever the range.
bool dentro(double v, const declaracionesbdl::Clave& c) {
  return std::isfinite(v) && (c.minimoAbierto ? v > c.minimo : v >= c.minimo) && v <= c.maximo;
}

// The first source that holds the object line, or -1.
int fuenteDe(const std::vector<Fuente>& fuentes, const std::string& nombre, const std::string& palabra) {
  for (size_t i = 0; i < fuentes.size(); ++i)
    if (lugarobjeto::LineaObjeto(fuentes[i].texto, nombre, palabra) > 0) return static_cast<int>(i);
  return -1;
}

class Comprobador {
 public:
  // Keeps references, not copies, so the three arguments must outlive the checker; Comprueba uses
  // it only within its own call.
  Comprobador(const std::vector<Fuente>& f, const std::string& d, Informe& i) : fuentes(f), donde(d), informe(i) {}

  void Rangos(ObjetoBase* o, const char* palabra, const std::vector<Rango>& rangos) {
    for (const Rango& r : rangos) {
      const double v = real(o, r.propiedad);
      const declaracionesbdl::Clave& c = declaracionesbdl::Declarada(palabra, r.clave);
      if (!dentro(v, c))
        Fallo(o->DameNombre(), palabra, r.clave, FueraDeRango(r.clave, v, r.que + declaracionesbdl::Rango(c)));
    }
  }

  // A value the user's file did not give, which the element took from its defaults.
  void Defectos(ObjetoBase* o, int tipo, const char* palabra, const std::vector<Rango>& rangos) {
    // Only objects found in the first source are looked at. One that comes from a later source, or
    // from none, says nothing about what the user left out.
    if (fuentes.empty() || fuenteDe(fuentes, o->DameNombre(), palabra) != 0) return;
    // A line of 0 means the object's block lacks the key, so the value the element holds now is
    // the default, and that value is quoted.
    for (const Rango& r : rangos)
      if (lugarobjeto::LineaClave(fuentes[0].texto, o->DameNombre(), palabra, r.clave) == 0)
        informe.defectos.emplace_back(tipo, o->DameNombre() + ": " + r.clave + " no figura en " + fuentes[0].fichero +
                                                 "; se toma el valor por defecto " +
                                                 numeroc::formato("%g", static_cast<double>(real(o, r.propiedad))) +
                                                 ".");
  }

  void Falta(const std::string& nombre, const char* palabra, const std::string& clave, const std::string& nombrado,
             const std::string& queEs) {
    Fallo(nombre, palabra, clave,
          clave + " = \"" + nombrado + "\": no hay " + queEs + " con ese nombre " + donde);
  }

  void Fallo(const std::string& nombre, const char* palabra, const std::string& clave, const std::string& que) {
    // Each failure starts with its place, so the message passed in holds only the reason.
    informe.fallos.push_back(Lugar(fuentes, nombre, palabra, clave) + que);
  }

  const std::vector<Fuente>& fuentes;
  const std::string& donde;
  Informe& informe;
};

// The first column must match a name the element's DamePropiedad knows, the second a key declared
// for the block's word. The third ends in a blank because the range text is joined straight to it.
const std::vector<Rango> kMaterialPropiedades = {
    {"Espesor", "THICKNESS", "el espesor va "},
    {"Conductividad", "CONDUCTIVITY", "la conductividad va "},
    {"Densidad", "DENSITY", "la densidad va "},
    {"Calor especifico", "SPECIFIC-HEAT", "el calor específico va "},
};
const std::vector<Rango> kMaterialResistencia = {
    {"Resistencia", "RESISTANCE", "la resistencia va "},
};
const std::vector<Rango> kAcristalamiento = {
    {"Conductancia", "GLASS-CONDUCTANCE", "la transmitancia va "},
};
const std::vector<Rango> kMarco = {
    {"frameConduct", "FRAME-CONDUCT", "la transmitancia va "},
    {"frameAbs", "FRAME-ABS", "la absortividad va "},
};
const std::vector<Rango> kHueco = {
    {"Porcentaje", "PORCENTAGE", "la fracción de marco va "},
    {"Factor solar", "SHADING-COEF", "el factor solar va "},
    {"Absortividad", "FRAME-ABS", "la absortividad va "},
};

template <class Lista, class F>
void cadaElemento(Lista* lista, F f) {
  // A list type with no registered list of this kind is skipped, not reported.
  if (!lista) return;
  for (int i = 0; i < lista->NumeroHijos(); ++i) f(lista->DameHijo(i));
}

}  // namespace

std::string Lugar(const std::vector<Fuente>& fuentes, const std::string& nombre, const std::string& palabra,
                  const std::string& clave) {
  const int i = fuenteDe(fuentes, nombre, palabra);
  const std::string objeto = "objeto \"" + nombre + "\": ";
  // With no source holding the object there is no line to give: the place is the first file and
  // the object's name, or the name alone when there are no sources.
  if (i < 0) return (fuentes.empty() ? std::string() : fuentes[0].fichero + ", ") + objeto;
  const Fuente& f = fuentes[static_cast<size_t>(i)];
  return lugarobjeto::Lugar(f.fichero, f.texto, nombre, palabra, clave) + ", " + objeto;
}

std::string FueraDeRango(const std::string& clave, double valor, const std::string& que) {
  return clave + " = " + numeroc::formato("%g", valor) + ": " + que;
}

void Comprueba(std::uint8_t tipoLista, const std::vector<Fuente>& fuentes, const std::string& donde,
               Informe& informe) {
  Comprobador c(fuentes, donde, informe);
  cadaElemento(bdMateriales::Registrada(tipoLista), [&](ObjetoBase* m) {
    // A material given by its resistance is checked on that value alone; the other kinds are
    // checked on thickness, conductivity, density and specific heat. The same choice decides which
    // missing keys are reported as defaults.
    const bool resistencia = texto(m, "Tipologia") == "RESISTENCIA";
    const std::vector<Rango>& rangos = resistencia ? kMaterialResistencia : kMaterialPropiedades;
    c.Rangos(m, "MATERIAL", rangos);
    c.Defectos(m, Material::kTipo, "MATERIAL", rangos);
  });
  cadaElemento(bdCerramientos::Registrada(tipoLista), [&](ObjetoBase* o) {
    auto* capas = dynamic_cast<Layers*>(o);
    if (!capas) return;
    const std::string& n = capas->DameNombre();
    for (const std::string& m : capas->MaterialesNoEncontrados()) c.Falta(n, "LAYERS", "MATERIAL", m, "ningún material (MATERIAL)");
    const int materiales = capas->NumeroCapas();
    // A negative count stands for a construction without THICKNESS, which is no failure: the
    // layers take their materials' thickness. Once given, the key must have one value per
    // material: 2 thicknesses for 3 materials fail.
    const int leidos = capas->EspesoresLeidos();
    if (leidos >= 0 && leidos != materiales) {
      c.Fallo(n, "LAYERS", "THICKNESS",
              "THICKNESS da " + std::to_string(leidos) + " espesores y MATERIAL " + std::to_string(materiales) +
                  " materiales: cada capa lleva un espesor");
    } else if (leidos < 0 && materiales > 0 && !fuentes.empty() && fuenteDe(fuentes, n, "LAYERS") == 0) {
      // Reported as a default only when the user's own file holds the construction, as Defectos
      // does for single values.
      c.informe.defectos.emplace_back(Layers::kTipo, n + ": THICKNESS no figura en " + fuentes[0].fichero +
                                                         "; cada capa toma el espesor de su material.");
    }
    const std::vector<double> espesores = capas->Espesores();
    ListaCadenas nombres;
    capas->DameLista("Materiales", nombres);
    const declaracionesbdl::Clave& espesor = declaracionesbdl::Declarada("LAYERS", "THICKNESS");
    // The thicknesses in use are checked one by one, wherever they came from, and layers are
    // counted from 1 in the message. The name is added only if the list of materials reaches that
    // far.
    for (size_t i = 0; i < espesores.size(); ++i)
      if (!dentro(espesores[i], espesor))
        c.Fallo(n, "LAYERS", "THICKNESS",
                "THICKNESS: el espesor " + numeroc::formato("%g", espesores[i]) + " de la capa " +
                    std::to_string(i + 1) + (i < nombres.size() ? " (" + nombres[i] + ")" : std::string()) +
                    " va " + declaracionesbdl::Rango(espesor));
  });
  cadaElemento(bdAcristalamientos::Registrada(tipoLista), [&](ObjetoBase* v) {
    // A glazing given by a code has no values of its own in the file, so there is nothing there to
    // check.
    if (texto(v, "Tipo") == "GLASS-TYPE-CODE") return;
    c.Rangos(v, "GLASS-TYPE", kAcristalamiento);
    // The file gives the shading coefficient, which the glazing keeps as a solar factor.
    // The division may leave a hair above the bound: the tolerance keeps 1 itself in.
    const double coeficiente = real(v, "Factor solar") / static_cast<double>(Acristalamiento::kRelacionSombra);
    // A copy, since its maximum is widened below and the dictionary's entry must stay as it is.
    // The range text is made before the widening so that the message shows the declared limit.
    declaracionesbdl::Clave sombra = declaracionesbdl::Declarada("GLASS-TYPE", "SHADING-COEF");
    const std::string rango = declaracionesbdl::Rango(sombra);
    sombra.maximo += 1e-6;
    if (!dentro(coeficiente, sombra))
      c.Fallo(v->DameNombre(), "GLASS-TYPE", "SHADING-COEF",
              FueraDeRango("SHADING-COEF", coeficiente, "el coeficiente de sombra va " + rango));
  });
  cadaElemento(bdMarcos::Registrada(tipoLista), [&](ObjetoBase* m) { c.Rangos(m, "NAME-FRAME", kMarco); });
  cadaElemento(bdHuecos::Registrada(tipoLista), [&](ObjetoBase* o) {
    auto* h = dynamic_cast<Hueco*>(o);
    if (!h) return;
    c.Rangos(h, "GAP", kHueco);
    // Each pair holds the key of the missing reference and the name it gave; the key decides
    // whether the message speaks of a glass or a frame.
    for (const auto& [clave, nombre] : h->ElementosNoEncontrados())
      c.Falta(h->DameNombre(), "GAP", clave, nombre, clave == "GLASS-TYPE" ? "ningún vidrio (GLASS-TYPE)" : "ningún marco (NAME-FRAME)");
  });
}

}  // namespace compruebalibreria
