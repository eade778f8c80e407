/*
 * Gives a space its access by property name, its deep copy and its row in the element table.
 * Callers name a property as text, and the overloads for text, float, int and state colour each
 * answer their own set of names, leaving the output argument untouched for a name they don't know.
 * Copia relies on that: it reads another object purely through these overloads, so what the source
 * doesn't answer keeps its present value here. Values travel with a separate state that tells a
 * default from a value that was read.
 */
#include "libmanager/Espacio.h"

#include "core/ConfiguracionRegional.h"
#include "core/Idioma.h"
#include "libmanager/Planta.h"
#include "model/TextoReal.h"

namespace kalp {

// The kalp:: prefix picks the free function; unqualified, the name would find the member of the
// same name, which returns the field being initialised here.
Espacio::Espacio(std::string nombreDado) : Contenedor(std::move(nombreDado)), codigoUnico(kalp::DameCodigoUnico()) {
  tipo = kTipo;
  Idioma::DameInstancia();
}

// Turns a position that still has its default state into the "no value" mark, so that a reader can
// tell an unset X from an X of 0.
float Espacio::ValorSiLeido(float valor, int estadoValor) const {
  return estadoValor == estadovalor::kPorDefecto ? colocacion::kSinValor : valor;
}

void Espacio::DamePropiedad(const std::string& p, std::string& v) {
  auto fijo = [](double d) { return ConfiguracionRegional::RealATextoFijo(d, 2); };
  if (p == "Nombre") v = nombre;
  else if (p == "Poligono") v = poligono;
  else if (p == "TipoEspacio") v = tipoEspacio;
  else if (p == "Origen") v = origen;
  else if (p == "CondicionesOperacionales") v = condicionesOperacionales;
  else if (p == "SistemaCondiciones") v = sistemaCondiciones;
  else if (p == "Altura") v = fijo(altura);
  else if (p == "Repetidor") v = fijo(repetidor);
  else if (p == "PlantaPesada") v = TextoRealGeneral(plantaPesada);
  else if (p == "Area") v = TextoRealGeneral(area);
  else if (p == "Volumen") v = TextoRealGeneral(volumen);
  else if (p == "Pilares") v = std::to_string(pilares);
  else if (p == "X") v = TextoRealGeneral(ValorSiLeido(x, estadoX));
  else if (p == "Y") v = TextoRealGeneral(ValorSiLeido(y, estadoY));
  else if (p == "Azimuth") v = TextoRealGeneral(ValorSiLeido(azimuth, estadoAzimuth));
}

// Z is answered here but not by the text overload, so a caller that needs the height of the space
// must ask for a float.
void Espacio::DamePropiedad(const std::string& p, float& v) {
  if (p == "Altura") v = altura;
  else if (p == "Repetidor") v = static_cast<float>(repetidor);
  else if (p == "PlantaPesada") v = plantaPesada;
  else if (p == "Pilares") v = static_cast<float>(pilares);
  else if (p == "Z") v = z;
  else if (p == "Area") v = area;
  else if (p == "Volumen") v = volumen;
  else if (p == "X") v = ValorSiLeido(x, estadoX);
  else if (p == "Y") v = ValorSiLeido(y, estadoY);
  else if (p == "Azimuth") v = ValorSiLeido(azimuth, estadoAzimuth);
}

void Espacio::DamePropiedad(const std::string& p, int& v) {
  if (p == "Repetidor") v = repetidor;
}

void Espacio::DameColor(const std::string& p, int& e) {
  if (p == "Altura") e = estadoAltura;
  else if (p == "Repetidor") e = estadoRepetidor;
  else if (p == "PlantaPesada") e = estadoPlantaPesada;
  else if (p == "X") e = estadoX;
  else if (p == "Y") e = estadoY;
  else if (p == "Azimuth") e = estadoAzimuth;
  else if (p == "Z") e = estadoZ;
  else if (p == "Nombre") e = estado;
  else if (p == "Poligono") e = estadoPoligono;
  else if (p == "TipoEspacio") e = estadoTipoEspacio;
  else if (p == "Origen") e = estadoOrigen;
  else if (p == "Condicion") e = estadoCondicion;
  else if (p == "Pilares") e = estadoPilares;
}

// Builds the system name from the use and the type: "Residencial" with "HABITADO" gives
// "Residencial_AC", with "NO HABITADO" "Residencial_NOAC". Another type leaves the previous name
// in place.
void Espacio::DerivaSistemaCondiciones() {
  if (tipoEspacio == "HABITADO")
    sistemaCondiciones = condicionesOperacionales + "_AC";
  else if (tipoEspacio == "NO HABITADO")
    sistemaCondiciones = condicionesOperacionales + "_NOAC";
}

// "Area" and "Volumen" have no branch, so setting them by name does nothing; within this class
// they are filled by Copia and LeeBDL.
void Espacio::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Nombre") nombre = v;
  else if (p == "Poligono") AsignaCadena(poligono, estadoPoligono, v, "Ninguno");
  else if (p == "Altura") AsignaReal(altura, estadoAltura, v, 0, 100, 3);
  else if (p == "Repetidor") AsignaEntero(repetidor, estadoRepetidor, v, 1, 1000, 1);
  else if (p == "PlantaPesada") AsignaReal(plantaPesada, estadoPlantaPesada, v, 0, 10000, 0);
  else if (p == "Origen") AsignaCadena(origen, estadoOrigen, v, "Ninguno");
  else if (p == "X") AsignaReal(x, estadoX, v, -5000, 5000, 0);
  else if (p == "Y") AsignaReal(y, estadoY, v, -5000, 5000, 0);
  else if (p == "Z") AsignaReal(z, estadoZ, v, -5000, 5000, 0);
  else if (p == "Azimuth") AsignaReal(azimuth, estadoAzimuth, v, -360, 360, 0);
  else if (p == "SistemaCondiciones") sistemaCondiciones = v;
  else if (p == "Pilares") AsignaEntero(pilares, estadoPilares, v, 0, 1000, 0);
  else if (p == "Condicion") {
    AsignaCadena(condicionesOperacionales, estadoCondicion, v, "Residencial");
    // Both names are derived from the use just assigned, so this must follow AsignaCadena. A
    // change of type repeats only the system name, because the "_SPC" name doesn't depend on the
    // type.
    DerivaSistemaCondiciones();
    condicionesEspacio = condicionesOperacionales + "_SPC";
  } else if (p == "TipoEspacio") {
    tipoEspacio = v;
    DerivaSistemaCondiciones();
  }
}

