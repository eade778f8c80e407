/*
 * Mostrar refills the list from the user's library before each modal run, and Aceptar then looks
 * the chosen name up in both that library and the project before it creates and copies anything.
 * The listed names are kept in nombres_ in row order, so a row number is enough to get back the
 * model text.
 */
#include "schedules/ui/VistaCargarHA.h"

#include <QListWidget>
#include <QPushButton>

#include "core/Error.h"
#include "schedules/FabricaHorarios.h"
#include "schedules/HorarioAnual.h"
#include "schedules/bdHorariosAnuales.h"
#include "schedules/ui/TextoHorarios.h"
#include "schedules/ui/TforCargarHA.h"

VistaCargarHA::VistaCargarHA(std::string tipoBuscado, QWidget* propietario)
    : tipo(std::move(tipoBuscado)), formulario(std::make_unique<TforCargarHA>(propietario, this)) {}

VistaCargarHA::~VistaCargarHA() = default;

void VistaCargarHA::Mostrar() {
  CargaDatos();
  formulario->exec();
}

void VistaCargarHA::CargaDatos() {
  lista = bdHorariosAnuales::DameInstanciaUsuario();
  lista->CargaFicheroUsuario();
  formulario->ListaHA->clear();
  nombres_ = lista->NombresDelTipo(lista->nombresFichero, tipo);
  for (const std::string& n : nombres_) formulario->ListaHA->addItem(textoui::aQt(n));
  formulario->ListaHAClick();
}

// A current row alone is not enough: the row must also be selected, because a list can keep a
// current item with nothing highlighted. No row gives -1 and so an empty name.
std::string VistaCargarHA::DameSeleccionado() const {
  const QListWidget* l = formulario->ListaHA;
  const int i = l->currentRow();
  return (i >= 0 && size_t(i) < nombres_.size() && l->item(i)->isSelected()) ? nombres_[size_t(i)] : "";
}

// Returns true also when nothing is selected or the schedule cannot be found or created; false
// comes only after the copy.
bool VistaCargarHA::Aceptar() {
  bdHorariosAnuales* proyecto = bdHorariosAnuales::DameInstancia(3);
  const std::string elegido = DameSeleccionado();
  if (elegido.empty()) return true;
  ObjetoBase* existente = proyecto->BuscaPorNombre(elegido);
  if (existente && existente != proyecto) {
    Error::DameInstancia()->MuestraMensaje("EL horario elegido ya existe en la base de datos de horarios.",
                                           "Información");
    formulario->ListaHA->setCurrentRow(-1);
    formulario->ListaHA->clearSelection();
    formulario->btnAceptar->setEnabled(false);
    return true;
  }
  ObjetoBase* guardado = lista ? lista->BuscaPorNombre(elegido) : nullptr;
  if (!guardado || guardado == lista) return true;
  FabricaHorarios::Registra();
  const std::string creado = proyecto->CreaHijoConNombre(elegido, HorarioAnual::kTipo, false);
  // The lookup uses the name that CreaHijoConNombre returned, not elegido, and nombreCargado keeps
  // that same name.
  ObjetoBase* nuevo = proyecto->BuscaPorNombre(creado);
  if (!nuevo || nuevo == proyecto) return true;
  nuevo->Copia(guardado);
  nombreCargado = creado;
  return false;
}
