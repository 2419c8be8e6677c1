#pragma once
// "Gerar Boleto" of an agreement's installment: the checks, then the slips
// of every open receivable of the agreement grouped by document number, or
// of the selected installment's document number alone.
#include "case_intake/data/espelhocobrancadados.h"
#include "case_intake/record/espelhocobranca.h"
#include "platform/db/database.h"

#include <QString>

class QWidget;

namespace lavrix::case_intake {

// The slip bank account of a client: its configuration's account, else the
// settings row's default bank.
QString RetornaContaBancariaCobranca(db::Database& db, const QString& cliente);
// Whether the account identifier is an imported student's CPF/CNPJ (warns otherwise).
bool VerificaAlunoImportado(db::Database& db, const QString& conta);

struct PedidoBoletoAcordo {
    PastaCobranca pasta;
    AlunoWendal aluno;
    qint64 codAcordo = 0;
    std::vector<ParcelaAcordo> parcelas; // the grid, in its order
    int selecionada = -1;
};

enum class ResultadoBoletoAcordo { Nada, Recusado, Cancelado, Emitido };

// The whole issue, asking its questions through the prompt service and
// opening the slip screen for each slip.
ResultadoBoletoAcordo GeraBoletoAcordo(db::Database& db, const PedidoBoletoAcordo& pedido, QWidget* parent = nullptr);

} // namespace lavrix::case_intake
