/*
 * Records what the program asks of its window so that it can be read back later. The Pon methods
 * create or update an entry in controles_, while the Dame methods look it up through dame, which
 * adds nothing to the map. Icon, cursor, tree and file-opening requests are accepted and dropped.
 */
#pragma once
// The main program's window where there is no display: the controls' states kept by
// name, the information lists written to standard error, no dialog ever shown (the
// open and save dialogs cancel, as VentanaPrograma's do). Used by the headless driver.
#include <map>
#include <string>
#include <vector>

#include "app/VentanaPrograma.h"

class VentanaSinPantalla : public VentanaPrograma {
 public:
  // A new name gets an entry with the other fields at their defaults: after PonVisible("Panel1",
  // true) alone, DameHabilitado("Panel1") is still false.
  void PonVisible(const std::string& control, bool visible) override { controles_[control].visible = visible; }
  bool DameVisible(const std::string& control) const override { return dame(control).visible; }
  void PonHabilitado(const std::string& control, bool habilitado) override {
    controles_[control].habilitado = habilitado;
  }
  bool DameHabilitado(const std::string& control) const override { return dame(control).habilitado; }
  void PonPulsado(const std::string& boton, bool pulsado) override { controles_[boton].pulsado = pulsado; }
  bool DamePulsado(const std::string& boton) const override { return dame(boton).pulsado; }
  void PonTituloBoton(const std::string& boton, const std::string& titulo) override { controles_[boton].titulo = titulo; }
  std::string DameTituloBoton(const std::string& boton) const override { return dame(boton).titulo; }
  void PonImagenBoton(const std::string& boton, int indice) override { controles_[boton].imagen = indice; }
  int DameImagenBoton(const std::string& boton) const override { return dame(boton).imagen; }
  void PonTitulo(const std::string& titulo) override { titulo_ = titulo; }
  std::string DameTitulo() const override { return titulo_; }
  void PonIconoVentana(const std::string&) override {}
  void PonIconoAplicacion(const std::string&) override {}
  void PonCursorEspera(bool) override {}
  void MuestraVentanaBlanca() override {}
  void VaciaArbol(const std::string&) override {}
  bool HayUsuario() const override { return false; }
  void AbreFichero(const std::string&) override {}
  // "[caption] heading" and one indented line per entry.
  void MuestraListaInformacion(const std::string& titulo, const std::string& cabecera,
                               const std::vector<std::string>& lineas) override;
  // Only records the request; the code that drives the window has to ask TerminaPedido and stop by
  // itself.
  void Termina() override { terminaPedido_ = true; }
  bool TerminaPedido() const { return terminaPedido_; }

 private:
  struct Control {
    bool visible = false, habilitado = false, pulsado = false;
    std::string titulo;
    int imagen = -1;
  };
  const Control& dame(const std::string& nombre) const {
    // Shared answer for names never set: false, an empty title or image -1. It is static because
    // dame returns a reference, which must outlive the call.
    static const Control ninguno;
    auto it = controles_.find(nombre);
    return it == controles_.end() ? ninguno : it->second;
  }
  std::map<std::string, Control> controles_;
  std::string titulo_;
  bool terminaPedido_ = false;
};
