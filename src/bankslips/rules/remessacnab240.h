#pragma once
// The CNAB 240 payment remittance of Santander, Itaú, Banco do Brasil,
// Safra and Bradesco multi-payment accounts. Automatic way: the checked
// payables are sorted into batches by kind (slips of the paying bank, of
// other banks, taxes without barcode, transfers, utility bills, taxes with
// barcode). Manual way: one batch of barcode payments with the options the
// user chose (banks 033, 341 and 001).
//
// Every check and question runs while the file is filled in memory; then one
// transaction holds the account's sequence, the remittance row, the file
// under a temporary name, the links and the sent marks, and the file takes
// its final name after the commit. A refusal or a failure writes nothing and
// spends no sequence.
#include "bankslips/data/pagamentocnabdados.h"
#include "bankslips/rules/arquivos/pagamentocnab240.h"
#include "bankslips/rules/remessapagamento.h"

#include <functional>

namespace lavrix::bankslips {

struct OpcoesRemessaCnab {
    bool homologacao = false;
    // The instruction chosen in the list (used when the account has none).
    InstrucaoMovimentoPagamento instrucao = InstrucaoMovimentoPagamento::InclusaoLiberado;
    // The manual way's choices.
    OperacaoPagamento operacao = OperacaoPagamento::Credito;
    TipoServicoPagamento servico = TipoServicoPagamento::Fornecedores;
    FormaLancamentoPagamento forma = FormaLancamentoPagamento::TitulosProprioBanco;
    TipoMovimentoPagamento movimento = TipoMovimentoPagamento::Inclusao;
};

// The questions of the generation (true: Yes).
struct PerguntasRemessaCnab {
    std::function<bool(const QString&)> cprVencida;   // title "CPR Vencida"
    std::function<bool(const QString&)> vencimento;   // title "Vencimento"
};

struct ResultadoRemessaCnab {
    SituacaoRemessa situacao = SituacaoRemessa::Recusada;
    QString mensagem;
    QStringList inconsistencias;  // the errors page's lines, when ValidaCPRs found any
    QString caminho;
    int enviadas = 0;
    Currency total;
};

inline constexpr const char* MensagemDiretorioInvalido = "Diretório que irá salvar o arquivo de remessa inválido !";
inline constexpr const char* MensagemNenhumaCPR = "Nenhuma CPR selecionada !";
inline constexpr const char* MensagemInconsistencias = "Inconsistências na(s) CPR(s)";
inline constexpr const char* MensagemStatusEnvio = "Não foi encontrada nenhuma CPR com status correto para o envio.";
inline constexpr const char* MensagemBancoSemIntegracao = "Banco sem integração !";
inline constexpr const char* MensagemSemNomeLivre = "Não há nome livre para o arquivo de remessa nesta pasta.";

// True when the text is empty or holds a character other than a digit.
bool TemNaoNumerico(const QString& texto);

// The inconsistencies of the checked payables (every one, whatever its sent
// mark), each line cut or padded to 99 characters and followed by "|". An
// overdue payable is asked about until a No lists one; after it the others
// are listed without asking.
QStringList ValidaCPRs(db::Database& db, const QList<int>& chaves, const std::function<bool(const QString&)>& vencida,
                       const QDate& hoje);

// The first free name of the folder: prefixo ("CB" or "cb") + ddmm + N +
// extensao for N of 1 to 200; empty when all are taken.
QString NomeArquivoCnab(const QString& pasta, const QString& prefixo, const QString& extensao, const QDate& dia);

ResultadoRemessaCnab GeraRemessaCNAB(db::Database& db, const ContaPagamento& conta,
                                     const PedidoRemessaPagamento& pedido, const OpcoesRemessaCnab& opcoes,
                                     const PerguntasRemessaCnab& perguntas,
                                     const core::Clock& relogio = core::systemClock());
ResultadoRemessaCnab GeraRemessaCNABManual(db::Database& db, const ContaPagamento& conta,
                                           const PedidoRemessaPagamento& pedido, const OpcoesRemessaCnab& opcoes,
                                           const PerguntasRemessaCnab& perguntas,
                                           const core::Clock& relogio = core::systemClock());

} // namespace lavrix::bankslips
