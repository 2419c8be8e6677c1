#pragma once
// The contract billing search as a value: the filter panel's fields and
// options, the period, the session's binding and the settings the search
// reads. The screen, the billing central and the generation fill it; the
// worksheet engine reads it and nothing else of the screen.
#include <QDate>
#include <QString>

namespace lavrix::billing {

struct CriteriosFatCont {
    // Rule groups.
    bool fatAtivos = false;
    bool fatNovos = false;
    bool fatEncerrados = false;
    bool fatCond = false;
    bool fatLitis = false;
    bool fatMinimo = false; // guaranteed minimum: not evaluated here
    QString mesAno;         // its month, "MM/YYYY"

    // Filters (each only when filled).
    QString cliente;
    bool clienteIgual = false; // "Igual"; otherwise "Inicia com"
    QString conta;
    QString pasta; // compared with LIKE as typed
    QString setor;
    QString unidade;
    QString contrato;
    bool statusProcesso = false;       // "Usar Status :" on "Processo"
    bool somenteClientesAtivos = true; // "Status Cliente:" "Ativo"

    // Options.
    bool contaIdentificadora = false; // "Agrupar por conta identificadora"
    bool umPorProcesso = false;       // "Gerar um lançamento por processo"
    bool detalharProcessos = false;
    bool substituirPorPastas = false; // "Substituir Processo por pastas"

    // Period as typed ("dd/mm/yyyy"); checked by the engine.
    QString inicio;
    QString fim;

    // Session and settings.
    QString perfil;           // installation profile
    QString clienteVinculado; // the client the user is bound to; empty for most users
    bool projetoProcessoMesesAnteriores = false;
    bool multiplasMoedas = false;
    // The configurable folder field captioned "observação" ("Config1" to
    // "Config3"), empty when none is.
    QString campoObservacao;
};

} // namespace lavrix::billing
