#pragma once
// What the containers' factory knows of every kind code: the counter format of its
// default names, which creating operation may build it, and the creator that the
// subsystem owning the class registers at start-up. Core cannot link the model, so
// a kind with no creator registered yet builds nothing.
//
// The counters are process-wide, used from the user-interface thread only.
#include <functional>
#include <memory>
#include <string>

class ObjetoBase;

class FabricaHijos {
 public:
  // Format of the counter appended to a default name.
  enum class Formato {
    Ninguno,      // no counter: the base is the default name
    DosCifras,    // "00": at least two digits, zero-padded
    TresCifras,   // "000": at least three digits
    Simple        // plain decimal
  };

  using Creador = std::function<std::unique_ptr<ObjetoBase>(const std::string& nombre)>;
  using CreadorVentana =
      std::function<std::unique_ptr<ObjetoBase>(const std::string& nombre, unsigned char subtipo)>;

  // The kind table.
  static bool esConocido(int tipo);
  static Formato formato(int tipo);
  static bool creaConCreaHijo(int tipo);         // kinds that CreaHijo builds
  static bool creaConCreaHijoConNombre(int tipo);  // kinds that CreaHijoConNombre builds
  static bool esSelectorResultado(int selector);   // 1, 2, 4, 56, 57, 59, 60

  // Registration by the subsystems that own the classes (a later one replaces an
  // earlier one; an empty function withdraws it).
  static void registra(int tipo, Creador creador);
  static void registraVentana(CreadorVentana creador);  // windows with a subtype (kind 4)
  static void registraResultado(int selector, Creador creador);

  // nullptr when the kind is not in the table or has no creator registered.
  static std::unique_ptr<ObjetoBase> crea(int tipo, const std::string& nombre);
  static std::unique_ptr<ObjetoBase> creaVentana(const std::string& nombre, unsigned char subtipo);
  static std::unique_ptr<ObjetoBase> creaResultado(int selector, const std::string& nombre);

  // Counters. The next value of the kind's counter (codes 7 and 64 share one); 0 and
  // no move for a kind without a counter.
  static int siguienteContador(int tipo);
  static int siguienteCompartido();  // the shared counter of NombreUnico and CreaPoligono
  // The kind's counter written in its format, e.g. 1 -> "01", "001" or "1".
  static std::string escribeContador(int tipo, int valor);

  // What destroying any container does: every counter back to 0, except that of the
  // polylines (kind 37).
  static void reiniciaContadores();
  // A program with counters of its own has them reset at the same moments (one
  // function; an empty one withdraws it).
  static void alReiniciar(std::function<void()> funcion);

  // Tests only: every counter back to 0 (kind 37 included) and no creator registered.
  static void reiniciaParaPruebas();
};
