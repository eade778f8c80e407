#pragma once
// Base of the library manager's view controllers (the database window's controller and
// the element editors). The slots keep their order: two reserved, Elimina, one
// reserved, Aceptar, Configura, Mostrar and two reserved; the defaults do nothing.
namespace kalp {

class Vista {
 public:
  virtual ~Vista() = default;
  virtual void Reservada1() {}
  virtual void Reservada2() {}
  virtual void Elimina() {}
  virtual void Reservada3() {}
  // Applies the form to the object.
  virtual bool Aceptar() { return true; }
  // Adjusts the form (read-only for a library element, and so on).
  virtual void Configura() {}
  // Shows the object; every view has its own.
  virtual void Mostrar() = 0;
  virtual void Reservada4() = 0;
  virtual void Reservada5() {}
};

}  // namespace kalp
