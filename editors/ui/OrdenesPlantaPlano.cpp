#include "editors/ui/OrdenesPlantaPlano.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include "core/ConfiguracionRegional.h"
#include "core/HijosObjeto.h"
#include "editors/ui/TforVentanaAlturaPlanta.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "editors/ui/VistaDatosGenerales.h"
#include "editors/ui/VistaPlanta.h"
#include "model/DatosGenerales.h"
#include "model/Edificio.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "model/ui/vistas/UtilVistas.h"

namespace ordenesplanta {

namespace {

std::string texto(ObjetoBase* o, const char* propiedad) {
  std::string v;
  o->DamePropiedad(propiedad, v);
  return v;
}

float real(ObjetoBase* o, const char* propiedad) {
  float v = 0.0f;
  o->DamePropiedad(propiedad, v);
  return v;
}

Planta* plantaActual(TforVentanaPoligono& editor) {
  if (editor.plantaActual.empty() || !editor.edificio) return nullptr;
  return dynamic_cast<Planta*>(editor.edificio->BuscaPorNombre(editor.plantaActual));
}

int& plantasCreadas() {
  static int n = 0;
  return n;
}

}  // namespace

void MuestraDatosGenerales(TforVentanaPoligono& editor) {
  if (!editor.datosGenerales) return;
  {
    VistaDatosGenerales vista(editor.datosGenerales, &editor);
    vista.Mostrar();
  }
  if (Planta* planta = plantaActual(editor)) {
    const std::string altura = texto(editor.datosGenerales, "Altura espacios");
    if (altura != texto(planta, "AlturaEspacios")) planta->PonPropiedad("AlturaEspacios", altura);
  }
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  for (const char* p : {"Localidad", "Nombre", "Building", "Dia", "Mes"}) {
    // The name field is hidden: a name nobody set is the editor object's own ("Datos"),
    // not a name for the building.
    if (std::string(p) == "Nombre" && editor.datosGenerales->colorNombre == estadovalor::kPorDefecto) continue;
    const std::string valor = texto(editor.datosGenerales, p);
    if (valor != texto(edificio, p)) edificio->PonPropiedad(p, valor);
  }
}

void AlturaPlanta1Click(TforVentanaPoligono& editor) {
  Planta* planta = plantaActual(editor);
  if (!planta) return;
  TforVentanaAlturaPlanta dialogo(&editor, planta);
  dialogo.exec();
}

std::string btnCrearPlantaClick(TforVentanaPoligono& editor) {
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  editor.edificio = edificio;
  editor.LimpiaVertices();
  const std::string propuesto = "Planta_" + std::to_string(++plantasCreadas());
  const std::string nombre = edificio->CreaHijo(propuesto, Planta::kTipo);
  auto* planta = dynamic_cast<Planta*>(edificio->BuscaPorNombre(nombre));
  if (!planta) return {};

  // The tops of the floors before the new one (the last child), then "Ninguna"'s zero.
  std::vector<std::string> cotas;
  const std::vector<ObjetoBase*> plantas = hijos::Todos(edificio);
  for (size_t i = 0; i + 1 < plantas.size(); ++i) {
    const float tope = real(plantas[i], "Z") + real(plantas[i], "AlturaEspacios");
    cotas.push_back(ConfiguracionRegional::RealATexto(static_cast<double>(tope), 15));
  }
  cotas.push_back(ConfiguracionRegional::RealATextoFijo(0.0, 3));
  editor.edCota->setText(QString::fromStdString(ConfiguracionRegional::RealATextoFijo(0.0, 3)));

  std::vector<std::string> nombres;
  for (int i = 0; i < editor.cbListaPlantas->count(); ++i)
    nombres.push_back(vistas::AModelo(editor.cbListaPlantas->itemText(i)));
  // The tops follow the building's order; the previous-floor list the selector's.
  std::vector<std::string> cotasSelector;
  for (const std::string& n : nombres) {
    std::string cota = cotas.back();
    for (size_t i = 0; i + 1 < plantas.size(); ++i)
      if (plantas[i]->DameNombre() == n) cota = cotas[i];
    cotasSelector.push_back(cota);
  }
  cotasSelector.push_back(cotas.back());
  {
    VistaPlanta vista(planta, &editor);
    vista.LlenaPlantasAnteriores(nombres, editor.plantaActual);
    vista.PonReferencia(&cotasSelector);
    if (editor.plantaActual.empty()) vista.SeleccionaPlantaAnterior("Ninguna");
    vista.Mostrar();
  }

  const std::string final = planta->DameNombre();
  bdPoligonos* poligonos = bdPoligonos::DameInstancia();
  const std::string nombrePoligono = poligonos->CreaHijo(final + "_Poligono", 9);
  auto* poligono = dynamic_cast<Poligono*>(poligonos->BuscaPorNombre(nombrePoligono));
  planta->PonPropiedad("Poligono", nombrePoligono);
  editor.plantaActual = final;
  editor.espacioActual.clear();
  editor.poligonoActual = poligono;
  editor.FormActivate();

  int modo = 0;
  planta->DamePropiedad("AceptarCosas", modo);
  if (modo != 0 && poligono) {
    if (ObjetoBase* abajo = edificio->BuscaPorNombre(texto(planta, "PlantaAnterior")))
      if (ObjetoBase* contorno = poligonos->BuscaPorNombre(texto(abajo, "Poligono"))) {
        poligono->Copia(contorno);
        editor.numVertices = poligono->DameNumeroVertices();
      }
  }
  editor.MuestraVertices();
  editor.Redibuja();
  return final;
}

QMenu* MenuPlano(TforVentanaPoligono& editor) {
  auto* menu = editor.findChild<QMenu*>("pmPlano");
  if (!menu) {
    menu = new QMenu(&editor);
    menu->setObjectName("pmPlano");
  }
  menu->clear();
  TforVentanaPoligono* e = &editor;
  auto* datos = menu->addAction(QString::fromUtf8("Datos generales"), [e] { MuestraDatosGenerales(*e); });
  datos->setObjectName("mnuDatosGenerales");
  auto* crear = menu->addAction(QString::fromUtf8("Crear Planta"), [e] { btnCrearPlantaClick(*e); });
  crear->setObjectName("CrearPlanta1");
  if (plantaActual(editor)) {
    menu->addSeparator();
    auto* alturas = menu->addAction(QString::fromUtf8("Editar  Alturas"), [e] { AlturaPlanta1Click(*e); });
    alturas->setObjectName("AlturaPlanta1");
  }
  return menu;
}

namespace {

// Opens the menu after the editor has handled the right button's release itself.
class FiltroMenuPlano : public QObject {
 public:
  explicit FiltroMenuPlano(TforVentanaPoligono* editor) : QObject(editor), editor_(editor) {}
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::MouseButtonRelease) {
      auto* raton = static_cast<QMouseEvent*>(evento);
      if (raton->button() == Qt::RightButton) {
        const QPoint donde = raton->globalPos();
        TforVentanaPoligono* e = editor_;
        QTimer::singleShot(0, e, [e, donde] { MenuPlano(*e)->popup(donde); });
      }
    }
    return false;
  }

 private:
  TforVentanaPoligono* editor_;
};

}  // namespace

void InstalaOrdenesPlantaPlano(TforVentanaPoligono& editor) {
  editor.Imagen->installEventFilter(new FiltroMenuPlano(&editor));
}

}  // namespace ordenesplanta
