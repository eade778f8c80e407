/*
 * Checks that the systems, equipment, terminal units and correction tables of a building's XML
 * agree with each other, and adds a text for each disagreement to the caller's list. Comprueba
 * makes one Coherencia per call, which first indexes equipment and units by name and then goes
 * through the systems in document order. That order matters: the first system to claim a unit or a
 * zone's service keeps it, and the fault is told at the later one. Names that lead nowhere and
 * unreadable numbers are passed over here.
 */
#include "systems/CoherenciaSistemas.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

namespace coherenciasistemas {

namespace {

using lugarsistemas::formato;
using lugarsistemas::nombraAlgo;
using lugarsistemas::numero;
using lugarsistemas::sinComillas;

constexpr const char* kAcumulador = "EQ_Acumulador_AC";

// What a system kind is made of: the classes of its generators and of its terminal
// units (none: it has no units), and whether it heats water through emitters only.
struct Clase {
  const char* sistema;
  // Class names compared with the XML element names, so they must match them letter by letter; the
  // views point at string literals, which outlive the table.
  std::vector<std::string_view> equipos;
  std::vector<std::string_view> unidades;
  // When true, any cooling its generators could give is dropped before the zones are served.
  bool agua;
};

// Built on first use and never changed afterwards, which keeps the pointers returned by claseDe
// valid.
const std::vector<Clase>& clases() {
  static const std::vector<Clase> v = {
      {"SIS_UNIZONA", {"EQ_ED_AireAire_BDC", "EQ_ED_AireAire_SF", "EQ_CalefaccionElectrica", "EQ_RendimientoCte"}, {}, false},
      {"SIS_CAL_MULTIZONA_AGUA", {"EQ_Caldera", "EQ_ED_AireAgua_BDC", "EQ_RendimientoCte"}, {"UT_AguaCaliente"}, true},
      {"SIS_MIXTO", {"EQ_Caldera", "EQ_ED_AireAgua_BDC", "EQ_RendimientoCte"}, {"UT_AguaCaliente"}, true},
      {"SIS_ACS", {"EQ_Caldera", "EQ_ED_AireAgua_BDC", "EQ_RendimientoCte"}, {}, true},
      {"SIS_MULTIZONA_ED", {"EQ_ED_UnidadExterior", "EQ_RendimientoCte"}, {"UT_ED_UnidadInterior"}, false},
      {"SIS_MULTIZONA_ED2", {"EQ_ED_UnidadExterior", "EQ_RendimientoCte"}, {"UT_ED_UnidadInterior"}, false},
      {"SIS_MULTIZONA_CD", {"EQ_ED_AireAire_BDC", "EQ_ED_AireAire_SF", "EQ_RendimientoCte"}, {"UT_ImpulsionAire"}, false},
      {"SIS_MULTIZONA_CD2", {"EQ_ED_AireAire_BDC", "EQ_ED_AireAire_SF", "EQ_RendimientoCte"}, {"UT_ImpulsionAire"}, false},
  };
  return v;
}

const Clase* claseDe(std::string_view sistema) {
  for (const Clase& c : clases())
    if (sistema == c.sistema) return &c;
  return nullptr;
}

// Joins the names as a Spanish alternative: one gives "A", two give "A o B", three give "A, B o
// C".
std::string lista(const std::vector<std::string_view>& v) {
  std::string t;
  for (size_t i = 0; i < v.size(); ++i) t += (i == 0 ? "" : i + 1 == v.size() ? " o " : ", ") + std::string(v[i]);
  return t;
}

bool logico(const std::string& t) { return t == "True" || t == "true" || t == "-1" || t == "1"; }

// The number in the child element, or siFalta when numero does not accept its text; a readable 0
// is returned as 0, which the callers tell apart from the default.
double valor(const pugi::xml_node& e, const char* clave, double siFalta) {
  double v = 0;
  return numero(sinComillas(e.child(clave).text().get()), v) ? v : siFalta;
}

// The services an equipment gives: heating and cooling.
std::pair<bool, bool> serviciosDe(const pugi::xml_node& equipo) {
  // The constant-efficiency equipment declares its services in daCal and daRef; for the others the
  // class decides. A class in neither list, such as the accumulator, gives no service.
  const std::string_view c = equipo.name();
  if (c == "EQ_RendimientoCte")
    return {logico(equipo.child("daCal").text().get()), logico(equipo.child("daRef").text().get())};
  const bool calienta = c == "EQ_Caldera" || c == "EQ_CalefaccionElectrica" || c == "EQ_ED_AireAgua_BDC" ||
                        c == "EQ_ED_AireAire_BDC" || c == "EQ_ED_UnidadExterior";
  const bool enfria = c == "EQ_ED_AireAire_BDC" || c == "EQ_ED_AireAire_SF" || c == "EQ_ED_UnidadExterior";
  return {calienta, enfria};
}

const char* const kServicios[2] = {"la calefacción", "la refrigeración"};

// Holds the state of one run. Indexa has to come before the first Sistema, or every reference
// would look missing and be skipped. The place helper and the fault list are held by reference,
// and the indexed nodes are handles into the XML document, so all three must outlive the object.
class Coherencia {
 public:
  Coherencia(const lugarsistemas::Lugar& lugar, std::vector<std::string>& fallos) : lugar_(lugar), fallos_(fallos) {}

