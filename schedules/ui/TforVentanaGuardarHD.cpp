/*
 * Loads the user's library, shows its names grouped by type and stores the edited profile under
 * the typed name. The hidden Lista holds every loaded name and answers whether the name is taken,
 * while the tree is for the user to look at. Acceptance either overwrites the stored profile after
 * a question or creates a new one, then writes the file. The values are read through a reference
 * at that moment, so the caller's array must outlive the dialog.
 */
#include "schedules/ui/TforVentanaGuardarHD.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "core/ConfiguracionRegional.h"
#include "core/ui/UtilUi.h"
#include "platform/Mensajes.h"
#include "platform/ui/BotonesDialogo.h"
#include "schedules/FabricaHorarios.h"
#include "schedules/HorarioDiario.h"
#include "schedules/PalabrasHorario.h"
#include "schedules/bdHorariosDiarios.h"
#include "schedules/ui/TextoHorarios.h"

TforVentanaGuardarHD::TforVentanaGuardarHD(QWidget* propietario, const std::string& tipoPerfil,
                                           const std::array<float, 24>& valoresPerfil, const std::string& nombre)
    : QDialog(propietario), tipo(tipoPerfil), valores(valoresPerfil) {
  setWindowTitle(QStringLiteral("Guardar Horario Diario"));
  resize(453, 404);
  Label1 = new QLabel(QStringLiteral("Nombre del Horario:"), this);
  edtNombre = new QLineEdit(textoui::aQt(nombre), this);
  edtNombre->setObjectName("edtNombre");
  Label2 = new QLabel(QStringLiteral("Horarios Existentes:"), this);
  Arbol = new QTreeWidget(this);
  Arbol->setObjectName("Arbol");
  Arbol->setHeaderHidden(true);
  Arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Lista = new QListWidget(this);
  Lista->setObjectName("Lista");
  Lista->setVisible(false);
  Lista->setEnabled(false);
  btnAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  btnAceptar->setObjectName("btnAceptar");
  Button1 = new QPushButton(QStringLiteral("Cancelar"), this);
  Button1->setObjectName("Button1");
  auto* capa = new QGridLayout(this);
  capa->addWidget(Label1, 0, 0, 1, 2);
  capa->addWidget(edtNombre, 1, 0, 1, 2);
  capa->addWidget(Label2, 2, 0, 1, 2);
  capa->addWidget(Arbol, 3, 0, 1, 2);
  capa->addLayout(botonesdialogo::Fila(btnAceptar, Button1), 4, 0, 1, 2);

  struct Raiz {
    const char* texto;
    int imagen;
    const std::string& tipo;
  };
  // The order here fixes the tree: nodos[i] is built from raices[i], and the loop further down
  // hangs the names of raices[i].tipo under that same node.
  const Raiz raices[3] = {{"Porcentaje", 10, PalabrasHorario::kFraccion},
                          {"Temperaturas", 8, PalabrasHorario::kTemperatura},
                          {"ON / OFF", 9, PalabrasHorario::kOnOff}};
  QTreeWidgetItem* nodos[3];
  for (int i = 0; i < 3; ++i) {
    nodos[i] = new QTreeWidgetItem(Arbol, QStringList(QString::fromUtf8(raices[i].texto)));
    UtilUi::PonIconoNodo(nodos[i], raices[i].imagen);
  }

  lista = bdHorariosDiarios::DameInstanciaUsuario();
  lista->CargaFichero();
  // All loaded names go in, whatever their type, so a name used by a temperature profile also
  // counts as taken when a fraction is saved.
  for (const std::string& n : lista->nombresFichero) Lista->addItem(textoui::aQt(n));
  for (auto* n : nodos) n->setExpanded(true);
  for (int i = 0; i < 3; ++i)
    for (const std::string& n : lista->NombresDelTipo(lista->nombresFichero, raices[i].tipo)) {
      auto* hijo = new QTreeWidgetItem(nodos[i], QStringList(textoui::aQt(n)));
      UtilUi::PonIconoNodo(hijo, 3);
    }
  for (auto* n : nodos) n->setExpanded(true);

  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TforVentanaGuardarHD::~TforVentanaGuardarHD() {
  bdHorariosDiarios* l = bdHorariosDiarios::DameInstanciaUsuario();
  // The list is a shared instance, so it is emptied and released here rather than deleted through
  // the lista pointer.
  l->Vacia();
  l->LiberaInstancia();
}

std::string TforVentanaGuardarHD::DameNombre() const { return textoui::aModelo(edtNombre->text()); }

void TforVentanaGuardarHD::btnAceptarClick() {
  const std::string nombre = DameNombre();
  // Both the replace and the create path use this, so a stored profile gets its 24 values and its
  // type word together. Replacing a profile can therefore also change its type.
  auto ponValores = [this](ObjetoBase* h) {
    ListaCadenas textos;
    for (float v : valores) textos.push_back(ConfiguracionRegional::RealATexto(v, 15));
    h->PonLista("Valores", textos);
    h->PonPropiedad("Tipo", tipo);
  };
  // Stored names are compared exactly, as the list finds them.
  bool existe = false;
  for (int i = 0; i < Lista->count() && !existe; ++i) existe = textoui::aModelo(Lista->item(i)->text()) == nombre;
  if (existe) {
    const std::string pregunta = "El horario " + texto1252::aUtf8(nombre) + " ya existe. ¿Desea reemplazarlo?";
    if (mensajes::muestra(pregunta, "Información", mensajes::Icono::Pregunta, mensajes::Botones::SiNo) !=
        mensajes::Respuesta::Si)
      return;
    ObjetoBase* h = lista->BuscaPorNombre(nombre);
    // The search can return the list itself; writing the values there would change the list
    // instead of a profile.
    if (h && h != lista) ponValores(h);
  } else {
    if (nombre.empty()) {
      mensajes::muestra("Debe introducir un nombre para el horario", "Información",
                        mensajes::Icono::Informacion);
      return;
    }
    // The factory is registered before the creation below, which asks for the new object by its
    // type word.
    FabricaHorarios::Registra();
    const std::string creado = lista->CreaHijoConNombre(nombre, HorarioDiario::kTipo, false);
    // The lookup uses the name that the creation returned, not the typed one, so the values go to
    // the object actually made.
    ObjetoBase* h = lista->BuscaPorNombre(creado);
    if (h && h != lista) ponValores(h);
  }
  // The dialog closes only when the file was written; after a failed save it stays open.
  if (lista->GuardaFichero()) accept();
}

void TforVentanaGuardarHD::Button1Click() { reject(); }
