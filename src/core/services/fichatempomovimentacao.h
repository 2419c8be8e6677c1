#pragma once
// The time-sheet screen's mandatory entry for a movement, as the time-sheet
// subsystem installs it: a folder screen whose movement code requires a
// time sheet asks for one modal entry and goes on when it returns (saved or
// cancelled). Callers use requireService<FichaTempoMovimentacao>().
#include <QDate>
#include <QString>

namespace lavrix::core {

struct EntradaFichaTempoMovimentacao {
    QString pasta;
    QString obs;          // the movement's description
    bool entradaUnica = false;
    QDate data;           // the movement's date
    int tipoEntrada = 0;  // the folder's GeraFt
    int movimentacao = 0; // the movement's Ident
    QString conta;        // the folder's PRConta
    QString setor;
    QString advogado;     // the movement's lawyer
    QString cliente;      // the folder's client
};

enum class ResultadoFichaTempo { Gravada, Cancelada };

class FichaTempoMovimentacao {
public:
    virtual ~FichaTempoMovimentacao() = default;
    // Shows the time-sheet entry for the movement modally and answers how
    // it ended.
    virtual ResultadoFichaTempo EntradaObrigatoria(const EntradaFichaTempoMovimentacao& entrada) = 0;
};

} // namespace lavrix::core
