/*
 * Keeps the run's surroundings in file-level variables that the setters replace whole and the
 * elements read through free functions. Surface series come from an installed provider and face
 * classes from an installed classifier, each with a plain fallback when none is set. Zones and the
 * interior radiation object are held as bare pointers, so their owner must keep them alive until
 * they are replaced or reinicia drops them.
 */
#include "engine/EntornoMotor.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Zona.h"
#include "engine/ZonaComun.h"

namespace motor::entorno {

namespace {

std::vector<std::vector<std::string>> variables;
std::function<SeriesExterior(int)> proveedor;
SeriesExterior seleccionada;
std::vector<Zona*> zonasRun;
std::unordered_map<std::string, Zona*> zonasPorNombre;  // by name without quotes, the first of each
bool porCodigo = true;

}  // namespace

const ValoresPorDefecto& defectosIntegrados() {
  // An empty reader gives every built-in value.
  static const auto integrados = std::make_unique<ValoresPorDefecto>("");
  return *integrados;
}

void comprobar(bool ok, std::string_view mensaje) {
  if (!ok) Global2::FallaFatal(mensaje);
}

void anotarIncumplimiento(bool ok, std::string_view texto, int tipo) {
  if (Global2* g = Global2::DameInstancia()) g->AnotarIncumplimiento(ok, texto, tipo);
}

const std::vector<std::string>& variablesFuncion(int indice) {
  static const std::vector<std::string> ninguna;
  // An index out of range answers a static empty list, so the returned reference stays valid.
  if (indice < 0 || indice >= static_cast<int>(variables.size())) return ninguna;
  return variables[indice];
}

void ponVariablesFunciones(std::vector<std::vector<std::string>> v) { variables = std::move(v); }

SeriesExterior seleccionaSuperficie(int indice) {
  // The selection is stored as well as returned: a reference got from superficieSeleccionada shows
  // the new series after this call. Without a provider every entry is null.
  seleccionada = proveedor ? proveedor(indice) : SeriesExterior{};
  return seleccionada;
}

const SeriesExterior& superficieSeleccionada() { return seleccionada; }

void ponSuperficieSeleccionada(const SeriesExterior& series) { seleccionada = series; }

void ponProveedorSuperficies(std::function<SeriesExterior(int)> p) { proveedor = std::move(p); }

void ponClima(ClimaRun c) { detalle::climaRun = c; }

namespace {
int metodoRun = 0;
}  // namespace

int metodo() { return metodoRun; }
void ponMetodo(int m) { metodoRun = m; }

Zona* zona(int codigo) {
  // Code -1 is entry 0 and code -3 is entry 2. Zero, positive codes and codes past the end answer
  // null.
  const int i = -codigo - 1;
  if (codigo >= 0 || i >= static_cast<int>(zonasRun.size())) return nullptr;
  return zonasRun[i];
}

void ponZonas(std::vector<Zona*> zonas) {
  zonasRun = std::move(zonas);
  porCodigo = true;
  zonasPorNombre.clear();
  for (size_t i = 0; i < zonasRun.size(); ++i) {
    if (!zonasRun[i]) continue;
    // Entry 0 must carry code -1, entry 1 code -2, and so on; one mismatch clears the flag for the
    // whole list, while null entries don't count against it.
    if (zonasRun[i]->codigo != -1 - static_cast<int>(i)) porCodigo = false;
    // emplace ignores a name already present, which keeps the first zone of that name. The key is
    // taken now, so a zone renamed later is still found under its old name.
    zonasPorNombre.emplace(zona::sinComillas(zonasRun[i]->nombre), zonasRun[i]);
  }
}

const Zona* zonaPorNombre(const std::string& nombre) {
  const auto it = zonasPorNombre.find(zona::sinComillas(nombre));
  return it == zonasPorNombre.end() ? nullptr : it->second;
}

const std::vector<Zona*>& zonas() { return zonasRun; }

bool zonasPorCodigo() { return porCodigo; }

namespace {
std::function<int(const int*)> clasificador;
RadiacionInterior* radiacion = nullptr;
}  // namespace

int clasificaCaras(const int caras[2]) {
  if (clasificador) return clasificador(caras);
  // Codes {-1, -2} give 1; {-1, 3} gives 0.
  return caras[0] < 0 && caras[1] < 0 ? 1 : 0;
}

void ponClasificadorCaras(std::function<int(const int*)> c) { clasificador = std::move(c); }

RadiacionInterior* radiacionInterior() { return radiacion; }
void ponRadiacionInterior(RadiacionInterior* r) { radiacion = r; }

// Pointers are dropped without deleting what they point to, and the built-in defaults survive, as
// they don't depend on the run.
void reinicia() {
  variables.clear();
  proveedor = nullptr;
  seleccionada = SeriesExterior{};
  zonasRun.clear();
  zonasPorNombre.clear();
  porCodigo = true;
  detalle::climaRun = ClimaRun{};
  metodoRun = 0;
  clasificador = nullptr;
  radiacion = nullptr;
}

}  // namespace motor::entorno
