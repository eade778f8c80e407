// The systems window's small bindings around the element displays and the property panel:
// the accept buttons of a library or project display, the curve's class change, the
// panel lists' dependency texts and the hidden "Button1" of the systems listing.
#include <QPushButton>

#include "systems/ui/PanelPropiedades.h"
#include "systems/ui/TCombo.h"
#include "systems/ui/TFormVentanaSistemas.h"

// The class list's own change handler, which also marks the factor changed.
void TFormVentanaSistemas::CambiaClaseCurva() { TipoCurvaEquipoChange(); }

// ---------------------------------------------------------------- accept buttons

void TFormVentanaSistemas::PonBotonImportar(const std::string& boton) { EnlazaImportar(boton); }

void TFormVentanaSistemas::PonBotonAceptar(const std::string& boton) { EnlazaAceptar(boton); }

void TFormVentanaSistemas::ImportaMostrado(const std::string& boton) {
  if (controlador_) controlador_->ImportaDesdeLibreria(boton);
  MarcaCambio();
}

// ---------------------------------------------------------------- panel lists, listing

void TFormVentanaSistemas::AplicaDependencias(TCombo* combo) { panel_->AplicaReglasCombo(combo); }

void TFormVentanaSistemas::BorraPanel() { panel_->ConectaListas(); }

void TFormVentanaSistemas::OnChangeTuning(QObject* sender) {
  if (auto* combo = qobject_cast<TCombo*>(sender); combo && controlador_) controlador_->AplicaDependencias(combo);
}

void TFormVentanaSistemas::Button1Click() {
  if (controlador_) controlador_->ImprimeListadoPDF();
}
