/*
 * Edits one obstacle at a time, either a Sombra or a BuildingShade, in a form that lives only
 * while it is open. EditaSombra and EditaRemota both end in edita, which registers the form as the
 * process-wide dialog, has the obstacle show itself and runs the form. The fields are reached by
 * name through campos_, with PonTexto writing and DameTexto reading. On acceptance the obstacle
 * updates itself, the project is marked as changed and the callbacks shared by all forms may
 * refill the tree.
 */
#include "editors/ui/TforVentanaSombra.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "model/BuildingShade.h"
#include "model/Sombra.h"
#include "model/ui/vistas/UtilVistas.h"
#include "platform/Mensajes.h"

namespace {

// A function-local static is built on first use, so PonArbol can be called before any form exists,
// and the callbacks outlive each form.
TforVentanaSombra::Arbol& arbol() {
  static TforVentanaSombra::Arbol a;
  return a;
}

}  // namespace

TforVentanaSombra::TforVentanaSombra(QWidget* owner) : QDialog(owner) {
  setObjectName("forVentanaSombra");
  setWindowTitle("Sombra ");
  setProperty("contextoAyuda", kContextoAyuda);
  auto* columna = new QVBoxLayout(this);
  auto* rejilla = new QGridLayout;
  // Creates a field and registers it in campos_ under its object name; a field made any other way
  // would be out of reach of PonTexto and DameTexto.
  auto campo = [this](const char* nombre) {
    auto* e = new QLineEdit(this);
    e->setObjectName(nombre);
    campos_[nombre] = e;
    return e;
  };
  auto etiqueta = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), this); };
  edNombre = campo("edNombre");
  rejilla->addWidget(etiqueta("Nombre:"), 0, 0);
  rejilla->addWidget(edNombre, 0, 1, 1, 2);
  auto* informacion = etiqueta("Información");
  informacion->setObjectName("lbInformacion");
  rejilla->addWidget(informacion, 1, 0, 1, 3);
  auto* bisel = new QFrame(this);
  bisel->setObjectName("Bevel1");
  bisel->setFrameShape(QFrame::HLine);
  rejilla->addWidget(bisel, 2, 0, 1, 3);
  int fila = 3;
  // Each entry carries the address of the member that receives its field. The seven rows fill grid
  // rows 3 to 9 and leave fila at 10 for the hidden pair.
  for (auto [texto, nombre, unidad, destino] :
       {std::tuple{"X:", "edX", "m", &edX}, {"Y:", "edY", "m", &edY}, {"Z:", "edZ", "m", &edZ},
        {"Altura:", "edAltura", "m", &edAltura}, {"Anchura:", "edAnchura", "m", &edAnchura},
        {"Inclinación:", "edInclinacion", "grados", &edInclinacion},
        {"Azimuth:", "edAzimuth", "grados", &edAzimuth}}) {
    *destino = campo(nombre);
    rejilla->addWidget(etiqueta(texto), fila, 0);
    rejilla->addWidget(*destino, fila, 1);
    rejilla->addWidget(etiqueta(unidad), fila, 2);
    ++fila;
  }
  // Kept for the obstacle, never shown.
  lbTransmisividad = etiqueta("Transmisividad:");
  // The hidden fields go through campo too, so their values can be written and read by name like
  // the visible ones.
  edtTransmi = campo("edtTransmi");
  lbReflectividad = etiqueta("Reflectividad:");
  edtReflec = campo("edtReflec");
  rejilla->addWidget(lbTransmisividad, fila, 0);
  // fila advances only here, after the label has used it, so that label and field share a row.
  rejilla->addWidget(edtTransmi, fila++, 1);
  rejilla->addWidget(lbReflectividad, fila, 0);
  rejilla->addWidget(edtReflec, fila++, 1);
  for (QWidget* w : {static_cast<QWidget*>(lbTransmisividad), static_cast<QWidget*>(edtTransmi),
                     static_cast<QWidget*>(lbReflectividad), static_cast<QWidget*>(edtReflec)})
    w->setVisible(false);
  columna->addLayout(rejilla);
  btAceptar = new QPushButton("Aceptar", this);
  btAceptar->setObjectName("btAceptar");
  btAceptar->setAutoDefault(false);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(btAceptar);
  botones->addStretch(1);
  columna->addLayout(botones);
  connect(btAceptar, &QPushButton::clicked, this, [this] { btAceptarClick(); });
}

