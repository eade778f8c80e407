#pragma once
// The 3D editor over a real building for the pointer-tool tests: the scratch
// installation first, then the form (so the scene receives what the model pushes, and
// the form holds the installation's libraries), then the floors and spaces.
#include <QTest>
#include <cmath>
#include <memory>
#include <string>

#include "../ObraPrueba.h"
#include "AplicacionPrueba.h"
#include "core/ConfiguracionRegional.h"
#include "model/EscalaBooleana.h"
#include "model/bdPoligonos.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace pruebaseditor {

using pruebasvista::rectangulo;
using pruebasvista::Vertices;

struct Editor {
  pruebasvista::Obra obra;
  std::unique_ptr<TFormVisualizacion3D> forma;

  explicit Editor(const std::string& nombre) : obra(nombre) {
    aplicacion();
    forma = std::make_unique<TFormVisualizacion3D>();
    forma->resize(500, 400);
    forma->show();
    (void)QTest::qWaitForWindowExposed(forma.get());
    forma->EdificioModelo = &obra.edificio;
    forma->edificio = &obra.edificio;
    ConfiguracionRegional::PonSeparadorDecimal(',');
  }
  ~Editor() {
    ConfiguracionRegional::PonSeparadorDecimal('.');
    forma.reset();
  }

  // A floor on an outline of its own.
  Planta* planta(const std::string& nombre, float z, const Vertices& contorno, const std::string& anterior = "") {
    Planta* p = obra.planta(nombre, z, 1, anterior);
    pruebasedificio::Entorno::poligono(nombre + "_Poligono", contorno);
    p->PonPropiedad("Poligono", nombre + "_Poligono");
    p->Dibuja3D();
    return p;
  }
  Espacio* espacio(Planta* p, const std::string& nombre, const Vertices& contorno) {
    return obra.espacio(p, nombre, contorno);
  }
  // A point typed in the coordinates dialog, as its "Añadir" button hands it over.
  void teclea(double x, double y) {
    const float escala = EscalaBooleana::Dame();
    forma->VentanaVisualizacionMouseDown(nullptr, Qt::LeftButton, {}, int(std::ceil(x * escala)),
                                         int(std::ceil(y * escala)));
  }
  mensajes::SumideroGrabador& grabador() { return obra.entorno.grabador; }
  std::vector<std::string> textos() {
    std::vector<std::string> r;
    for (const auto& m : grabador().mensajes) r.push_back(m.texto);
    return r;
  }
};

}  // namespace pruebaseditor
