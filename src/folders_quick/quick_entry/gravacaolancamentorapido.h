#pragma once
// The quick entry's save, once its checks passed: a new consultive folder
// (numbered, a number taken meanwhile numbered again) when none is loaded,
// then, in one transaction opened only after the time sheet's questions,
// the movement, its document and its time sheet. A failure after the folder
// leaves the folder and nothing else.
#include "core/services/fichalancamentorapido.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>

namespace lavrix::folders_quick {

struct LancamentoRapido {
    QString pasta; // the loaded folder; empty: a new folder is made
    // The new folder's columns.
    QString cliente;
    QString setor;
    QString conta;
    QString unidade;
    QString status;
    QString descricao;
    QString outraParte;
    QString advOutraParte;
    QString tipoP;
    QString rito;
    QString contrato;
    QString advogadoUsuario; // the logged user's lawyer, the folder's
    // The movement.
    QDate dataMov;
    QString advogadoMov;
    QString codMov;
    QString valor; // as typed; 0 when no number
    QString descricaoMov;
    QString decisao;
    // The document filed with the movement (ignored when it does not exist).
    QString arquivo;
    // The time sheet (its movement is set by the save).
    core::FichaLancamentoRapido ficha;
};

enum class DesfechoLancamento {
    Gravado,     // everything written
    SemPasta,    // numbering refused (told) or the folder is gone: nothing written, silently
    ErroPasta,   // the folder insert failed: nothing written
    ErroComplemento, // the folder stands; the movement, document and time sheet were not written
};

struct ResultadoLancamento {
    DesfechoLancamento desfecho = DesfechoLancamento::SemPasta;
    QString pasta;          // the folder's code (the new one's too after ErroComplemento)
    bool pastaNova = false;
    int movimentacao = 0;
    int ficha = 0;
    QString mensagem;       // the error's text
};

// Runs the save. `fichas` is the installed time-sheet service.
ResultadoLancamento GravaLancamentoRapido(db::Database& db, const LancamentoRapido& l, core::LancamentoFichaTempo& fichas);

// Files the document of a movement through the document store, in a
// savepoint of the caller's transaction; reports its own failure
// ("Erro ao inserir o GED.") and never raises. Answers the stored copy's
// path (empty when none).
QString InsereDocumentoGED(db::Database& db, const QString& pasta, int movimentacao, const QString& arquivo);

// The movement value as typed: 0 when it is no number ("1.234,50" reads 1234.50).
Currency ValorMovimentacao(const QString& texto);

} // namespace lavrix::folders_quick