TforVentanaSombra::~TforVentanaSombra() = default;

void TforVentanaSombra::PonTitulo(const std::string& titulo) { setWindowTitle(QString::fromStdString(titulo)); }

// The object's run-time type decides which pointer is set; null, an object already held, or one of
// neither type changes nothing.
void TforVentanaSombra::PonObjeto(ObjetoBase* objeto) {
  if (!objeto || objeto == SombraActual || objeto == SombraEdificioActual) return;
  if (auto* remota = dynamic_cast<BuildingShade*>(objeto)) SombraEdificioActual = remota;
  else if (auto* sombra = dynamic_cast<Sombra*>(objeto)) SombraActual = sombra;
}

// A name that was never registered is ignored, so the caller need not know which fields the form
// has.
void TforVentanaSombra::PonTexto(const std::string& control, const std::string& texto, int color) {
  auto it = campos_.find(control);
  if (it == campos_.end()) return;
  it->second->setText(QString::fromStdString(texto));
  vistas::PonColorTexto(it->second, color);
}

// An unknown name and an empty field both give an empty string; the caller cannot tell them apart.
std::string TforVentanaSombra::DameTexto(const std::string& control) const {
  auto it = campos_.find(control);
  return it == campos_.end() ? std::string() : it->second->text().toStdString();
}

void TforVentanaSombra::btAceptarClick() {
  // The obstacle reads the dialog through the process-wide reference; from now on that is
  // this form, until it is freed.
  DialogoSombra::PonDialogo(this);
  // Sombra is tried first, so at most one obstacle is updated for each acceptance.
  if (SombraActual) SombraActual->Actualiza();
  else if (SombraEdificioActual) SombraEdificioActual->Actualiza();
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  const Arbol& a = arbol();
  // The refill needs both callbacks set and botonAbajo answering true. It comes after Actualiza so
  // that the tree is filled from the updated obstacle.
  if (a.botonAbajo && a.rellena && a.botonAbajo()) a.rellena();
  accept();
}

// Replaces the whole set at once; one that lacks either callback turns the refill off.
void TforVentanaSombra::PonArbol(Arbol a) { arbol() = std::move(a); }

// Exactly one argument must be non-null: with a null sombra, remota is dereferenced unchecked.
// Both callers ensure this.
void TforVentanaSombra::edita(Sombra* sombra, BuildingShade* remota) {
  // One form per editing, freed afterwards; its destruction also takes it out of the
  // process-wide reference.
  TforVentanaSombra forma;
  // Must precede Muestra, which takes no argument and so has to find the form through this
  // reference.
  DialogoSombra::PonDialogo(&forma);
  forma.SombraActual = sombra;
  forma.SombraEdificioActual = remota;
  if (sombra) sombra->Muestra();
  else remota->Muestra();
  // Blocks until the form closes; closing it without the button skips btAceptarClick, so the
  // obstacle is not updated.
  forma.exec();
}

void TforVentanaSombra::EditaSombra(Sombra* sombra) {
  if (sombra) edita(sombra, nullptr);
}

void TforVentanaSombra::EditaRemota(BuildingShade* remota) {
  if (!remota) return;
  // A default element gets the message only; no form is created for it.
  if (remota->EsPorDefecto()) {
    mensajes::muestra("No es posible editar el elemento", "Información");
    return;
  }
  edita(nullptr, remota);
}