void Espacio::Copia(ObjetoBase* o) {
  if (!o) return;
  o->DamePropiedad("Poligono", poligono);
  o->DamePropiedad("TipoEspacio", tipoEspacio);
  o->DamePropiedad("Altura", altura);
  o->DamePropiedad("Repetidor", repetidor);
  o->DamePropiedad("PlantaPesada", plantaPesada);
  o->DamePropiedad("Origen", origen);
  o->DamePropiedad("X", x);
  o->DamePropiedad("Y", y);
  o->DamePropiedad("Azimuth", azimuth);
  o->DamePropiedad("CondicionesOperacionales", condicionesOperacionales);
  o->DamePropiedad("SistemaCondiciones", sistemaCondiciones);
  // The int overload of a space answers only "Repetidor", so the pillar count goes through the
  // float one. Starting from the present count keeps it when the source has no such property.
  float f = static_cast<float>(pilares);
  o->DamePropiedad("Pilares", f);
  pilares = static_cast<int>(f);
  o->DamePropiedad("Area", area);
  o->DamePropiedad("Volumen", volumen);
  for (int i = 0; i < o->NumeroHijos(); ++i) {
    ObjetoBase* otro = o->DameHijo(i);
    std::string nombreHijo;
    otro->DamePropiedad("Nombre", nombreHijo);
    // The factory may number the name to keep it unique.
    const std::string creado = CreaHijo(nombreHijo, otro->DameTipo());
    // CreaHijo returns a name, not the object, so the new child is looked up by the name really
    // used; searching for nombreHijo could miss it once numbered. Its own Copia then carries the
    // copy down the tree.
    for (int j = 0; j < NumeroHijos(); ++j)
      if (DameHijo(j)->nombre == creado) {
        DameHijo(j)->Copia(otro);
        break;
      }
  }
}

void Espacio::ImprimeElementoPDF(ListaCadenas& celdas) {
  auto fijo = [](double d) { return ConfiguracionRegional::RealATextoFijo(d, 2); };
  std::string planta;
  if (padre) padre->DamePropiedad("Nombre", planta);
  celdas.push_back(nombre);
  celdas.push_back(planta);
  celdas.push_back(condicionesOperacionales);
  celdas.push_back(std::to_string(repetidor));
  // The area is computed from the placed outline, not taken from the area field, so it is 0 until
  // CalculaCoordenadas has filled at least three points. The call also refreshes the stored
  // normal.
  celdas.push_back(fijo(coordenadas.DameArea()));
  celdas.push_back(fijo(altura));
}

// The six alignments and six widths follow the cell order of ImprimeElementoPDF and the titles of
// DameCabeceraTabla; a column added to one has to be added to all three.
void Espacio::DameColumnasTabla(ListaCadenas& alineaciones, ListaCadenas& anchuras) {
  for (const char* a : {"Izquierda", "Izquierda", "Izquierda", "Derecha", "Derecha", "Derecha"})
    alineaciones.push_back(a);
  for (double w : {0.25, 0.2, 0.2, 0.136, 0.107, 0.107})
    anchuras.push_back(ConfiguracionRegional::RealATextoFijo(w, 2));
}

void Espacio::DameCabeceraTabla(ListaCadenas& cabecera) {
  cabecera.push_back("Nombre");
  cabecera.push_back(Idioma::DameInstancia()->TraduceValores("Planta"));
  cabecera.push_back("Uso");
  cabecera.push_back("Multiplicador");
  cabecera.push_back("Área (m²)");
  cabecera.push_back("Altura (m)");
}


}  // namespace kalp
