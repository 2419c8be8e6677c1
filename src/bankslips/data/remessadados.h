#pragma once
// The statements of the slip remittance: the account's remittance number,
// the remittance log (Rirod_Boleto_Remessa) and the slips each remittance
// carried (Rirod_Boleto_Remessa_Lista), the slips a remittance lists and
// the account and unit it is sent for. Every writer runs on the caller's
// connection, inside its transaction.
#include "bankslips/record/unidadecedente.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::bankslips {

// A remittance numbered and logged: its log id and the number of its file.
struct RemessaNumerada {
    int codigo = 0;
    int numero = 0;
};

// The file name and the folder of a path (the folder without its final
// separator; "\" and "/" both separate); an empty path gives two empties.
struct CaminhoRemessa {
    QString nome;
    QString diretorio;
};
CaminhoRemessa SeparaCaminhoRemessa(const QString& caminho);

// Takes the account's remittance number and stores it one higher, then logs
// the remittance (user, server time, count, total, the path's name and
// folder, the account). None, with nothing changed, when the account has no
// row or its number is missing or not above 0.
std::optional<RemessaNumerada> GeraNumeroRemessa(db::Database& db, const QString& conta, const QString& caminho, int quantidade,
                                                 Currency total, const QString& usuario);
// The written file of a logged remittance.
void GravaArquivoRemessa(db::Database& db, int remessa, const QString& nome, const QString& diretorio, int numero);
// One slip of a remittance; true when the row went in.
bool GravaBoletoRemessaLista(db::Database& db, int remessa, int boleto, const QDate& vencimento, Currency valor);

struct BoletoEnviado {
    int boleto = 0;
    QDate vencimento;
    Currency valor;
};
// The slips of a remittance, in few statements.
void GravaBoletosRemessaLista(db::Database& db, int remessa, const QList<BoletoEnviado>& boletos);

// Whether the slip's due date differs, by the day, from the one of its
// latest remittance; false for a slip never sent.
bool VencimentoAlteradoRemessa(db::Database& db, int boleto, const QDate& vencimento);
// The due date of each slip's latest remittance (a slip never sent is
// absent).
QHash<int, QDate> VencimentosUltimaRemessa(db::Database& db, const QList<int>& boletos);

// A slip as the remittance lists it and sends it.
struct BoletoRemessa {
    int codigo = 0;
    int situacao = 0;
    QString conta;
    QString agencia;          // of the account
    QString contaCorrente;    // of the account
    QString nomeSacado;
    QString cpfCnpjSacado;
    QString nossoNumero;
    QDate vencimento;
    QDate emissao;
    QDate protesto;           // null when none
    Currency valorLiquido;
    QString localPagto;
    QString especieDoc;
    QString aceite;
    QString carteira;
    QString codigoMora;
    double percJurosDia = 0;
    double percMulta = 0;
    QString codigoPrConta;
    QString endereco;
    QString numero;
    QString complemento;
    QString bairro;
    QString cidade;
    QString uf;
    QString cep;
    QString codInstrucao1;
    QString codInstrucao2;
    QString instrucao;
};
// The listed slips that are open or cancelled, by due date and then by id
// from the highest; the ids are bound, never pasted.
QList<BoletoRemessa> LeBoletosRemessa(db::Database& db, const QList<int>& boletos);

// The account's columns the remittance sets up its assignor and titles with.
struct ContaRemessa {
    QString codigo;
    QString numeroBanco;
    QString agencia;
    QString agenciaDv;
    QString conta;
    QString contaDv;
    QString codigoCedente;
    QString codTransmissao;
    QString convenio;
    QString modalidade;
    bool cobrancaRegistrada = false;
    QString unidade;
    int protestarDiasTipo = 0;
    int diasBaixa = 0;
    QString codInstrucao1;
    QString codInstrucao2;
};
std::optional<ContaRemessa> LeContaRemessa(db::Database& db, const QString& conta);

// The business unit the assignor's name and address come from.
using UnidadeRemessa = UnidadeCedente;
std::optional<UnidadeRemessa> LeUnidadeRemessa(db::Database& db, const QString& unidade);

// A past remittance as its log shows it.
struct RemessaRegistrada {
    int codigo = 0;
    QString usuario;
    QDateTime data;
    QString nomeArquivo;
    QString diretorio;
    QString conta;
    QString agencia;
    QString contaCorrente;
    int quantidade = 0;
    Currency valorTotal;
    std::optional<int> numeroRemessa;
};
std::optional<RemessaRegistrada> LeRemessa(db::Database& db, int remessa);

// A slip of a past remittance with its current due date and value.
struct BoletoDaRemessa {
    int codigo = 0;
    QString nomeSacado;
    QString nossoNumero;
    QDate vencimento;
    Currency valorLiquido;
};
// By the slip's due date and id.
QList<BoletoDaRemessa> LeBoletosDaRemessa(db::Database& db, int remessa);

} // namespace lavrix::bankslips
