#include "libmanager/ui/VistaElemento.h"
#include "libmanager/ui/TextoQt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include "core/Error.h"
#include "core/ObjetoBase.h"
#include "core/Texto1252.h"
#include "libmanager/ui/TforGestorBD.h"
#include "platform/Mensajes.h"

namespace kalp {

namespace {

QWidget* paginaDe(TforGestorBD* f, int pagina) {
  QWidget* paginas[5] = {f->tsMateriales, f->tsCerramientos, f->tsVidrios, f->tsMarcos, f->tsHuecos};
  return paginas[pagina];
}

QPushButton* aceptarDe(TforGestorBD* f, int pagina) {
  QPushButton* botones[5] = {f->btnAceptarMat, f->btnAceptarCer, f->btnAceptarAcr, f->btnAceptarMar, f->btnAceptarHue};
  return botones[pagina];
}

}  // namespace

VistaElemento::VistaElemento(ObjetoBase* e, TforGestorBD* f, int p, std::string mensaje)
    : elemento(e), forma(f), pagina(p), mensajeNombre(std::move(mensaje)) {}

void VistaElemento::PonColor(QWidget* control, int estado) {
  QPalette paleta = control->palette();
  const QColor color(estado & 0xff, (estado >> 8) & 0xff, (estado >> 16) & 0xff);
  paleta.setColor(QPalette::Text, color);
  paleta.setColor(QPalette::WindowText, color);
  control->setPalette(paleta);
}

int VistaElemento::DameColorControl(const QWidget* control) {
  const QColor c = control->palette().color(QPalette::Text);
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

std::string VistaElemento::NombreMostrado() { return texto(elemento, "Nombre"); }

void VistaElemento::PonNombre(const std::string& t) { elemento->PonPropiedad("Nombre", t); }

void VistaElemento::MuestraComun() {
  if (!forma || !elemento) return;
  const bool opaco = pagina < 2;
  forma->pcBaseDatos->setCurrentWidget(opaco ? forma->tsOpacos : forma->tsSemitransparentes);
  (opaco ? forma->pcOpacos : forma->pcSemitransparentes)->setCurrentWidget(paginaDe(forma, pagina));
  paginaDe(forma, pagina)->setEnabled(true);
  forma->tvBaseDatos->setEnabled(true);
  forma->pcBaseDatos->setEnabled(true);
  forma->edGrupo[pagina]->setText(aQt(texto(elemento, "Grupo")));
  forma->edNombre[pagina]->setText(aQt(NombreMostrado()));
  int estado = 0;
  elemento->DameColor("Nombre", estado);
  PonColor(forma->edNombre[pagina], estado);
}

void VistaElemento::Mostrar() {
  MuestraComun();
  Configura();
}

void VistaElemento::Configura() {
  if (!forma || !elemento) return;
  const bool editable = !elemento->EsDeLibreria();
  forma->edNombre[pagina]->setEnabled(editable);
  aceptarDe(forma, pagina)->setEnabled(editable);
}

void VistaElemento::AceptaNombreYGrupo() {
  elemento->errorLectura = false;
  elemento->conErrores = false;
  const std::string campo = deQt(forma->edNombre[pagina]->text());
  QTreeWidgetItem* nodo = forma->tvBaseDatos->currentItem();
  if (!campo.empty() && !elemento->EsUtilizado()) {
    PonNombre(campo);
    const std::string nombre = texto(elemento, "Nombre");
    if (elemento->NombreValido(nombre)) {
      if (nodo) nodo->setText(0, aQt(NombreMostrado()));
    } else {
      mensajes::muestra(mensajeNombre, "Informaci\xc3\xb3n", mensajes::Icono::Informacion);
    }
  } else if (NombreMostrado() != campo) {
    ::Error::DameInstancia()->Muestra(60, "");
  }
  // The group is the group node the element sits under.
  if (nodo && nodo->parent()) elemento->PonPropiedad("Grupo", deQt(nodo->parent()->text(0)));
}

bool VistaElemento::Aceptar() {
  if (!forma || !elemento) return false;
  AceptaNombreYGrupo();
  return true;
}

// ---- Materials.

VistaMaterial::VistaMaterial(ObjetoBase* e, TforGestorBD* f)
    : VistaElemento(e, f, 0, "El nombre del material es incorrecto.") {}

std::string VistaMaterial::NombreMostrado() { return texto(elemento, "Nombre completo"); }

void VistaMaterial::PonNombre(const std::string& t) {
  elemento->PonPropiedad("Nombre", t);
  // The full name follows only a name the material took.
  if (texto(elemento, "Nombre") == t) elemento->PonPropiedad("Nombre completo", t);
}

void VistaMaterial::Mostrar() {
  MuestraComun();
  // A material without a picture shows none, never the previous one's.
  if (forma && elemento) forma->edImagenMat->setText(aQt(texto(elemento, "Imagen")));
  Configura();
}

bool VistaMaterial::Aceptar() {
  if (!VistaElemento::Aceptar()) return false;
  // The picture chosen for the material; an unchanged field stores nothing.
  const std::string imagen = deQt(forma->edImagenMat->text());
  if (imagen != texto(elemento, "Imagen")) elemento->PonPropiedad("Imagen", imagen);
  return true;
}

// ---- Glazings, frames, openings.

VistaAcristalamiento::VistaAcristalamiento(ObjetoBase* e, TforGestorBD* f)
    : VistaElemento(e, f, 2, "El nombre del vidrio es incorrecto.") {}

VistaMarco::VistaMarco(ObjetoBase* e, TforGestorBD* f) : VistaElemento(e, f, 3, "El nombre del marco es incorrecto.") {}

VistaHueco::VistaHueco(TforGestorBD* f) : VistaElemento(nullptr, f, 4, "El nombre del hueco es incorrecto.") {}

void VistaHueco::Mostrar() {
  MuestraComun();
  if (forma && elemento) {
    forma->cbAcristalamiento->clear();
    forma->cbAcristalamiento->addItem(aQt(texto(elemento, "Acristalamiento")));
    forma->cbMarco->clear();
    forma->cbMarco->addItem(aQt(texto(elemento, "Marco")));
  }
  Configura();
}

}  // namespace kalp
