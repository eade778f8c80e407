/*
 * Loads lists of heating and cooling systems from a library file and answers queries by property
 * name. The value lists run parallel to the system names, and a lookup finds the chosen system's
 * position and takes the value there. DameInstancia creates the single object and reads the file;
 * PonPropiedad then sets the choice that the float getters depend on. An unknown property name
 * leaves the caller's variable as it was.
 */
#include "results/CaleRefri.h"

#include <iostream>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "platform/BuscaFichero.h"

namespace {

CaleRefri* instancia = nullptr;

// Every text of the list, without the hundred-entry cap of the model's list reader.
void leeTextos(const LeerBDL& lector, const char* clave, ListaCadenas& lista) {
  std::vector<std::string> textos;
  const int n = lector.LeeListaCadenas(clave, textos);
  // Both bounds matter: a zero or negative n adds nothing, and the index never passes the texts
  // actually delivered.
  for (int i = 0; i < n && size_t(i) < textos.size(); ++i) {
    Util::QuitaComillas(textos[size_t(i)]);
    lista.push_back(textos[size_t(i)]);
  }
}

// Ignores case and takes the first match. The initial choice "Ninguna" gives 1.0 unless the file
// lists a system of that name.
float valorDe(const ListaCadenas& sistemas, const std::vector<float>& valores, const std::string& elegido) {
  for (size_t i = 0; i < sistemas.size() && i < valores.size(); ++i)
    if (Util::IgualesSinMayusculas(sistemas[i], elegido)) return valores[i];
  return CaleRefri::kValorAusente;
}

// One value per system: a shorter list is filled up, a longer one cut, each said once.
void ajusta(std::vector<double>& leidos, size_t sistemas, const char* clave, std::vector<float>& destino) {
  if (leidos.size() != sistemas)
    std::cerr << "Defectos.inp: " << clave << "da " << leidos.size() << " valores para " << sistemas
              << " sistemas\n";
  // Filling first and copying over it handles both cases: three systems with values 0.9 and 0.8
  // give 0.9, 0.8, 1.0, while a fourth value would be dropped.
  destino.assign(sistemas, CaleRefri::kValorAusente);
  for (size_t i = 0; i < sistemas && i < leidos.size(); ++i) destino[i] = static_cast<float>(leidos[i]);
}

}  // namespace

CaleRefri::CaleRefri() : ObjetoBase("CaleRefri") {
  error = Error::DameInstancia();
  directorios = Directorios::DameInstancia();
}

CaleRefri* CaleRefri::DameInstancia() {
  if (!instancia) {
    instancia = new CaleRefri;
    // The pointer is set before the file is read, so a call to DameInstancia during the reading
    // gets this object instead of creating another.
    instancia->LeeDefectos();
  }
  return instancia;
}

// Pointers obtained from DameInstancia before this call dangle afterwards and must be fetched
// again.
void CaleRefri::LiberaParaPruebas() {
  delete instancia;
  instancia = nullptr;
}

void CaleRefri::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Calefacción") v = sistemaCalefaccion;
  else if (p == "Refrigeración") v = sistemaRefrigeracion;
}

void CaleRefri::DamePropiedad(const std::string& p, float& v) {
  if (p == "Poder calorífico") v = valorDe(sistemasCalefaccion, poderesCalorificos, sistemaCalefaccion);
  else if (p == "RendimientoC") v = valorDe(sistemasCalefaccion, rendimientosCalefaccion, sistemaCalefaccion);
  else if (p == "RendimientoR") v = valorDe(sistemasRefrigeracion, rendimientosRefrigeracion, sistemaRefrigeracion);
}

void CaleRefri::DamePropiedad(const std::string& p, int& v) {
  if (p == "Calefacción") v = nSistemasCalefaccion;
  else if (p == "Refrigeración") v = nSistemasRefrigeracion;
}

void CaleRefri::DameLista(const std::string& p, ListaCadenas& lista) {
  const ListaCadenas* origen = nullptr;
  if (p == "Calefacción") origen = &sistemasCalefaccion;
  else if (p == "Refrigeración") origen = &sistemasRefrigeracion;
  else if (p == "CombustibleC") origen = &combustiblesCalefaccion;
  else if (p == "CombustibleR") origen = &combustiblesRefrigeracion;
  // Appends to the caller's list without emptying it, unlike DamePropiedadIndice, which replaces
  // the whole vector.
  if (origen) lista.insert(lista.end(), origen->begin(), origen->end());
}

void CaleRefri::DamePropiedadIndice(const std::string& p, std::vector<float>& valores) {
  if (p == "Poder calorífico") valores = poderesCalorificos;
  else if (p == "RendimientoC") valores = rendimientosCalefaccion;
  else if (p == "RendimientoR") valores = rendimientosRefrigeracion;
}

// The name is stored without checking it against the lists; one that is not listed shows up later
// as the value 1.0.
void CaleRefri::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Calefacción") sistemaCalefaccion = v;
  else if (p == "Refrigeración") sistemaRefrigeracion = v;
}

void CaleRefri::LeeDefectos() {
  // Installed under that name or another case of it.
  const std::string ruta = directorios->DameRutaLibreria("Defectos.inp");
  const std::string encontrada = buscafichero::busca(ruta);
  // When the search finds nothing, the plain path is still tried, so a missing file is reported
  // through the TieneTexto check.
  LeerBDL lector(encontrada.empty() ? ruta : encontrada);
  if (!lector.TieneTexto()) {
    error->Muestra(0, "Libreria");
    // Leaving before the lists are cleared keeps whatever catalogue was loaded earlier.
    return;
  }
  // leeTextos appends, so without clearing, a second reading would list every system twice.
  sistemasCalefaccion.clear();
  combustiblesCalefaccion.clear();
  sistemasRefrigeracion.clear();
  combustiblesRefrigeracion.clear();
  leeTextos(lector, "SISTEMAS-CALEFACCION ", sistemasCalefaccion);
  nSistemasCalefaccion = static_cast<int>(sistemasCalefaccion.size());
  std::vector<double> valores;
  // A negative result marks a failed read; anything partly read is dropped and ajusta then gives
  // each system 1.0.
  if (lector.LeeListaReales("RENDIMIENTOS-CALEFACCION ", valores) < 0) valores.clear();
  // The names must already be read, because their number sets the length of the value list.
  ajusta(valores, sistemasCalefaccion.size(), "RENDIMIENTOS-CALEFACCION ", rendimientosCalefaccion);
  leeTextos(lector, "COMBUSTIBLE-CALEFACCION ", combustiblesCalefaccion);
  valores.clear();
  if (lector.LeeListaReales("PODER-CALORIFICO ", valores) < 0) valores.clear();
  ajusta(valores, sistemasCalefaccion.size(), "PODER-CALORIFICO ", poderesCalorificos);

  leeTextos(lector, "SISTEMAS-REFRIGERACION ", sistemasRefrigeracion);
  nSistemasRefrigeracion = static_cast<int>(sistemasRefrigeracion.size());
  // The buffer is shared by the three value lists, so it is emptied to keep calorific values from
  // passing as cooling efficiencies.
  valores.clear();
  if (lector.LeeListaReales("RENDIMIENTOS-REFRIGERACION ", valores) < 0) valores.clear();
  ajusta(valores, sistemasRefrigeracion.size(), "RENDIMIENTOS-REFRIGERACION ", rendimientosRefrigeracion);
  leeTextos(lector, "COMBUSTIBLE-REFRIGERACION ", combustiblesRefrigeracion);
}
