#pragma once
// The base of the view controllers that bind a model object to its editor form. A view
// created for a form keeps the form and destroys it with itself.
class Vista {
 public:
  virtual ~Vista() = default;
  // Reads the form back into the object.
  virtual bool Aceptar() { return true; }
  // Sets up the form.
  virtual void Configura() {}
  // Shows the view's form.
  virtual void Mostrar() = 0;
  // Fills the form from the object (or, for an editor that writes as it goes, carries
  // what the form alone holds into the object).
  virtual void CargaDatos() = 0;
};
