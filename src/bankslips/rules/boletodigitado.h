#pragma once
// The slips of an account without managed slip rules, printed from the
// values typed on the slip-issuing screen: the values into a title of the
// account's bank, its barcode, and the four ways a "Gerar boleto" prints
// (one slip, one per listed receivable, one per client and contract for the
// installations that bill rents that way). Each slip of a series takes its
// own nosso número, stored on its own receivables.
#include "bankslips/data/boletodigitadodados.h"
#include "bankslips/data/telaboletosdados.h"
#include "bankslips/rules/bancos/registrobancos.h"
#include "bankslips/rules/impressaoboleto.h"
#include "bankslips/rules/resultado.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace lavrix::bankslips {

// The screen's values a printed slip is made of, already converted.
struct BoletoDigitado {
    QString numeroBanco;
    QString agencia;
    QString agenciaDv;
    QString conta;
    QString contaDv;
    QString convenio;
    QString carteira;
    QString nomeCedente;
    QString codigoCedente;
    QString localPagamento;
    QString numeroTitulo;
    QDate vencimento;
    Currency valor;
    Currency abatimentos;  // "Desc./Abatimentos:"
    Currency deducoes;     // "Outras deduções:"
    QStringList instrucoes;
    QString nossoNumero;
    // The payer as the screen shows it.
    QString nomeSacado;
    QString logradouro;
    QString bairro;
    QString cep;
    QString uf;
    QString cidade;
    QString cpfCnpjSacado;
};

// The assignor's agency: bank "033" prints it with "-" and its digit.
QString AgenciaDigitada(const QString& numeroBanco, const QString& agencia, const QString& dv);
// Bradesco's one-character wallet gets a leading "0".
QString CarteiraDigitada(const QString& numeroBanco, const QString& carteira);
// The bank's use field: "CVT 7744-5" for "409", else empty.
QString UsoDoBancoDigitado(const QString& numeroBanco);
// "Classe não definida para o banco "<n>"".
QString MensagemBancoSemClasse(const QString& numeroBanco);
inline QString MensagemPreviaVazia() { return QStringLiteral("Não há boletos na lista!"); }

// The title and assignor of the typed values (the document date today).
FichaBoleto FichaDigitada(const BoletoDigitado& b, const QDate& hoje);
// ... with its barcode by the bank's rules of the registry. Refused: a bank
// without rules, a barcode that cannot be made.
Resultado<FichaBoleto> PreparaFichaDigitada(const RegistroBancos& bancos, const BoletoDigitado& b, const QDate& hoje);

// How one "Gerar boleto" prints.
enum class ModoImpressaoDigitado {
    Um,                   // one slip of the screen's values
    PorCPR,               // one per listed receivable
    PorClienteContrato,   // one per client and contract of the listed receivables
};
ModoImpressaoDigitado EscolheModoImpressao(int origem, bool todos, const QString& perfil);

// The three instruction lines of a contract's monthly values; none when the
// contract has none.
QStringList InstrucoesValoresContrato(const QList<ValorFixoContrato>& valores);

// The listed receivables grouped by client and contract, in the order of
// their first receivable; each group's value is the sum of what is still
// open of its receivables, its document and due date its first one's.
struct GrupoClienteContrato {
    QString cliente;
    QString contrato;
    QString numdoc;
    QDate vencimento;
    Currency valor;
    QList<int> cprs;
};
QList<GrupoClienteContrato> AgrupaClienteContrato(const QList<CPRImpressao>& cprs);

// What a series needs of the screen and of the program.
struct AmbienteSerieDigitada {
    const RegistroBancos* bancos = nullptr;
    QDate hoje;
    bool razaoSocial = false;  // UtilizaRazaoSocialBoleto
    // The screen's nosso-número button: a new number, or empty.
    std::function<QString()> novoNossoNumero;
};

// The slips of one action, those made before a refusal included.
struct SerieDigitada {
    QList<FichaBoleto> fichas;
    QString erro;  // the refusal that stopped the series
};

// One slip per listed receivable: its payer, number, due date and open
// value, no other amounts; its own nosso número, else a new one stored on
// it at once.
SerieDigitada SeriePorCPR(db::Database& db, const BoletoDigitado& base, const QList<int>& cprs,
                          const AmbienteSerieDigitada& amb);
// One slip per client and contract: the group's payer, document, due date
// and open value, the contract's monthly values as instructions, a new
// nosso número stored on the group's receivables.
SerieDigitada SeriePorClienteContrato(db::Database& db, const BoletoDigitado& base, const QList<int>& cprs,
                                      const AmbienteSerieDigitada& amb);

} // namespace lavrix::bankslips
