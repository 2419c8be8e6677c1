#pragma once
// The four built-in cover letters of an invoice (fees or expenses, in
// Portuguese or English): one A4 sheet over a row of the cover query, laid
// out top to bottom so that the lines under the description move down as it
// grows.
#include "billing/rules/capasquillon.h"

#include "platform/report/bandedreport.h"
#include "platform/report/positionedform.h"

#include <memory>

namespace lavrix::billing {

struct ImpressaoCapa {
    LinhaCapa linha;
    TipoCapa tipo = TipoCapa::Honorarios;
    bool ingles = false;
    bool exibeRetencoes = true;     // fee covers only
    bool exibeDesconto = false;     // fee covers only
    bool contraApresentacao = false;
    bool cabecalhoRodape = true;    // the logo and the office addresses
    QString descricao;              // the service line
    QString indicacao;              // under the signature
    QString bancoMemo;              // the chosen bank's deposit details
    report::FirmHeader empresa;
};

std::unique_ptr<report::PositionedForm> CapaQuillon(const ImpressaoCapa& c);

} // namespace lavrix::billing