  void Indexa(const pugi::xml_node& edificio) {
    for (pugi::xml_node g : edificio.children()) {
      const std::string_view cual = g.attribute("nombre").value();
      for (pugi::xml_node e : g.children()) {
        if (e.type() != pugi::node_element) continue;
        // emplace keeps the first element of a repeated name, so references resolve to that one.
        if (cual == "Equipos") equipos_.emplace(e.attribute("nombre").value(), e);
        else if (cual == "UnidadesTerminales") unidades_.emplace(e.attribute("nombre").value(), e);
        if (cual == "Equipos" || cual == "UnidadesTerminales") Sensible(e);
        if (cual == "FactoresDeCorreccion" && std::string_view(e.name()) == "TablaComportamiento") Tabla(e);
      }
    }
  }

  // Gathers what the system's generators can do, then hands those services to its zones: directly
  // for a single-zone system, through the terminal units for the rest.
  void Sistema(const pugi::xml_node& s) {
    const Clase* clase = claseDe(s.name());
    if (!clase) return;  // a class nobody knows is refused by the file's other checks
    bool calienta = false, enfria = false;
    // Resolves one reference to equipment and adds its services to the system's. Equipment of the
    // wrong class is told and adds nothing, so the zones are not checked against services the
    // system should not have.
    auto equipo = [&](const pugi::xml_node& n, bool acumulador) {
      const std::string nombre = sinComillas(n.text().get());
      const auto i = equipos_.find(nombre);
      if (!nombraAlgo(nombre) || i == equipos_.end()) return;  // a missing one is told elsewhere
      const std::string_view c = i->second.name();
      // An accumulator is checked for its class alone and leaves before the services are added.
      if (acumulador) {
        if (c != kAcumulador)
          Fallo(n, s, std::string(n.name()) + " = \"" + nombre + "\": es un equipo " + std::string(c) +
                          ", y el acumulador de un sistema ha de ser un " + kAcumulador);
        return;
      }
      if (std::find(clase->equipos.begin(), clase->equipos.end(), c) == clase->equipos.end()) {
        Fallo(n, s, std::string(n.name()) + " = \"" + nombre + "\": un equipo " + std::string(c) +
                        " no puede ser el de un sistema " + s.name() + ", que lleva un " + lista(clase->equipos));
        return;
      }
      const auto [cal, ref] = serviciosDe(i->second);
      // The services add up: one generator that heats and another that cools make a system that
      // does both.
      calienta = calienta || cal;
      enfria = enfria || ref;
    };
    // A generator may stand directly under the system as Equipo or inside an Equipos list; both
    // forms go through the same check.
    for (pugi::xml_node n : s.children()) {
      const std::string_view clave = n.name();
      if (clave == "Equipo") equipo(n, false);
      else if (clave == "EquipoAcumulador") equipo(n, true);
      else if (clave == "Equipos")
        for (pugi::xml_node i : n.children("Equipo")) equipo(i, false);
    }
    // Water systems heat, whatever else their generators could do.
    if (clase->agua) enfria = false;
    // This kind names its one zone in its own zona element and has no units, so Unidades would
    // have nothing to pair.
    if (std::string_view(s.name()) == "SIS_UNIZONA") {
      if (const pugi::xml_node z = s.child("zona")) Sirve(s, z, sinComillas(z.text().get()), calienta, enfria);
      return;
    }
    Unidades(s, *clase, calienta, enfria);
  }

