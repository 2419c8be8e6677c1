#pragma once
// The amounts of "Gerar NFSe": "Totais" (gross, discount, retentions, net,
// "A Recolher", "Valor Fatura"), "Impostos" (each with its rate as hint)
// and "Retenções".
#include "invoices/rules/geracaonfse.h"

#include <QWidget>

class QLineEdit;

namespace lavrix::invoices {

class PainelValoresNFSeGerar : public QWidget {
    Q_OBJECT
public:
    explicit PainelValoresNFSeGerar(QWidget* parent = nullptr);

    // The opening's sums: retentions, gross = values + retentions, net and
    // invoice amount = values.
    void defineSomas(const RetencoesCPR& retencoes, Currency somaValor);
    // After an exchange: no retentions; gross, net and invoice amount the sum.
    void defineCambio(Currency soma);
    // AliquotasUnidade's result into the tax fields and their hints.
    void defineImpostos(const ImpostosNFSe& impostos);
    // "Desconto" changed: net := gross − discount − retentions.
    void descontoMudou();

    Currency bruto() const;
    Currency desconto() const;
    Currency liquido() const;
    Currency valorFatura() const;
    RetencoesCPR retencoes() const;
    Currency totalRetencoes() const;
    ImpostosNFSe impostos() const;

    QLineEdit *edtValor, *edtDesconto, *edtRetencoes, *edtLiquido, *edtARecolher, *edtValorFatura;
    QLineEdit *edtISS, *edtCSLL, *edtCOFINS, *edtPIS, *edtIR, *edtINSS, *edtTotalImpostos;
    QLineEdit *edtRISS, *edtRCSLL, *edtRCOFINS, *edtRPIS, *edtRIR, *edtRINSS, *edtTotalRetencoes;

private:
    void aRecolher();
};

} // namespace lavrix::invoices
