#pragma once
// One process-wide catalogue per catalogue kind, created on the first request and
// forgotten by its release, so that the next request makes a new, empty one. Used from
// the user-interface thread only.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "library/bdLibreria.h"

namespace catalogos {
constexpr int kEstandar = 0;
constexpr int kAutomatico = 2;
constexpr int kPrograma = 3;
constexpr int kReferencia = 4;
// "ListaTablEstandar", "ListaAcrUsuario", "ListaPrograma", "ListaReferencia"; nullptr
// for any other kind.
const char* NombreLista(int tipo);
// The kind factory learns the classes of the systems, terminal units, demands,
// profiles and carriers and of the equipment and factors; every catalogue asks for it
// when it is requested, and repeating it is harmless.
void RegistraClases();

template <class T>
class Instancias {
 public:
  // The catalogue of that kind when the class keeps one of it, else null.
  static T* Dame(int tipo, std::initializer_list<int> admitidos) {
    bool admitido = false;
    for (int a : admitidos) admitido = admitido || a == tipo;
    if (!admitido || tipo < 0 || tipo >= static_cast<int>(kTipos)) return nullptr;
    std::unique_ptr<T>& ranura = ranuras()[static_cast<size_t>(tipo)];
    if (!ranura) ranura = std::make_unique<T>(T::NombreLista(tipo), static_cast<std::uint8_t>(tipo));
    return ranura.get();
  }
  // Deletes the catalogue of that kind (and its elements) when it exists.
  static void Libera(int tipo) {
    if (tipo < 0 || tipo >= static_cast<int>(kTipos)) return;
    std::unique_ptr<T> fuera = std::move(ranuras()[static_cast<size_t>(tipo)]);
  }
  static T* Existente(int tipo) {
    if (tipo < 0 || tipo >= static_cast<int>(kTipos)) return nullptr;
    return ranuras()[static_cast<size_t>(tipo)].get();
  }

 private:
  static constexpr size_t kTipos = 5;
  static std::array<std::unique_ptr<T>, kTipos>& ranuras() {
    // Never destroyed: a catalogue still alive at exit would otherwise outlive
    // the library's register of live objects, which its destructor updates.
    static auto* r = new std::array<std::unique_ptr<T>, kTipos>;
    return *r;
  }
};

// A catalogue class that keeps one instance for each of the kinds Tipos. A class whose
// lists are named otherwise declares its own static NombreLista.
template <class T, int... Tipos>
class CatalogoDeTipo : public bdLibreria {
 public:
  CatalogoDeTipo(std::string nombre, std::uint8_t tipo) : bdLibreria(std::move(nombre), tipo) {}
  static const char* NombreLista(int tipo) { return catalogos::NombreLista(tipo); }
  // Null for a kind the class keeps none of.
  static T* DameInstancia(int tipo) {
    RegistraClases();
    return Instancias<T>::Dame(tipo, {Tipos...});
  }
  // The catalogue of that kind if it exists now, without creating it.
  static T* Existente(int tipo) { return Instancias<T>::Existente(tipo); }
  // Every kind's catalogue freed (at exit, and between tests).
  static void LiberaInstancias() { (Instancias<T>::Libera(Tipos), ...); }
  // Empties the catalogue, then deletes the registered instance of its kind when this
  // is it: the next DameInstancia of that kind gives a new, empty catalogue.
  void Libera() override {
    Vacia();
    if (Instancias<T>::Existente(tipoLista) == this) Instancias<T>::Libera(tipoLista);
  }
};

}  // namespace catalogos
