#pragma once
// The tuition-collection records of a student's folder: the student record
// (imported block and working copy), its monthly fees, the debt agreements
// and the agreements' installments in the payables and receivables.
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <optional>

namespace lavrix::case_intake {

using ValorOpcional = std::optional<Currency>;

// The student record's text columns (Rirod_imp_Wendal_detail).
#define LAVRIX_ALUNO_WENDAL_TEXTOS(X)                                                                               \
    X(Codigo_Comp) X(Contrato) X(cpfcnpj) X(Nome) X(PracaConcessao) X(TipoDocumento) X(rg) X(Filiacao) X(Endereco)  \
    X(Numero) X(Bairro) X(CEP) X(Cidade) X(UF) X(FoneDDD) X(FoneNumero) X(Matricula) X(TipoDocumentoDebito)          \
    X(CPFCNPJDebito) X(CompradorFiadorAvalista) X(Endereco1Aluno) X(Endereco2Aluno) X(NumeroAluno)                  \
    X(ComplementoAluno) X(BairroAluno) X(CidadeAluno) X(UFAluno) X(CEPAluno) X(Fone1Aluno) X(Fone2Aluno)             \
    X(Fone3Aluno) X(EmailAluno) X(Curso) X(Semestre) X(UnidadeWendal) LAVRIX_ALUNO_WENDAL_RESP(X, 1)                 \
    LAVRIX_ALUNO_WENDAL_RESP(X, 2) LAVRIX_ALUNO_WENDAL_RESP(X, 3)
#define LAVRIX_ALUNO_WENDAL_RESP(X, n)                                                                              \
    X(NomeResp##n) X(CPFResp##n) X(RGResp##n) X(Fone1Resp##n) X(Fone2Resp##n) X(Fone3Resp##n) X(Endereco1Resp##n)   \
    X(Endereco2Resp##n) X(NumeroResp##n) X(ComplementoResp##n) X(BairroResp##n) X(CidadeResp##n) X(UFResp##n)       \
    X(CEPResp##n) X(EmailResp##n)
#define LAVRIX_ALUNO_WENDAL_DATAS(X) X(DataNascimento) X(DataCompra) X(DataVencimento)
#define LAVRIX_ALUNO_WENDAL_VALORES(X)                                                                              \
    X(ValorDebito) X(ValorDebitoInformado) X(PercentualHonorarios) X(ValorHonorarios) X(ValorAcordo)

struct AlunoWendal {
    qint64 codigo = 0; // 0: not stored yet
#define LAVRIX_AW_TEXTO(c) QString c;
#define LAVRIX_AW_DATA(c) QDate c;
#define LAVRIX_AW_VALOR(c) ValorOpcional c;
    LAVRIX_ALUNO_WENDAL_TEXTOS(LAVRIX_AW_TEXTO)
    LAVRIX_ALUNO_WENDAL_DATAS(LAVRIX_AW_DATA)
    LAVRIX_ALUNO_WENDAL_VALORES(LAVRIX_AW_VALOR)
#undef LAVRIX_AW_TEXTO
#undef LAVRIX_AW_DATA
#undef LAVRIX_AW_VALOR
};

struct MensalidadeWendal {
    qint64 codMensalidade = 0;
    qint64 codDetail = 0;
    ValorOpcional Valor;
    ValorOpcional ValorCorrigido;
    QDate DataMensalidade;
};

// The agreement's columns (Rirod_Imp_Wendal_Acordos) by kind.
#define LAVRIX_ACORDO_WENDAL_VALORES(X)                                                                             \
    X(ValorDebitoInformado) X(Juros) X(PercentualMulta) X(ValorMulta) X(Desconto) X(PercentualHonorarios)            \
    X(Honorarios) X(ValorAcordo) X(CustasProcessuais) X(ValorEntrada) X(ValorBoletoEntrada) X(DebitoPercEntrada)     \
    X(JurosPercEntrada) X(HonorPercEntrada) X(CustasPercEntrada) X(MultaPercEntrada) X(DescPercEntrada)              \
    X(ValorUnitarioBoleto) X(ValorBoletos) X(ValorTotal) X(Valor)
#define LAVRIX_ACORDO_WENDAL_INTEIROS(X) X(QuantBoletoEntrada) X(QuantBoletos) X(Parcelas) X(TipoData) X(QuantData)
#define LAVRIX_ACORDO_WENDAL_DATAS(X) X(VencimentoEntrada) X(DataParcela1) X(DataCompetencia)
#define LAVRIX_ACORDO_WENDAL_TEXTOS(X)                                                                              \
    X(codigo_comp) X(Texto) X(fornecedor) X(TipoLancamento) X(TipoLancamentoCom) X(TipoLancamentoHonorarios)         \
    X(TipoLancamentoBoletos) X(TipoLancamentoBoletosPagar) X(Setor)

// "Periodicidade das parcelas".
enum class Periodicidade { Dias = 0, Meses = 1, Anos = 2 };

struct AcordoWendal {
    qint64 codAcordo = 0; // 0: not stored yet
#define LAVRIX_AC_VALOR(c) ValorOpcional c;
#define LAVRIX_AC_INTEIRO(c) std::optional<int> c;
#define LAVRIX_AC_DATA(c) QDate c;
#define LAVRIX_AC_TEXTO(c) QString c;
    LAVRIX_ACORDO_WENDAL_VALORES(LAVRIX_AC_VALOR)
    LAVRIX_ACORDO_WENDAL_INTEIROS(LAVRIX_AC_INTEIRO)
    LAVRIX_ACORDO_WENDAL_DATAS(LAVRIX_AC_DATA)
    LAVRIX_ACORDO_WENDAL_TEXTOS(LAVRIX_AC_TEXTO)
#undef LAVRIX_AC_VALOR
#undef LAVRIX_AC_INTEIRO
#undef LAVRIX_AC_DATA
#undef LAVRIX_AC_TEXTO
};

// An installment of an agreement (a row of Rirod_ContaPR).
struct ParcelaAcordo {
    int cprIdent = 0;
    QString tipo; // "R" / "P"
    int status = 0;
    QString tipodoc;
    QString numdoc;
    QString cliente;
    QString tipolan;
    QString prconta;
    Currency valor;
    Currency valorPago;
    Currency retencoes; // Irrf + CSLL + PIS + COFINS + ISS + INSS
    Currency desconto;
    QDate vencimento;
    QDate programada;
    QDate dataBaixa;
    int codigoBoleto = 0;
    QString nossoNumero;
    QString obs;

    Currency aberto() const { return valor - valorPago; }
};

} // namespace lavrix::case_intake
