/*
 * Edits the three fractions and the name of one condition description held in a shared list.
 * CargaDatos moves the values from the model to the form, and GuardaDatos moves them back. Between
 * the two, descripcion decides what accepting means: null creates a new child of the list,
 * otherwise the existing one is updated, after a question if its name was changed. The rellenando
 * flag of the form is raised while code, not the user, changes the combo.
 */
#include "schedules/ui/VistaDescripcionCondicion.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/ConfiguracionRegional.h"
#include "core/HijosObjeto.h"
#include "platform/Mensajes.h"
#include "schedules/DescripcionCondicion.h"
#include "schedules/FabricaCondiciones.h"
#include "schedules/bdDescripcionCondicion.h"
#include "schedules/ui/TextoHorarios.h"
#include "schedules/ui/TforDescripcionCondicion.h"

namespace {
const char kLatente[] = "Fracción latente";
const char kConvectivo[] = "Fracción convectivo";
const char kRadiante[] = "Fracción radiante";
}  // namespace

VistaDescripcionCondicion::VistaDescripcionCondicion(DescripcionCondicion* d, QWidget* propietario)
    : descripcion(d),
      lista(bdDescripcionCondicion::DameInstancia()),
      formulario(std::make_unique<TforDescripcionCondicion>(propietario, this)) {}

VistaDescripcionCondicion::~VistaDescripcionCondicion() = default;

// porPersona does more than swap the two label sets: GuardaDatos later reads it to decide whether
// the values are checked, so it has to be set before exec.
void VistaDescripcionCondicion::MostrarModo(bool modoPersona) {
  CargaDatos();
  porPersona = modoPersona;
  TforDescripcionCondicion& f = *formulario;
  for (QLabel* l : {f.lbLat, f.lbCon, f.lbRad}) l->setVisible(porPersona);
  for (QLabel* l : {f.lbLatP, f.lbConP, f.lbRadP}) l->setVisible(!porPersona);
  f.exec();
}

void VistaDescripcionCondicion::Mostrar() {
  CargaDatos();
  formulario->exec();
}

void VistaDescripcionCondicion::CargaDatos() {
  Configura();
  TforDescripcionCondicion& f = *formulario;
  // Filling the combo changes its text; that is no choice of the user.
  f.rellenando = true;
  // Clearing the combo would lose what was typed, so the text is kept and put back below when no
  // listed name matches.
  const QString texto = f.cbNombre->currentText();
  f.cbNombre->clear();
  ListaCadenas nombres;
  lista->LlenaListaHijos(nombres);
  for (const std::string& n : nombres) f.cbNombre->addItem(textoui::aQt(n));
  int elegido = -1;
  if (descripcion) {
    std::string nombre;
    descripcion->DamePropiedad("Nombre", nombre);
    // MatchFixedString ignores case, so a name differing only in capitals still selects its entry.
    elegido = f.cbNombre->findText(textoui::aQt(nombre), Qt::MatchFixedString);
  }
  f.cbNombre->setCurrentIndex(elegido);
  if (elegido < 0) f.cbNombre->setEditText(texto);
  f.rellenando = false;
  if (!descripcion) return;
  std::string v;
  descripcion->DamePropiedad(kLatente, v);
  f.edLatente->setText(textoui::aQt(v));
  descripcion->DamePropiedad(kConvectivo, v);
  f.edConvectiva->setText(textoui::aQt(v));
  descripcion->DamePropiedad(kRadiante, v);
  f.edRadiante->setText(textoui::aQt(v));
}

// A name that is not among the children of lista leaves descripcion null, which makes Aceptar
// create a description; the edits keep their values in that case. A known name reloads them all.
void VistaDescripcionCondicion::SeleccionaDescripcion() {
  const std::string nombre = textoui::aModelo(formulario->cbNombre->currentText());
  descripcion = dynamic_cast<DescripcionCondicion*>(hijos::Llamado(*lista, nombre));
  if (descripcion) CargaDatos();
}

bool VistaDescripcionCondicion::Aceptar() {
  if (!descripcion) return CreaDescripcion();
  const std::string texto = textoui::aModelo(formulario->cbNombre->currentText());
  if (texto != descripcion->nombre) {
    // Yes keeps the same object and GuardaDatos stores the combo text as its new name; No leaves
    // it untouched and adds another one.
    switch (mensajes::muestra("¿Desea modificar la descripción (SI) o crear una nueva (NO)?\n",
                              "Información", mensajes::Icono::Informacion, mensajes::Botones::SiNoCancelar)) {
      case mensajes::Respuesta::Si:
        descripcion->conErrores = false;
        return GuardaDatos();
      case mensajes::Respuesta::No:
        return CreaDescripcion();
      default:
        return false;
    }
  }
  // Cleared before each save because GuardaDatos only ever raises the flag itself; an earlier
  // excess would otherwise still be reported.
  descripcion->conErrores = false;
  return GuardaDatos();
}

// Returns true when no description could be created. After a success descripcion points to the new
// child, even if GuardaDatos then rejects a text, so a further Aceptar updates it instead of
// creating a second one.
bool VistaDescripcionCondicion::CreaDescripcion() {
  const std::string texto = textoui::aModelo(formulario->cbNombre->currentText());
  FabricaCondiciones::Registra();
  const std::string creado = lista->CreaHijoConNombre(texto, DescripcionCondicion::kTipo, false);
  ObjetoBase* nueva = lista->BuscaPorNombre(creado);
  descripcion = nueva != lista ? dynamic_cast<DescripcionCondicion*>(nueva) : nullptr;
  if (!descripcion) return true;
  descripcion->conErrores = false;
  // The combo names the description that received the values.
  formulario->rellenando = true;
  // GuardaDatos takes "Nombre" from the combo, so the combo must hold the name actually given by
  // the list before it is called.
  formulario->cbNombre->setEditText(textoui::aQt(creado));
  formulario->rellenando = false;
  return GuardaDatos();
}

bool VistaDescripcionCondicion::GuardaDatos() {
  TforDescripcionCondicion& f = *formulario;
  const std::string latente = textoui::aModelo(f.edLatente->text());
  const std::string convectivo = textoui::aModelo(f.edConvectiva->text());
  const std::string radiante = textoui::aModelo(f.edRadiante->text());
  // Only fractions are parsed and summed; in per-person mode the texts are stored without this
  // check.
  if (!porPersona) {
    // Every edit is read before anything is stored, so a text that is no number leaves
    // the description as it was.
    double l = 0, c = 0, r = 0;
    for (const auto& [texto, valor] : {std::pair{&latente, &l}, std::pair{&convectivo, &c}, std::pair{&radiante, &r}})
      if (!ConfiguracionRegional::TextoAReal(*texto, *valor)) {
        mensajes::muestra("'" + texto1252::aUtf8(*texto) + "' no es un valor numérico válido.",
                          "Error", mensajes::Icono::Error);
        return true;
      }
    // A sum of exactly 100 is accepted: 50, 30 and 20 pass, while 50, 30 and 21 give 101 and raise
    // conErrores. The values are stored even so, and the return value tells the caller about the
    // excess.
    if (l + c + r > 100) descripcion->conErrores = true;
  }
  descripcion->PonPropiedad(kLatente, latente);
  descripcion->PonPropiedad(kConvectivo, convectivo);
  descripcion->PonPropiedad(kRadiante, radiante);
  descripcion->PonPropiedad("Nombre", textoui::aModelo(f.cbNombre->currentText()));
  descripcion->PonPropiedad("Modificado", true);
  return descripcion->conErrores;
}