 private:
  // The system's terminal units: of its kind, its own, each in one of its zones, and
  // each of its zones with one of them.
  void Unidades(const pugi::xml_node& s, const Clase& clase, bool calienta, bool enfria) {
    const std::string sistema = s.attribute("nombre").value();
    const pugi::xml_node zonas = s.child("Zonas");
    // listadas holds the zones the system declares, conUnidad those where a unit of the right
    // class was found; the closing loop compares them.
    std::set<std::string> listadas, conUnidad;
    for (pugi::xml_node z : zonas.children())
      if (z.type() == pugi::node_element) listadas.insert(sinComillas(z.text().get()));
    for (pugi::xml_node n : s.child("UnidadesTerminales").children()) {
      if (n.type() != pugi::node_element) continue;
      const std::string nombre = sinComillas(n.text().get());
      const auto i = unidades_.find(nombre);
      if (!nombraAlgo(nombre) || i == unidades_.end()) continue;
      const pugi::xml_node u = i->second;
      const std::string_view c = u.name();
      if (std::find(clase.unidades.begin(), clase.unidades.end(), c) == clase.unidades.end()) {
        Fallo(n, s, std::string(n.name()) + " = \"" + nombre + "\": una unidad " + std::string(c) + " no puede ser de un sistema " +
                        s.name() +
                        (clase.unidades.empty() ? std::string(", que no tiene unidades terminales")
                                                : ", que lleva unidades " + lista(clase.unidades)));
        continue;
      }
      const std::string zona = sinComillas(u.child("zona").text().get());
      // Recorded before the ownership and zone checks, so a unit that fails one of them does not
      // also bring the fault that its zone has no unit.
      conUnidad.insert(zona);
      // The insertion fails when the name is already taken, and otro then gives the first owner. A
      // unit listed twice by the same system is told too.
      if (const auto [otro, nuevo] = duenos_.emplace(nombre, sistema); !nuevo) {
        Fallo(n, s, std::string(n.name()) + " = \"" + nombre + "\": la unidad ya es del sistema \"" + otro->second +
                        "\", y cada unidad terminal es de un solo sistema");
        continue;
      }
      // A system without a Zonas element has nothing to compare with, so its units are accepted in
      // whatever zone they name.
      if (zonas && !listadas.count(zona)) {
        Fallo(n, s, std::string(n.name()) + " = \"" + nombre + "\": la unidad está en la zona \"" + zona +
                        "\", que no es ninguna de las zonas del sistema");
        continue;
      }
      // An indoor unit heats or cools as its own capacities say.
      const bool interior = c == "UT_ED_UnidadInterior";
      // A capacity of 0 takes the service away. With heating 0 and cooling 3.5, the unit only
      // cools, and another system may heat the zone. A capacity that can't be read counts as 1, so
      // the service stays.
      const bool cal = calienta && (!interior || valor(u, "capCalNom", 1) != 0);
      const bool ref = enfria && (!interior || valor(u, "capTotRefNom", 1) != 0);
      Sirve(s, n, zona, cal, ref);
    }
    // Kinds without terminal units stop here; otherwise each zone they list would be told as
    // lacking one.
    if (clase.unidades.empty()) return;
    for (pugi::xml_node z : zonas.children()) {
      if (z.type() != pugi::node_element) continue;
      const std::string zona = sinComillas(z.text().get());
      if (nombraAlgo(zona) && !conUnidad.count(zona))
        Fallo(z, s, std::string(z.name()) + " = \"" + zona + "\": ninguna unidad terminal del sistema está en esa zona");
    }
  }

