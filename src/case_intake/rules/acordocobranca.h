#pragma once
// The checks of saving a debt agreement and the generation of its
// installments as receivables and payables.
#include "case_intake/data/espelhocobrancadados.h"
#include "case_intake/record/espelhocobranca.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::case_intake {

// Where a refused save puts the focus.
enum class CampoAcordo {
    Nenhum, Parcelas, Valor, DataParcela1, DataCompetencia, QuantData, Setor, Banco, ContaIdentificadora,
    TipoLancamento, TipoLancamentoCom, TipoLancamentoHonorarios, TipoLancamentoBoletos, TipoLancamentoBoletosPagar
};

struct RecusaAcordo {
    QString mensagem;
    CampoAcordo campo = CampoAcordo::Nenhum;
};

// The ordered checks of "Gravar Acordo"; the first that fails, or nothing.
// pastaEmEdicao: the folder record has unsaved changes.
std::optional<RecusaAcordo> VerificaGravacaoAcordo(db::Database& db, const AcordoWendal& a, const QString& prconta,
                                                   bool pastaEmEdicao);

// A new agreement for the folder's student: defaults, the student's debt
// and fees, the client's configuration, the folder's sector and text.
AcordoWendal NovoAcordo(db::Database& db, const PastaCobranca& pasta, const AlunoWendal* aluno);

// What the generation needs besides the agreement.
struct PedidoParcelas {
    PastaCobranca pasta;
    QString contratoAluno; // NumDocOr of each installment
    QString usuario;
    QDateTime agora;
    // Asked before a receivable that repeats value, folder and due date;
    // false skips it.
    std::function<bool(const QString& pergunta)> confirmaRepetida;
};

struct ResultadoParcelas {
    bool gerado = false;
    QString recusa;  // the refusal's text (nothing written)
    QString aviso;   // the retention-group warning (the generation goes on)
    QList<int> cprs; // the rows written, in order
};

// The document number of the installment n of m ("0" = the down payment).
QString NumeroDocumentoParcela(qint64 codAcordo, int n);

// Writes the down payment's parts and one receivable per installment in one
// transaction: any failure writes none (the error reaches the caller).
ResultadoParcelas GeraParcelasAcordo(db::Database& db, const AcordoWendal& a, const PedidoParcelas& pedido);

} // namespace lavrix::case_intake
