#pragma once

namespace quilbo::energy_table {

// The energies of a data table as a reader meets them, in file order. Each must be at or
// above the one before it; two equal energies in a row are an absorption edge (the line
// below the edge, then the line above it), and a third equal one is damage.
class EnergyOrder {
 public:
  enum class Step {
    InOrder,
    Descends,    // below the energy before it
    ThirdEqual,  // the third equal energy in a row
  };

  // Takes the table's next energy.
  Step next(double energyMeV);

  // What the readers' messages call a step out of order: "an energy below the one before
  // it" or "a third point at the same energy"; empty for InOrder.
  static const char* stepName(Step step);

 private:
  double last_ = 0;
  int equalInARow_ = 0;  // energies equal to last_ in a row, last_ included; 0 at the start
};

}  // namespace quilbo::energy_table