  // The zone takes these services from the system; another system already giving one
  // of them is a fault.
  void Sirve(const pugi::xml_node& s, const pugi::xml_node& n, const std::string& zona, bool calienta, bool enfria) {
    const std::string sistema = s.attribute("nombre").value();
    const bool servicios[2] = {calienta, enfria};
    for (int k = 0; k < 2; ++k) {
      if (!servicios[k]) continue;
      // The first system to serve the zone stays registered, and several units of that same system
      // may share it. If A heats a zone and B then heats and cools it, only the heating is told,
      // and B becomes the one that cools.
      const auto [i, nuevo] = servidas_[k].emplace(zona, sistema);
      if (!nuevo && i->second != sistema)
        Fallo(n, s, "la zona \"" + zona + "\" ya recibe " + kServicios[k] + " del sistema \"" + i->second +
                        "\", y cada zona la recibe de un solo sistema");
    }
  }

  // A sensible cooling capacity is part of the total.
  void Sensible(const pugi::xml_node& e) {
    // Both numbers must be readable for a verdict: 5 against a total of 4 is a fault, while equal
    // values pass.
    double total = 0, sensible = 0;
    const pugi::xml_node s = e.child("capSenRefNom");
    if (!s || !numero(sinComillas(s.text().get()), sensible) ||
        !numero(sinComillas(e.child("capTotRefNom").text().get()), total) || sensible <= total)
      return;
    Fallo(s, e, "capSenRefNom = " + formato(sensible) +
                    ": la capacidad sensible de refrigeración no puede ser mayor que la total (capTotRefNom = " +
                    formato(total) + ")");
  }

  // A table's inputs are given in growing order, and it has a value for each of their
  // combinations.
  void Tabla(const pugi::xml_node& e) {
    // Product of the input list lengths: inputs of 3 and 4 values need 3 * 4 = 12 results.
    size_t combinaciones = 1;
    for (int k = 1; k <= 3; ++k) {
      const std::string clave = "valoresVI_" + std::to_string(k);
      const pugi::xml_node n = e.child(clave.c_str());
      // The inputs are numbered without gaps, so the first one absent ends the list.
      if (!n) break;
      std::vector<double> v;
      if (!Numeros(n, v)) return;
      // Written as a negated "greater than", so a repeated value is refused as well as a smaller
      // one.
      for (size_t i = 1; i < v.size(); ++i)
        if (!(v[i] > v[i - 1])) {
          Fallo(n, e, clave + ": los valores de la variable " + std::to_string(k) + " han de ir en orden creciente, y " +
                          formato(v[i]) + " va después de " + formato(v[i - 1]));
          // One fault of order ends the table's check; its number of values is not compared.
          return;
        }
      combinaciones *= v.size();
    }
    std::vector<double> valores;
    const pugi::xml_node vd = e.child("valoresVD");
    if (vd && Numeros(vd, valores) && valores.size() != combinaciones)
      Fallo(vd, e, "valoresVD: la tabla tiene " + std::to_string(valores.size()) + " valores y ha de tener " +
                       std::to_string(combinaciones) + ", uno por cada combinación de sus variables");
  }

  // A list of numbers; one that is no number is told by the file's other checks.
  static bool Numeros(const pugi::xml_node& n, std::vector<double>& v) {
    return lugarsistemas::numeros(n.text().get(), v, nullptr);
  }

  // Single way out for faults: the text is built by lugar_ from the node at fault and its element,
  // and the checks then go on.
  void Fallo(const pugi::xml_node& n, const pugi::xml_node& e, const std::string& que) {
    fallos_.push_back(lugar_.Fallo(n, e, que));
  }

  const lugarsistemas::Lugar& lugar_;
  std::vector<std::string>& fallos_;
  std::map<std::string, pugi::xml_node> equipos_, unidades_;
  std::map<std::string, std::string> duenos_;        // unit: its system
  std::map<std::string, std::string> servidas_[2];  // zone: the system that heats it, cools it
};

}  // namespace

// Faults are appended to whatever the list already holds. Indexing the whole building first lets
// the Sistemas group stand before or after the groups it refers to.
void Comprueba(const pugi::xml_node& edificio, const lugarsistemas::Lugar& lugar, std::vector<std::string>& fallos) {
  Coherencia c(lugar, fallos);
  c.Indexa(edificio);
  for (pugi::xml_node g : edificio.children())
    if (std::string_view(g.attribute("nombre").value()) == "Sistemas")
      for (pugi::xml_node s : g.children())
        if (s.type() == pugi::node_element) c.Sistema(s);
}

}  // namespace coherenciasistemas
