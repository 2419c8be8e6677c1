#pragma once
// Issuing a slip: the account's slip settings, the next nosso número, the
// slip row, its links, and the questions other screens ask about slips.
// Every writer takes the caller's connection and runs inside its
// transaction.
#include "bankslips/record/boleto.h"
#include "bankslips/record/cedente.h"
#include "bankslips/record/titulo.h"
#include "bankslips/rules/bancos/regrasbanco.h"
#include "bankslips/rules/resultado.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

namespace lavrix::bankslips {

// What the slip operations of one account work with.
struct ConfiguracaoBoleto {
    ContaBoleto conta;
    std::shared_ptr<const RegrasBanco> regras;
    Cedente cedente;
    LayoutArquivo layoutRemessa = LayoutArquivo::Cnab400;
    LayoutImpressao layoutImpressao = LayoutImpressao::Padrao;
    QString pastaRemessa;
    QString pastaRetorno;
    QString pastaLogos;      // empty while the slip folder did not exist
    QString arquivoPdf;
};

// The slip folders under the program's folder.
QString PastaBoletosPDF(const QString& pastaPrograma);
QString PastaLogosBoletos(const QString& pastaPrograma);
// Slip PDFs younger than this stay in the folder: they may still be open
// in a viewer or attached to a mail being written (the report runner's age
// of its temporary files).
inline constexpr int IdadePdfBoletosHoras = 24;
// Deletes the slip PDFs ("Boleto*.pdf") of the folder older than that age.
void LimpaPdfsBoletosAntigos(const QString& pasta, const QDateTime& agora);
// The same for the slip folder under the given folder.
void LimpaPastaBoletosPDF(const QString& pastaPrograma);

// The agency or account check digit as the assignor prints it: "X" for the
// stored "10" at Banco do Brasil written "001".
QString DigitoCedente(const QString& digito, const QString& numeroBanco);
// The print layout: the argument "02" or an account default beginning with
// "02", then "03" likewise, else the standard one.
LayoutImpressao EscolheLayoutImpressao(const QString& argumento, const QString& padraoConta);

// The account's slip settings; the firm gives the assignor's name and
// address (the test flag puts the test values in). Refused: an account
// without a row (or bank number), a bank without rules, a slip folder that
// cannot be made; the caller stops.
Resultado<ConfiguracaoBoleto> ConfiguraBoletoBanco(db::Database& db, const QString& conta, const QString& layout, bool teste,
                                                   const Cedente& empresa, const QString& pastaPrograma);
// ConfiguraBoletoBanco with its refusal shown as a warning.
std::optional<ConfiguracaoBoleto> ConfiguraBoletoBancoAvisa(db::Database& db, const QString& conta, const QString& layout,
                                                            bool teste, const Cedente& empresa, const QString& pastaPrograma);

QString RetornaEspecieDocBanco(db::Database& db, const QString& conta);
// True unless the bank is Bradesco and a title's wallet is empty or holds
// other characters than digits (each such title warned).
bool ValidaCarteiraBradesco(const ConfiguracaoBoleto& c, const QList<Titulo>& titulos);

// The account's next nosso número, taken atomically; an unknown account is
// refused with "Banco ( Codigo = <code>) não encontrado no banco de dados ! ".
Resultado<QString> ProximoNossoNumero(db::Database& db, const QString& conta);
// The title's nosso número padded to the bank's length and its printed
// form; a number longer than the bank's is refused ("Tamanho Máximo do Nosso
// Número é: " + N), never cut.
struct NossoNumeroTitulo {
    QString numero;   // padded, as the library holds it
    QString digitos;  // the padded number's digits
    QString impresso; // with the check digit, as printed
};
Resultado<NossoNumeroTitulo> MontaNossoNumero(const ConfiguracaoBoleto& c, const Titulo& titulo);

// What the slip's insert needs besides the title.
struct InsercaoBoleto {
    bool deCPR = true;        // tipo_boleto 0, else 1
    QString conta;
    QString cliente;
    QString prConta;
    QString unidade;
    QString usuario;
    QString perfil;           // the installation profile
};
// The amounts of the title to two decimals (halves away from zero; an
// amount at or below zero unchanged) and the net value.
NovoBoleto MontaNovoBoleto(db::Database& db, const ConfiguracaoBoleto& c, const Titulo& titulo, const InsercaoBoleto& i);
// Inserts the title as a new slip and does the database duties; the new id,
// or none after "Erro ao inserir o boleto no BD : " + the message (the
// caller's transaction goes on, this insert undone).
std::optional<int> InsereBoletoGerenciador(db::Database& db, const ConfiguracaoBoleto& c, const Titulo& titulo,
                                           const InsercaoBoleto& i);
// The count of decimals of the net value as text ("10,5" has 1).
int CasasDecimais(Currency valor);

bool AtualizaNossoNumeroBoleto(db::Database& db, int boleto, const QString& nossoNumero);

// The receivable link: its slip column and one link row.
void VinculaCPRBoleto(db::Database& db, int boleto, int cpr, bool alteraVencimento, const QDateTime& momento);
// The invoice link: one link row, the slip of kind "NF", the invoice's nosso
// número, and the slip on every receivable "R" of the invoice.
void VinculaNFBoleto(db::Database& db, int boleto, const QString& numeroNota, bool alteraVencimento, const QDateTime& momento);

bool CPRPossuiBoleto(db::Database& db, int cpr);
// True when no receivable of the invoice carries a slip; otherwise warns
// with the list and answers false.
bool VerificaCPRsNFComBoleto(db::Database& db, const QString& numeroNota);
QString MensagemCPRsComBoleto(const QList<CPRComBoleto>& cprs);
bool ExisteBancoGeraBoleto(db::Database& db);
QString RetornaEmailNFSeCliente(db::Database& db, const QString& cliente);
// Whether the invoice is linked to a slip not cancelled in the system (its
// id in *boleto); with avisa the user is told so.
bool NFAssociadaBoleto(db::Database& db, const QString& numeroNota, int* boleto, bool avisa);

} // namespace lavrix::bankslips
