/*
 * Lets tests run the program's logic against a window held in memory. Setters write into a map of
 * controls or plain fields and getters read them back, while one-way requests are counted or
 * appended in call order. A test can also preset state before acting, by filling controles,
 * queueing file names in elegidos or clearing hayUsuario.
 */
#pragma once
// The main program's window without widgets: every control's state by name, and a
// record of what the logic asked of the window.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/VentanaPrograma.h"

class VentanaDoble : public VentanaPrograma {
 public:
  // These defaults are also what the getters report for a control nobody has set: visible,
  // enabled, not pressed, untitled and with image -1.
  struct Control {
    bool visible = true, habilitado = true, pulsado = false;
    std::string titulo;
    int imagen = -1;
  };
  // Indexing creates a missing entry, so a test that reads controles[name] directly gets the
  // defaults rather than an error.
  std::map<std::string, Control> controles;
  std::string titulo, iconoVentana, iconoAplicacion;
  std::vector<std::string> abiertos;
  // One entry per call, so a test can see whether a true was followed by its false, which a single
  // flag would lose.
  std::vector<bool> cursores;
  int terminaciones = 0, blancas = 0;
  std::vector<std::string> arbolesVaciados;
  int arbolesRellenados = 0;
  struct Lista {
    std::string titulo, cabecera;
    std::vector<std::string> lineas;
  };
  std::vector<Lista> listas;
  // The open and save dialogs asked for, and the files chosen in them, in turn; an
  // exhausted script cancels.
  std::vector<DialogoFichero> dialogos;
  // Both kinds of dialog draw from this one queue, so names must be queued in the order the
  // dialogs will open.
  std::deque<std::string> elegidos;
  // False stands for a batch run: nobody answers the dialogs.
  bool hayUsuario = true;
  std::vector<bool> cargando;

  void PonVisible(const std::string& c, bool v) override { controles[c].visible = v; }
  bool DameVisible(const std::string& c) const override { return dame(c).visible; }
  void PonHabilitado(const std::string& c, bool v) override { controles[c].habilitado = v; }
  bool DameHabilitado(const std::string& c) const override { return dame(c).habilitado; }
  void PonPulsado(const std::string& c, bool v) override { controles[c].pulsado = v; }
  bool DamePulsado(const std::string& c) const override { return dame(c).pulsado; }
  void PonTituloBoton(const std::string& c, const std::string& t) override { controles[c].titulo = t; }
  std::string DameTituloBoton(const std::string& c) const override { return dame(c).titulo; }
  void PonImagenBoton(const std::string& c, int i) override { controles[c].imagen = i; }
  int DameImagenBoton(const std::string& c) const override { return dame(c).imagen; }
  void PonTitulo(const std::string& t) override { titulo = t; }
  std::string DameTitulo() const override { return titulo; }
  void PonIconoVentana(const std::string& r) override { iconoVentana = r; }
  void PonIconoAplicacion(const std::string& r) override { iconoAplicacion = r; }
  void PonCursorEspera(bool e) override { cursores.push_back(e); }
  void MuestraVentanaBlanca() override { ++blancas; }
  void VaciaArbol(const std::string& a) override { arbolesVaciados.push_back(a); }
  void RellenaArbolResultados() override { ++arbolesRellenados; }
  void AbreFichero(const std::string& r) override { abiertos.push_back(r); }
  void MuestraListaInformacion(const std::string& t, const std::string& c,
                               const std::vector<std::string>& l) override {
    // Filled by position: the order must match the fields of Lista.
    listas.push_back({t, c, l});
  }
  void Termina() override { ++terminaciones; }
  bool DialogoAbrir(const DialogoFichero& d, std::string& f) override { return dialogo(d, f); }
  bool DialogoGuardar(const DialogoFichero& d, std::string& f) override { return dialogo(d, f); }
  // Just reports the flag; dialogo does not consult it and still follows the script when it is
  // false.
  bool HayUsuario() const override { return hayUsuario; }
  void MuestraCargando(bool visible) override { cargando.push_back(visible); }

 private:
  bool dialogo(const DialogoFichero& d, std::string& f) {
    // Recorded before the queue is looked at, so cancelled dialogs count too. With one name queued
    // and two dialogs asked for, the first returns true with that name, the second returns false
    // and leaves f as it was, and dialogos holds both.
    dialogos.push_back(d);
    if (elegidos.empty()) return false;
    f = elegidos.front();
    elegidos.pop_front();
    return true;
  }
  // Uses find because operator[] would insert an entry and cannot be called from a const method.
  // The result is a copy, so changing it does not alter the control.
  Control dame(const std::string& c) const {
    auto it = controles.find(c);
    return it == controles.end() ? Control{} : it->second;
  }
};
