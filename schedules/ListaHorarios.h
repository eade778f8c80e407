#pragma once
// What the daily, weekly and annual schedule lists have in common: one process-wide
// list per list kind (0 to 7), held in each family's own registry, and the record
// files of the user's schedule library (HDiario.bin, HAnual.bin).
#include <array>
#include <functional>
#include <string>

#include "core/Contenedor.h"

class Directorios;

class ListaHorarios : public Contenedor {
 public:
  using Registro = std::array<ListaHorarios*, 8>;

  ~ListaHorarios() override;

  // Deletes the instance registered for this list's kind (normally this one).
  virtual void LiberaInstancia();
  // Removes and deletes every schedule.
  virtual void Vacia();

  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;

  // The names of `nombres`, in their order, of the schedules the list holds whose kind
  // ("Tipo") is `tipo`.
  ListaCadenas NombresDelTipo(const ListaCadenas& nombres, const std::string& tipo);

  Directorios* directorios = nullptr;
  unsigned char tipoLista = 0;

 protected:
  ListaHorarios(std::string nombre, unsigned char tipo, Registro& registro);

  // The kind's list, created on the first call; null for a kind without a list name.
  template <class Lista>
  static Lista* Instancia(Registro& registro, unsigned char tipo, const std::string& nombreLista) {
    if (nombreLista.empty() || tipo >= registro.size()) return nullptr;
    ListaHorarios*& r = registro[tipo];
    if (!r) r = new Lista(nombreLista, tipo);
    return static_cast<Lista*>(r);
  }

  // The file in the library directory; an existing file of the name in another
  // letter case is the one meant.
  std::string RutaLibreria(const char* fichero);
  // The count, then each schedule's record.
  bool GuardaRegistros(const char* fichero);
  // Replaces the schedules by the file's records; nombres gets the names read, in
  // file order. creaHorario adds an empty schedule and returns its name. False only
  // when the file cannot be read; a file without a count changes nothing.
  bool CargaRegistros(const char* fichero, const std::function<std::string()>& creaHorario,
                      ListaCadenas& nombres);

 private:
  Registro& registro_;
};
