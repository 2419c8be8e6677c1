#pragma once
// The folder search run (TForm_Pastas.PesquisaPastas): the criteria of the
// search page turned into the folder record's query through the query
// builder, the questions and messages around it, the reopened record, the
// row to land on and the screen's flags. The screen calls it on "&Procurar"
// and whenever another screen brings it to a folder.
#include "folders/search/criteriospesquisa.h"
#include "folders/search/montapesquisapastas.h"

#include <QString>

namespace lavrix::folders {

class Tpastas;

struct ResultadoPesquisa {
    // False when the search stopped before the query ran (an impossible date).
    bool executada = false;
    int registros = 0;
};

class PesquisaPastas {
public:
    explicit PesquisaPastas(Tpastas& pastas) : m_pastas(pastas) {}

    // Runs the search. Merrow: the process-number boxes are reduced to
    // their letters and digits in the criteria (the page shows them back).
    // After a save, reposicionar names the folder to land on.
    ResultadoPesquisa executa(CriteriosPesquisa& criterios, const ContextoPesquisa& contexto,
                              const QString& reposicionar = {});

    // PesquisaAberta: false while the query is being reopened and after a
    // search that stopped.
    bool pesquisaAberta() const { return m_aberta; }

private:
    Tpastas& m_pastas;
    bool m_aberta = false;
};

// Letters and digits only (TForm_Pastas.RemoveSimbolos).
QString RemoveSimbolos(const QString& texto);

} // namespace lavrix::folders
