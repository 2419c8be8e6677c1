#pragma once
// The decisions of the slip-issuing screen (TfrmBoletos): its place of
// payment, instructions and field checks, the nosso número it hands out and
// stores for accounts without managed rules, and the issue of managed slips
// into the slip manager with their links. The screen asks and shows; these
// return outcomes.
#include "bankslips/data/telaboletosdados.h"
#include "bankslips/rules/emissaoboleto.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::bankslips {

// What the caller's screen hands over: the origin (1 receivable, 2 expense
// invoice, 3 time-sheet invoice, 4 one service invoice, 41 a batch of them,
// 5 a folder's tuition agreement), the print-all flag, the invoice, the
// receivables collected and the folder.
struct OrigemBoleto {
    int origem = 0;
    bool todos = false;         // "SIM"
    QString numeroNota;         // Rirod_NotaF.Numero
    QString numeroNFSe;
    QString prConta;            // the tuition payer's account, when any
    QString cliente;
    QList<int> cprs;            // Cpr_Ident, in the caller's order
    QString pasta;              // origin 5
};

// A refusal of a field: the message and the control it puts the focus on.
struct RecusaCampo {
    QString mensagem;
    QString campo;  // objectName
};

// The place of payment by bank number (empty for other banks).
QString LocalPagamentoDoBanco(const QString& numeroBanco);
// AjustaLocalPagamento: under the profiles that name the bank always, else
// the generic text only when the place is empty.
QString AjustaLocalPagamento(const QString& perfil, const QString& nomeBanco, const QString& atual);
// The account's message with %NOTA% and %NFSE% replaced.
QString InstrucoesDaConta(const QString& mensagem, const QString& nota, const QString& nfse);
// Bank 422's two instruction lines.
QStringList InstrucoesBanco422(Currency percentualMulta, Currency jurosDias, Currency valor);
// The unit's CNPJ as "CNPJ da Empresa:" shows it: kept when already
// punctuated, else 2.3.3/4-2.
QString CNPJDaUnidade(const QString& cnpj);
// "Aceite:" takes only "S" and "N".
bool AceiteValido(const QString& tecla);
inline QString MensagemAceiteInvalido() { return QStringLiteral("Tipo de aceite inválido! Informe S ou N"); }
inline QString MensagemTitulo400() { return QStringLiteral("Por favor, informe o Número do Título com 7 posições numéricas."); }

// The question of a number changed after the button handed one out (empty
// when not to ask).
QString PerguntaNossoNumeroManual(const QString& ultimo, const QString& atual);
// The next nosso número for the bank and wallet (core::GeraNossoNumero);
// the last one handed out in this run is kept.
QString NossoNumeroDoBotao(db::Database& db, const QString& numeroBanco, const QString& carteira);
QString UltimoNossoNumero();

// AssociarNossoNumero: the agreements of the bank, then the receivables of
// the call, in one transaction.
void AssociarNossoNumero(db::Database& db, const QString& numeroBanco, const QString& nossoNumero, const OrigemBoleto& o,
                         const QString& numeroTitulo);

// "Gerar boleto" for a managed account: the date, the document and the
// place of payment.
std::optional<RecusaCampo> VerificaCamposGerenciado(const QString& vencimento, const QString& numeroTitulo,
                                                    const QString& localPagamento);
// The four payer and assignor checks of the issue.
std::optional<RecusaCampo> VerificaSacadoCedente(const QString& nomeSacado, const QString& docSacado, const QString& cedente,
                                                 const QString& cnpjCedente);

// The screen's fields a managed slip is made of.
struct CamposBoleto {
    QString conta;
    QString numeroTitulo;
    QDate vencimento;
    QString carteira;
    QString aceite;
    QString localPagamento;
    QString instrucoes;
    Currency valor;
    Currency acrescimos;
    Currency abatimentos;
    Currency deducoes;
    QString unidade;       // the issuing unit code
    PagadorBoleto pagador; // the payer query
};

// What the issue needs besides the fields.
struct AmbienteEmissao {
    Cedente empresa;
    QString pastaPrograma;
    QString usuario;
    QString perfil;
    bool razaoSocial = false;  // UtilizaRazaoSocialBoleto
    bool alteraVencimento = false;
    QDateTime agora;
};

struct ResultadoEmissao {
    QString recusa;          // nothing issued: shown as a warning
    QStringList avisos;      // receivables skipped, shown one by one
    QList<int> boletos;      // the new slips
    bool geraPdf = false;    // the caller prints them as one PDF
    QString conta;
};

// InserirBoletoGerenciador: the three cases by origin and print-all flag;
// every slip, its nosso número and its links in one transaction.
ResultadoEmissao InserirBoletoGerenciador(db::Database& db, const CamposBoleto& campos, const OrigemBoleto& o,
                                          const AmbienteEmissao& amb);

} // namespace lavrix::bankslips
