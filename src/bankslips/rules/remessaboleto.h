#pragma once
// The slip remittance of one bank account: the slips listed with what each
// asks of the bank, the account set up as the assignor, the checks before
// generating, one title per slip, and the file written with its number and
// log in one transaction (a refused or failed file spends no number and
// leaves no log row).
#include "bankslips/data/remessadados.h"
#include "bankslips/rules/emissaoboleto.h"
#include "bankslips/rules/resultado.h"
#include "core/clock.h"

#include <QList>
#include <QString>
#include <functional>

namespace lavrix::bankslips {

// What a remittance asks of the bank for a slip; the names are those of
// NomesOperacaoRemessa, in its order.
enum class OperacaoRemessa {
    Remessa = 0,             // "ENV.REMESSA"
    AlteracaoVencimento = 1, // "ENV.ALT.VENCIMENTO"
    Cancelamento = 2,        // "ENV.CANCELAMENTO"
};
QString RotuloOperacaoRemessa(OperacaoRemessa operacao);
// The row image: 0 a remittance, 1 a cancellation, 2 a due-date change.
int ImagemOperacaoRemessa(OperacaoRemessa operacao);
// A cancelled slip is written off; an open one whose due date changed
// since its latest remittance changes it; any other is sent.
OperacaoRemessa OperacaoDoBoleto(int situacao, bool vencimentoAlterado);

// The warnings of the remittance.
QString MensagemNumeroRemessaNaoConfigurado();
QString MensagemPastaRemessaNaoExiste();

// The assignor of the account's remittance: its bank columns and its unit's
// name and address, without accents. Refused: "Cadastro da conta bancária
// não encontrado no banco de dados !" and "O cadastro da conta bancária não
// está associado em uma unidade !".
Resultado<ConfiguracaoBoleto> ConfigBoletoRemessa(db::Database& db, const QString& conta, ConfiguracaoBoleto configuracao);

struct LinhaRemessa {
    BoletoRemessa boleto;
    OperacaoRemessa operacao = OperacaoRemessa::Remessa;
};
struct ListagemRemessa {
    QString conta;
    QString textoConta;            // agency + " - " + account
    ConfiguracaoBoleto configuracao;
    QList<LinhaRemessa> linhas;
};
// The open and cancelled slips of the list, of the account when one is
// given (else of the first listed slip's), with the account set up for the
// remittance. Refused: no slip to list, and the refusals of the account's
// set-up (the screen is then not shown).
Resultado<ListagemRemessa> ListaBoletosRemessa(db::Database& db, const QList<int>& boletos, const QString& conta,
                                               const QString& pastaPrograma);

// A percentage typed on the screen: empty is 0; anything but digits and one
// decimal comma is refused with erro.
Resultado<Currency> LePercentualRemessa(const QString& texto, const QString& erro);
// The typed text as the field shows it after leaving it: four decimals,
// anything that is not a number 0.
QString FormataPercentualRemessa(const QString& texto);

struct TaxasRemessa {
    Currency jurosDia;
    Currency multa;
};
// The checks before generating, in their order: the folder exists, the
// daily interest and the fine are numbers.
Resultado<TaxasRemessa> ConfereGeracaoRemessa(const QString& pasta, const QString& juros, const QString& multa);

// The interest of a title: the slip's daily rate when above 0, else the
// typed one, as the bank states it for the layout; none for a rate of 0.
Currency JurosTituloRemessa(double taxaBoleto, Currency taxaDigitada, Currency valorDocumento, const RegrasBanco& regras,
                            LayoutArquivo layout);
// The fine: the slip's when above 0, replaced by the typed one (to two
// decimals) when that is above 0.
Currency MultaTituloRemessa(double multaBoleto, Currency multaDigitada);
// The payer's CPF/CNPJ as sent: for a slip with an account identifier,
// "0000" followed by a valid CPF gives that CPF; otherwise as stored.
QString CpfCnpjSacadoRemessa(const QString& cpfCnpj, const QString& codigoPrConta);
// The title of a slip for the remittance.
Titulo TituloRemessa(const BoletoRemessa& boleto, const ContaRemessa& conta, OcorrenciaTitulo ocorrencia, const TaxasRemessa& taxas,
                     const RegrasBanco& regras, LayoutArquivo layout, const QDate& hoje);

// A listed row as the user left it.
struct EscolhaRemessa {
    int boleto = 0;
    OperacaoRemessa operacao = OperacaoRemessa::Remessa;
    bool marcado = false;
};
// The question for a slip whose due date changed, and its caption.
QString PerguntaAlteracaoVencimento(const BoletoRemessa& boleto);
QString TituloAlteracaoVencimento();

struct TitulosRemessa {
    QList<Titulo> titulos;
    QList<BoletoEnviado> enviados;  // the slip, due date and value of each title
    QList<int> desmarcados;         // cancelled slips never sent: left out and unchecked
};
// The titles of the checked rows in their order. A cancelled slip never
// sent is left out (the bank never knew it); a slip gone is skipped; for a
// due-date change of an open slip, confirma decides between the change and
// a plain registration.
TitulosRemessa MontaTitulosRemessa(db::Database& db, const ConfiguracaoBoleto& configuracao, const QList<EscolhaRemessa>& escolhas,
                                   const TaxasRemessa& taxas, const std::function<bool(const BoletoRemessa&)>& confirma,
                                   const core::Clock& relogio = core::systemClock());

struct PedidoGravacaoRemessa {
    QString conta;
    QString pasta;
    int quantidade = 0;   // the count and total shown when generating
    Currency total;
    QString usuario;
};
struct RemessaGerada {
    int codigo = 0;
    int numero = 0;
    QString nomeArquivo;
    QString pasta;
    QString caminho;
};
// In one transaction: the account's number and the log row, the file
// under a temporary name in the folder, the log row's file and number, one
// list row per title; after the commit the file takes the bank's name.
// Refused with nothing written (no number spent, no log row, no file under
// the bank's name): no title, a missing folder, a number not configured, a
// bank without a writer for the layout, the writer's refusal (naming the
// slip), a file that cannot be written. Database errors are thrown.
Resultado<RemessaGerada> GravaRemessaBoletos(db::Database& db, const ConfiguracaoBoleto& configuracao, const TitulosRemessa& titulos,
                                             const PedidoGravacaoRemessa& pedido,
                                             const core::Clock& relogio = core::systemClock());
// "Arquivo gerado com sucesso em " + folder + separator + file name.
QString MensagemRemessaGerada(const RemessaGerada& remessa);

} // namespace lavrix::bankslips
