#pragma once
// The base of the view controllers that bind a model object to its editor form. A view
// created for a form keeps the form and destroys it with itself.
class Vista {
 public:
  virtual ~Vista() = default;
  // Four empty operations before Aceptar and one after CargaDatos keep the operations'
  // order of the original views; no view gives them a body.
  virtual void Operacion1() {}
  virtual void Operacion2() {}
  virtual void Operacion3() {}
  virtual void Operacion4() {}
  // Reads the form back into the object; true when the object rejected a value. A view
  // that does not define it can never be accepted.
  virtual bool Aceptar() { return true; }
  // Sets up the form for the language and the edition.
  virtual void Configura() {}
  // Shows the view's form.
  virtual void Mostrar() = 0;
  // Fills the form from the object (or, for an editor that writes as it goes, carries
  // what the form alone holds into the object).
  virtual void CargaDatos() = 0;
  virtual void Operacion9() {}
};
