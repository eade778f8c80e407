#include "library/CompruebaLibreria.h"

#include <cmath>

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

struct Rango {
  const char* propiedad;  // the element's property
  const char* clave;      // its key in the files
  double minimo, maximo;
  bool minimoAbierto;  // the minimum itself is outside
  const char* que;
};

float real(ObjetoBase* o, const std::string& p) {
  float v = 0;
  o->DamePropiedad(p, v);
  return v;
}

std::string texto(ObjetoBase* o, const std::string& p) {
  std::string v;
  o->DamePropiedad(p, v);
  return v;
}

bool dentro(double v, const Rango& r) {
  return std::isfinite(v) && (r.minimoAbierto ? v > r.minimo : v >= r.minimo) && v <= r.maximo;
}

// The first source that holds the object line, or -1.
int fuenteDe(const std::vector<Fuente>& fuentes, const std::string& nombre, const std::string& palabra) {
  for (size_t i = 0; i < fuentes.size(); ++i)
    if (lugarobjeto::LineaObjeto(fuentes[i].texto, nombre, palabra) > 0) return static_cast<int>(i);
  return -1;
}

class Comprobador {
 public:
  Comprobador(const std::vector<Fuente>& f, const std::string& d, Informe& i) : fuentes(f), donde(d), informe(i) {}

  void Rangos(ObjetoBase* o, const char* palabra, const std::vector<Rango>& rangos) {
    for (const Rango& r : rangos) {
      const double v = real(o, r.propiedad);
      if (!dentro(v, r)) Fallo(o->DameNombre(), palabra, r.clave, FueraDeRango(r.clave, v, r.que));
    }
  }

  // A value the user's file did not give, which the element took from its defaults.
  void Defectos(ObjetoBase* o, int tipo, const char* palabra, const std::vector<Rango>& rangos) {
    if (fuentes.empty() || fuenteDe(fuentes, o->DameNombre(), palabra) != 0) return;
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
    informe.fallos.push_back(Lugar(fuentes, nombre, palabra, clave) + que);
  }

  const std::vector<Fuente>& fuentes;
  const std::string& donde;
  Informe& informe;
};

const std::vector<Rango> kMaterialPropiedades = {
    {"Espesor", "THICKNESS", 0, 10, true, "el espesor va de más de 0 a 10 m"},
    {"Conductividad", "CONDUCTIVITY", 0, 1e30, true, "la conductividad debe ser mayor que 0 W/mK"},
    {"Densidad", "DENSITY", 0, 1e30, true, "la densidad debe ser mayor que 0 kg/m3"},
    {"Calor especifico", "SPECIFIC-HEAT", 0, 1e30, true, "el calor específico debe ser mayor que 0 J/kgK"},
};
const std::vector<Rango> kMaterialResistencia = {
    {"Resistencia", "RESISTANCE", 0, 1e30, true, "la resistencia debe ser mayor que 0 m2K/W"},
};
const std::vector<Rango> kAcristalamiento = {
    {"Conductancia", "GLASS-CONDUCTANCE", 0, 10, true, "la transmitancia va de más de 0 a 10 W/m2K (un vidrio sencillo da 5.8)"},
};
const std::vector<Rango> kMarco = {
    {"frameConduct", "FRAME-CONDUCT", 0, 10, true, "la transmitancia va de más de 0 a 10 W/m2K"},
    {"frameAbs", "FRAME-ABS", 0, 1, false, "la absortividad va de 0 a 1"},
};
const std::vector<Rango> kHueco = {
    {"Porcentaje", "PORCENTAGE", 0, 100, false, "la fracción de marco va de 0 a 100 %"},
    {"Factor solar", "SHADING-COEF", 0, 1, false, "el factor solar va de 0 a 1"},
    {"Absortividad", "FRAME-ABS", 0, 1, false, "la absortividad va de 0 a 1"},
};

template <class Lista, class F>
void cadaElemento(Lista* lista, F f) {
  if (!lista) return;
  for (int i = 0; i < lista->NumeroHijos(); ++i) f(lista->DameHijo(i));
}

}  // namespace

std::string Lugar(const std::vector<Fuente>& fuentes, const std::string& nombre, const std::string& palabra,
                  const std::string& clave) {
  const int i = fuenteDe(fuentes, nombre, palabra);
  const std::string objeto = "objeto \"" + nombre + "\": ";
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
    const int leidos = capas->EspesoresLeidos();
    if (leidos >= 0 && leidos != materiales) {
      c.Fallo(n, "LAYERS", "THICKNESS",
              "THICKNESS da " + std::to_string(leidos) + " espesores y MATERIAL " + std::to_string(materiales) +
                  " materiales: cada capa lleva un espesor");
    } else if (leidos < 0 && materiales > 0 && !fuentes.empty() && fuenteDe(fuentes, n, "LAYERS") == 0) {
      c.informe.defectos.emplace_back(Layers::kTipo, n + ": THICKNESS no figura en " + fuentes[0].fichero +
                                                         "; cada capa toma el espesor de su material.");
    }
    const std::vector<double> espesores = capas->Espesores();
    ListaCadenas nombres;
    capas->DameLista("Materiales", nombres);
    for (size_t i = 0; i < espesores.size(); ++i)
      if (!(std::isfinite(espesores[i]) && espesores[i] > 0))
        c.Fallo(n, "LAYERS", "THICKNESS",
                "THICKNESS: el espesor " + numeroc::formato("%g", espesores[i]) + " de la capa " +
                    std::to_string(i + 1) + (i < nombres.size() ? " (" + nombres[i] + ")" : std::string()) +
                    " debe ser mayor que 0 m");
  });
  cadaElemento(bdAcristalamientos::Registrada(tipoLista), [&](ObjetoBase* v) {
    if (texto(v, "Tipo") == "GLASS-TYPE-CODE") return;
    c.Rangos(v, "GLASS-TYPE", kAcristalamiento);
    // The file gives the shading coefficient, which the glazing keeps as a solar factor.
    const double coeficiente = real(v, "Factor solar") / static_cast<double>(Acristalamiento::kRelacionSombra);
    if (!(coeficiente >= 0 && coeficiente <= 1.0 + 1e-6))
      c.Fallo(v->DameNombre(), "GLASS-TYPE", "SHADING-COEF",
              FueraDeRango("SHADING-COEF", coeficiente, "el coeficiente de sombra va de 0 a 1"));
  });
  cadaElemento(bdMarcos::Registrada(tipoLista), [&](ObjetoBase* m) { c.Rangos(m, "NAME-FRAME", kMarco); });
  cadaElemento(bdHuecos::Registrada(tipoLista), [&](ObjetoBase* o) {
    auto* h = dynamic_cast<Hueco*>(o);
    if (!h) return;
    c.Rangos(h, "GAP", kHueco);
    for (const auto& [clave, nombre] : h->ElementosNoEncontrados())
      c.Falta(h->DameNombre(), "GAP", clave, nombre, clave == "GLASS-TYPE" ? "ningún vidrio (GLASS-TYPE)" : "ningún marco (NAME-FRAME)");
  });
}

}  // namespace compruebalibreria
