#pragma once
// What "Gerar NFSe" reads and writes: the chosen receivables (or a slip's)
// with their client and entry type, the slip, the client's ISS retention,
// the unit's service associations for the receivables' entry types, the
// invoice's lot, the units, and the invoice with its items written in the
// caller's transaction. Every value is bound; codes
// are compared by equality.
#include "invoices/data/nfsenotaf.h"
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lavrix::invoices {

// The receivables of type "R" among the ids, or those of the slip when it
// is 1 or more.
db::SqlCondition SelecaoCPRGeracaoNFSe(const QList<qint64>& ids, qint64 boleto);

struct ContagemGeracaoNFSe {
    bool algumaComNota = false;  // a receivable of the selection has Numnf
    int clientes = 0;            // distinct clients of those without
    QStringList unidades;        // distinct units of those without
};
ContagemGeracaoNFSe ContaSelecaoGeracaoNFSe(db::Database& db, const db::SqlCondition& selecao);

struct BoletoGeracaoNFSe {
    qint64 codigo = 0;
    QString nossoNumero;
    Currency valorLiquido;
    QDateTime vencimento;
};
std::optional<BoletoGeracaoNFSe> LeBoletoGeracaoNFSe(db::Database& db, qint64 codigo);

struct RetencoesCPR {
    Currency iss, cofins, pis, csll, irrf, inss;
    Currency total() const { return iss + cofins + pis + csll + irrf + inss; }
    RetencoesCPR& operator+=(const RetencoesCPR& o)
    {
        iss += o.iss;
        cofins += o.cofins;
        pis += o.pis;
        csll += o.csll;
        irrf += o.irrf;
        inss += o.inss;
        return *this;
    }
};

struct TomadorGeracaoNFSe {
    QString codigo, razao, endereco, numero, complemento, bairro, cidade, uf, cep, telefone, ie, email;
};

// A receivable without invoice of the selection, with its client.
struct CPRGeracaoNFSe {
    qint64 id = 0;
    QString numDoc, tipoDoc, nomeCliente, moeda, tipoLan, descricaoTipoLan, unidade, obs;
    QDateTime vencimento;
    Currency valor;
    int status = 0;
    RetencoesCPR retencoes;  // NULL as 0
    TomadorGeracaoNFSe tomador;
};
std::vector<CPRGeracaoNFSe> LeCPRsGeracaoNFSe(db::Database& db, const db::SqlCondition& selecao);

// The client's retention marker (Retem) and ISS rate (R_ISS, NULL: none).
struct RetencaoClienteNFSe {
    int retem = 0;
    std::optional<double> rIss;
};
RetencaoClienteNFSe LeRetencaoClienteNFSe(db::Database& db, const QString& cliente);

// The unit's associations whose entry type begins one of the receivables'
// entry types; when none, those without entry type.
std::vector<AssociacaoServicoNFSe> AssociacoesGeracaoNFSe(db::Database& db, const QString& unidade,
                                                          const QStringList& tiposLan);

// The invoice's NFS-e number, and its first lot's situation, protocol and message.
struct LoteSituacaoNFSe {
    QString situacao, protocolo, mensagem;
};
std::optional<LoteSituacaoNFSe> LeLoteSituacaoNFSe(db::Database& db, const QString& nota);

// The units by their description: code and description.
std::vector<std::pair<QString, QString>> ListaUnidadesGeracaoNFSe(db::Database& db);

// The invoice row of a generation.
struct NotaGeracaoNFSe {
    QString numero, fatura, cliente, nome, endereco, numeroEndereco, complemento, bairro, cidade, cep, uf, ie;
    QString praca, condicoes, email, codMunicIncidencia, obs, unidade;
    QString servico, ctiss, cnae, municipioIBGE, nossoNumero;
    QDateTime data, vencimento;
    std::optional<QDate> dataDesconto;
    Currency valorFatura, desconto, valor, retencoes, iss, ir, csll, cofins, pis;
    bool issRetido = false;
    int tipoRps = 1, natureza = 1, regime = 1, optanteSimples = 1, incentivoCultural = 1, incentivoFiscal = 1;
    int cidadeNFSe = 1;
    double aliquotaIss = 0;
};
void InsereNotaGeracaoNFSe(db::Database& db, const NotaGeracaoNFSe& n);

// One item: the listed value plus the receivable's six retentions, the
// receivable's unit and document, the listed exchange.
struct ItemGeracaoNFSe {
    qint64 cprIdent = 0;
    QString descricao, moeda;
    Currency valor;
    std::optional<QDateTime> dataCambio;
    Currency taxaCambio;
};
void InsereItemGeracaoNFSe(db::Database& db, const QString& numero, const ItemGeracaoNFSe& item, double aliquotaIss,
                           const QString& usuario);

// Numnf on the receivables; with liberaBaixa, Status 2 on those not in 3 or 4.
void MarcaCPRsGeracaoNFSe(db::Database& db, const QList<qint64>& ids, const QString& numero, bool liberaBaixa);

} // namespace lavrix::invoices
