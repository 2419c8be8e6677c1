#pragma once
// "Relação de Debites a serem pagos": the selected expenses of the payment
// screen, one line each in selection order, with the lawyer's or the
// client's value and its total, on the firm's standard listing page.
#include "platform/money/currency.h"
#include "platform/report/bandedreport.h"

#include <QDate>
#include <QList>
#include <memory>

namespace lavrix::expenses {

struct LinhaRelacaoDebites {
    int numero = 0;
    QString nomeCliente;
    QDate data;
    Currency valorAdv;
    Currency valorT;
    QString descricaoTipo;
};

struct OpcoesRelacaoDebites {
    bool valorAdvogado = false; // "Apresentar o valor do advogado"
    bool frenteVerso = false;   // "Imprime Frente/Verso?"
};

std::unique_ptr<report::BandedReport> RelacaoDebites(const QList<LinhaRelacaoDebites>& linhas,
                                                     const OpcoesRelacaoDebites& opcoes,
                                                     const report::FirmHeader& empresa);

} // namespace lavrix::expenses
