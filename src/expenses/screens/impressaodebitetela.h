#pragma once
// The expense screen's "Listagem" (the listing of its search) and "Debite"
// (the receipts of the selected rows). With MultiplasMoedas the currency
// chooser comes first and presses the button again with the screen's
// currency mark set; each run clears the mark.
namespace lavrix::expenses {

class TForm_Debite;

void ListagemClick(TForm_Debite& tela);
void DebiteClick(TForm_Debite& tela);

// The report window's title of every expense printout.
inline constexpr const char* kTituloRelatorioDebite = "RELATÓRIO DE DEBITE";

} // namespace lavrix::expenses
