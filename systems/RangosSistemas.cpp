#include "systems/RangosSistemas.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>

#include "core/FabricaHijos.h"
#include "core/ObjetoBase.h"
#include "core/RechazosValor.h"
#include "systems/LectoresXML.h"
#include "systems/demandaACS.h"

namespace rangossistemas {

namespace {

using Lee = std::function<void(ObjetoBase&, const pugi::xml_node&)>;

// Limits this high stand for no limit in the classes.
constexpr double kSinLimite = 1e10;

// The classes' limits are singles: their digits, not the double's.
std::string cifra(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.7g", v);
  return b;
}

std::string queSeEspera(const rechazosvalor::Rechazo& r) {
  if (r.maximo >= kSinLimite) return "ha de ser al menos " + cifra(r.minimo);
  return "ha de estar entre " + cifra(r.minimo) + " y " + cifra(r.maximo);
}

// The refusals of a fresh object of the kind reading the element.
std::vector<rechazosvalor::Rechazo> lee(int tipo, const std::string& temporal, const Lee& lector,
                                        const pugi::xml_node& e) {
  rechazosvalor::Recoge recoge;
  if (std::unique_ptr<ObjetoBase> o = FabricaHijos::crea(tipo, temporal)) lector(*o, e);
  return std::move(recoge.rechazos);
}

class Rangos {
 public:
  Rangos(const lugarsistemas::Lugar& lugar, std::vector<std::string>& fallos)
      : lugar_(lugar), fallos_(fallos), dichos_(fallos.size()) {}

  // Each refusal is the child's whose coming into the element brings it: the element is
  // read again child by child only when it has refusals at all.
  void Elemento(int tipo, const std::string& temporal, const Lee& lector, const pugi::xml_node& e) {
    if (lee(tipo, temporal, lector, e).empty()) return;
    pugi::xml_document parcial;
    pugi::xml_node copia = parcial.append_child(e.name());
    for (pugi::xml_attribute a : e.attributes()) copia.append_copy(a);
    size_t antes = 0;
    for (pugi::xml_node hijo : e.children()) {
      if (hijo.type() != pugi::node_element) continue;
      copia.append_copy(hijo);
      const std::vector<rechazosvalor::Rechazo> r = lee(tipo, temporal, lector, copia);
      for (size_t i = antes; i < r.size(); ++i) Fallo(hijo, e, r[i]);
      antes = std::max(antes, r.size());
    }
  }

 private:
  void Fallo(const pugi::xml_node& hijo, const pugi::xml_node& e, const rechazosvalor::Rechazo& r) {
    const std::string clave = hijo.name();
    // A field the file's other checks already refused is told once.
    const std::string donde = lugar_.Fallo(hijo, e, clave + " ");
    for (size_t i = 0; i < dichos_; ++i)
      if (fallos_[i].rfind(donde, 0) == 0 || fallos_[i].rfind(lugar_.Fallo(hijo, e, clave + ":"), 0) == 0) return;
    const std::string valor = lugarsistemas::sinComillas(hijo.text().get());
    fallos_.push_back(lugar_.Fallo(hijo, e,
                                   r.noNumero ? clave + " = \"" + valor + "\": no es un número"
                                              : clave + " = " + valor + ": " + queSeEspera(r)));
  }

  const lugarsistemas::Lugar& lugar_;
  std::vector<std::string>& fallos_;
  const size_t dichos_;  // the faults of the other checks
};

// A demand's reader, and its mains temperature as the window takes it.
void leeDemanda(ObjetoBase& o, const pugi::xml_node& e) {
  auto* d = dynamic_cast<demandaACS*>(&o);
  if (!d) return;
  d->LeeXML(e);
  if (const pugi::xml_node red = e.child("TRed")) d->PonPropiedad("TredLibre", red.text().get());
}

}  // namespace

void Comprueba(const pugi::xml_node& edificio, const lugarsistemas::Lugar& lugar, std::vector<std::string>& fallos) {
  struct Grupo {
    const char* nombre;
    lectoresxml::Grupo grupo;
  };
  static const Grupo kGrupos[] = {{"Equipos", lectoresxml::Grupo::Equipos},
                                  {"UnidadesTerminales", lectoresxml::Grupo::UnidadesTerminales},
                                  {"Sistemas", lectoresxml::Grupo::Sistemas}};
  Rangos rangos(lugar, fallos);
  for (pugi::xml_node g : edificio.children()) {
    if (g.type() != pugi::node_element) continue;
    const std::string_view cual = g.attribute("nombre").value();
    for (pugi::xml_node e : g.children()) {
      if (e.type() != pugi::node_element) continue;
      const std::string nombre = e.attribute("nombre").value();
      if (cual == "DemandasACS") {
        rangos.Elemento(demandaACS::kTipo, "Demanda_ACS", leeDemanda, e);
        continue;
      }
      for (const Grupo& x : kGrupos) {
        if (cual != x.nombre) continue;
        // A class nobody knows is the other checks' to refuse.
        if (const lectoresxml::Lector* l = lectoresxml::Busca(x.grupo, e.name()))
          rangos.Elemento(l->tipo, l->temporal,
                          [l, nombre](ObjetoBase& o, const pugi::xml_node& n) { l->lee(o, nombre, n); }, e);
      }
    }
  }
}

}  // namespace rangossistemas
