#pragma once
// The FEBRABAN CNAB 240 payment file: file header 0, per batch its header 1,
// its detail segments (A and B of a transfer, J with its J-52 and an
// optional B of a slip, N of a tax without barcode, O of a utility bill or
// a tax with barcode, W complementing a tax) and its trailer 5 with the
// record count and the value sum, and the file trailer 9. The caller fills
// plain values; the writer numbers the batches and the records and sums the
// values, every record going through the fixed-width record kit so a value
// that does not fit its field stops the file with the field named.
//
// Banks 033, 341, 001, 422 and 237 (multi-payment) follow the layout with
// their own layout versions; Itaú lays out its headers and its movement
// code its own way (VariantePagamentoCnab240).
#include "bankslips/rules/arquivos/registrofixo.h"
#include "bankslips/rules/resultado.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <variant>

namespace lavrix::bankslips {

// --- the layout's codes --------------------------------------------------------
enum class BancoPagamento {
    BancoDoBrasil = 1,
    Santander = 33,
    CaixaEconomica = 104,
    Bradesco = 237,
    Itau = 341,
    BancoMercantil = 389,
    HSBC = 399,
    BancoSafra = 422,
    Sicredi = 748,
    Bancoob = 756,
    Nubank = 260,
    BancoInter = 77,
};
enum class TipoServicoPagamento { Fornecedores = 20, Tributos = 22, Salarios = 30, Diversos = 98 };
enum class FormaLancamentoPagamento {
    CreditoContaCorrente = 1,
    DocTed = 3,
    CreditoPoupanca = 5,
    TributosCodigoBarras = 11,
    Concessionarias = 13,
    Darf = 16,
    Gps = 17,
    DarfSimples = 18,
    TributoMunicipal = 19,
    TitulosProprioBanco = 30,
    TitulosOutrosBancos = 31,
    TedOutroTitular = 41,
    TedMesmoTitular = 43,
    GnreCodigoBarras = 91,
};
enum class TipoMovimentoPagamento { Inclusao = 0, Alteracao = 5, Exclusao = 9 };
enum class InstrucaoMovimentoPagamento {
    InclusaoLiberado = 0,
    InclusaoBloqueado = 9,
    Bloqueio = 10,
    Desbloqueio = 11,
    Autorizacao = 14,
};
enum class OperacaoPagamento { Credito, Debito, Extrato, Gestao, Informacao, Remessa };
enum class TipoInscricaoPagamento { Isento = 0, CPF = 1, CNPJ = 2 };

// A code as the lists and the records write it ("033", "20", "30", "0", "00", "C").
QString CodigoBanco(BancoPagamento b);
QString CodigoServico(TipoServicoPagamento s);
QString CodigoForma(FormaLancamentoPagamento f);
QString CodigoMovimento(TipoMovimentoPagamento m);
QString CodigoInstrucao(InstrucaoMovimentoPagamento i);
QString CodigoOperacao(OperacaoPagamento o);
// The other way: the entry of a code, none for a code the layout lacks.
std::optional<BancoPagamento> BancoDoCodigo(const QString& codigo);
std::optional<TipoServicoPagamento> ServicoDoCodigo(const QString& codigo);
std::optional<FormaLancamentoPagamento> FormaDoCodigo(const QString& codigo);
std::optional<TipoMovimentoPagamento> MovimentoDoCodigo(const QString& codigo);
std::optional<InstrucaoMovimentoPagamento> InstrucaoDoCodigo(const QString& codigo);
std::optional<OperacaoPagamento> OperacaoDoCodigo(const QString& codigo);
// 1 for 11 digits, 2 for 14, none otherwise.
std::optional<TipoInscricaoPagamento> TipoInscricaoDe(const QString& digitos);

// --- the values ---------------------------------------------------------------
struct EmpresaPagamento {
    TipoInscricaoPagamento tipoInscricao = TipoInscricaoPagamento::CNPJ;
    QString inscricao;  // digits
    QString convenio;
    QString agencia, agenciaDv, conta, contaDv;
    QString nome;
};

struct Registro0Pagamento {
    EmpresaPagamento empresa;
    QString nomeBanco;
    QDateTime geracao;
    int sequencia = 0;
};

struct EnderecoPagamento {
    QString logradouro;
    qint64 numero = 0;
    QString complemento, bairro, cidade;
    qint64 cep = 0;  // the 8 digits as a number
    QString uf;
};

struct Registro1Pagamento {
    OperacaoPagamento operacao = OperacaoPagamento::Credito;
    TipoServicoPagamento servico = TipoServicoPagamento::Fornecedores;
    FormaLancamentoPagamento forma = FormaLancamentoPagamento::TitulosProprioBanco;
    EmpresaPagamento empresa;
    QString informacao1;
    EnderecoPagamento endereco;
};

struct Inscricao {
    TipoInscricaoPagamento tipo = TipoInscricaoPagamento::Isento;
    QString numero;
};

// A transfer to the supplier's account.
struct SegmentoA {
    TipoMovimentoPagamento movimento = TipoMovimentoPagamento::Inclusao;
    InstrucaoMovimentoPagamento instrucao = InstrucaoMovimentoPagamento::InclusaoLiberado;
    int camara = 0;
    QString bancoFavorecido;  // three digits, empty: none
    QString agencia, agenciaDv, conta, contaDv;
    QString nomeFavorecido;
    QString seuNumero;
    QDate dataPagamento;
    QString moeda = QStringLiteral("BRL");
    Currency valorPagamento;
    QString nossoNumero;
    QDate dataReal;
    Currency valorReal;
    QString informacao2;
    QString codigoDoc, codigoTed, codigoComplementar;
    int aviso = 0;
};

// The supplier's inscription and address after an A, or after a J when the
// account sends it.
struct SegmentoB {
    Inscricao inscricao;
    EnderecoPagamento endereco;
    QDate dataVencimento;
    Currency valor, abatimento, desconto, mora, multa;
    QString codigoDocumento;
    int aviso = 0;
    qint64 codigoUG = 0;
    QString email;
};

// A slip paid by its barcode.
struct SegmentoJ {
    TipoMovimentoPagamento movimento = TipoMovimentoPagamento::Inclusao;
    InstrucaoMovimentoPagamento instrucao = InstrucaoMovimentoPagamento::InclusaoLiberado;
    QString codigoBarras;  // 44 digits
    QString nomeCedente;
    QDate dataVencimento;
    Currency valorTitulo, desconto, acrescimo;
    QDate dataPagamento;
    Currency valorPagamento;
    QString referencia;  // the firm's number of the payment (seu número / referência do sacado)
    QString nossoNumero;
    int codigoMoeda = 9;
};

// The parties of the slip after every J.
struct SegmentoJ52 {
    InstrucaoMovimentoPagamento instrucao = InstrucaoMovimentoPagamento::InclusaoLiberado;
    Inscricao sacado, cedente, sacador;
    QString nomeSacado, nomeCedente, nomeSacador;
};

// A tax without barcode: GPS (N1), DARF (N2) or simple DARF (N3).
struct SegmentoN {
    enum class Tributo { Gps, Darf, DarfSimples };
    Tributo tributo = Tributo::Gps;
    TipoMovimentoPagamento movimento = TipoMovimentoPagamento::Inclusao;
    InstrucaoMovimentoPagamento instrucao = InstrucaoMovimentoPagamento::InclusaoLiberado;
    QString seuNumero, nossoNumero, nomeContribuinte;
    QDate dataPagamento;
    qint64 receita = 0;
    Inscricao contribuinte;
    int competencia = 0;  // mmyyyy (GPS)
    QDate periodo;        // DARF
    QString referencia;   // DARF
    Currency valorPrincipal, outrasEntidades, atualizacao, multa, juros, receitaBruta;
    Currency percentual;  // simple DARF
    QDate dataVencimento;
    // The payment's total: principal, other entities and adjustment, or
    // principal, fine and interest.
    Currency total() const;
};

// A utility bill or a tax paid by its barcode.
struct SegmentoO {
    TipoMovimentoPagamento movimento = TipoMovimentoPagamento::Inclusao;
    InstrucaoMovimentoPagamento instrucao = InstrucaoMovimentoPagamento::InclusaoLiberado;
    QString codigoBarras;
    QString nomeConcessionaria;
    QDate dataVencimento, dataPagamento;
    Currency valorPagamento;
    QString seuNumero, nossoNumero;
};

// The complement of a tax with barcode (FGTS, GRU of Banco do Brasil).
struct SegmentoW {
    int complemento = 1;
    QString informacoes1ou2;
    QString informacao1, informacao2;
    bool pagFgts = false;
};

using SegmentoPagamento = std::variant<SegmentoA, SegmentoB, SegmentoJ, SegmentoJ52, SegmentoN, SegmentoO, SegmentoW>;

struct LotePagamento {
    Registro1Pagamento registro1;
    QList<SegmentoPagamento> segmentos;  // in the file's order
    // The batch's value sum: its A, J, N and O payments.
    Currency total() const;
};

struct ArquivoPagamentoCnab240 {
    BancoPagamento banco = BancoPagamento::Itau;
    Registro0Pagamento registro0;
    QList<LotePagamento> lotes;
};

// Where a bank departs from FEBRABAN's layout; each default is FEBRABAN's.
class VariantePagamentoCnab240 {
public:
    virtual ~VariantePagamentoCnab240() = default;
    // The file header's layout version and the batch header's for its form
    // of payment.
    virtual QString versaoArquivo() const { return QStringLiteral("089"); }
    virtual QString versaoLote(FormaLancamentoPagamento forma) const;
    // The file header from position 1 to 72 past the record kind (bank,
    // batch, kind, version, company inscription, agreement and account).
    virtual void identificacaoArquivo(RegistroFixo& r, const QString& banco, const EmpresaPagamento& e) const;
    // The batch header's positions 1 to 72.
    virtual void identificacaoLote(RegistroFixo& r, const QString& banco, int lote, const Registro1Pagamento& h) const;
    // A detail's movement type and instruction (15-17).
    virtual void movimento(RegistroFixo& r, TipoMovimentoPagamento m, InstrucaoMovimentoPagamento i) const;
};

// The variant of a bank (FEBRABAN's for a bank without one).
std::shared_ptr<const VariantePagamentoCnab240> VariantePagamento(BancoPagamento banco);

// The file's records, or the first refusal.
Resultado<QStringList> RegistrosPagamentoCnab240(const ArquivoPagamentoCnab240& arquivo);

} // namespace lavrix::bankslips
