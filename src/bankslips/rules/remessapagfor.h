#pragma once
// The PagFor layout of a payment remittance (Bradesco accounts without the
// multi-payment option): the header from the paying unit (or the firm),
// one transaction per payable by the chosen modality, document type and
// launch, and the trailer with the count and the total.
#include "bankslips/data/pagfordados.h"
#include "bankslips/rules/arquivos/tpagfor_bradesco.h"
#include "bankslips/rules/remessapagamento.h"

namespace lavrix::bankslips {

struct OpcoesPagFor {
    ModalidadePagFor modalidade;
    QString tipoDocumento;  // numero_tipo
    QString lancamento;     // numero_lancamento; empty: none chosen
};

struct PagadorPagFor {
    QString cnpj, razao;  // the paying unit's, or the firm's when empty
};

class RemessaPagFor final : public LeiautePagamento {
public:
    RemessaPagFor(TPagFor_Bradesco& arquivo, ContaPagamento conta, OpcoesPagFor opcoes, PagadorPagFor pagador);

    QString numeroBanco() const override { return QStringLiteral("237"); }
    int tamanhoRegistro() const override { return TamanhoRegistroPagFor; }
    QString nomeArquivo(int numeroDia) const override { return m_arquivo.NomeArquivoRemessa(numeroDia); }
    // Modalities 30 and 31 pay a slip: its stored line must be a valid
    // typeable line (47 digits whose check digits agree).
    QString confere(const QList<CPRRemessa>& cprs) const override;
    Resultado<QStringList> registros(const RemessaEmCurso& remessa, const QList<CPRRemessa>& cprs) const override;

    void MontaHeaderPagFor(const RemessaEmCurso& remessa) const;
    // Fills the transaction from the payable; answers its payment value.
    Currency MontaTransacaoPagFor(const CPRRemessa& cpr) const;

private:
    TPagFor_Bradesco& m_arquivo;
    ContaPagamento m_conta;
    OpcoesPagFor m_opcoes;
    PagadorPagFor m_pagador;
};

} // namespace lavrix::bankslips
