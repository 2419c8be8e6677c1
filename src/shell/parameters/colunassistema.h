#pragma once
// The one table of the settings row's columns as the parameters screen
// shows them: tab, group, caption, control kind, hint, mask, guard and the
// control it depends on. The screen builds its controls from it, in its
// order; the column name is the control's objectName.
#include <QList>

namespace lavrix::shell {

enum class Controle {
    Texto,      // line edit
    Digitos,    // line edit accepting only the digits 0 to 9
    Inteiro,    // whole number
    Decimal,    // number with decimals (float column)
    Moeda,      // currency, with the mask as display format
    Data,       // date
    Logico,     // check box, 1 ticked / 0 not
    Radio,      // radio group over `opcoes` ("value=text|...")
    Memo,
    Lancamento, // launch-type code with the screen's picker button (ChamaLan)
    Seletor,    // code with a picker button (`seletor` is the operation)
    Movimento,  // leaf movement code, from a drop-down list
    Servico,    // service of rirod_lista_servico, from a drop-down list
    Cnae,       // activity code of rirod_cnae, from a drop-down list
    ArquivoWord,// file path with a file dialog
    PastaXml,   // folder path with a folder dialog
    Imagem,     // read-only image path with choose and clear buttons and a preview
    Nivel,      // the D level list "00 - Negado" … "07 - Diretoria" (its position is the value)
};

// Who may change the control (checked without a message when the screen
// is shown; the others see it disabled).
enum class Guarda {
    Livre,
    Diretoria,         // "D7"
    FichaTempo,        // "P6R5D5"
    Debite,            // "D5R5"
    QuemBloqueio,      // "D" + the level held in Quem_Bloqueio
    ContadoresOrvane,  // "D7M7", installation Orvane only
    Administrador,     // the administrator test (command lines the program runs)
};

// How a control follows the check box (or radio group) named in `depende`.
enum class Efeito { Nenhum, Habilita, Mostra };

struct ColunaSistema {
    const char* coluna;
    const char* aba;
    const char* grupo;   // "" when the control sits on the tab's own frame
    const char* legenda;
    Controle controle;
    const char* dica = "";
    const char* mascara = "";
    Guarda guarda = Guarda::Livre;
    const char* depende = "";
    Efeito efeito = Efeito::Nenhum;
    const char* opcoes = "";
    const char* seletor = "";
    bool oculto = false; // kept in the row, its control hidden
};

const QList<ColunaSistema>& colunasSistema();

// The screen's tabs in their order; an inner tab of "NFSe" is named
// "NFSe/<inner tab>".
const QList<const char*>& abasSistema();

} // namespace lavrix::shell
