#pragma once
// The statements of Belo Horizonte's RPS batch screen and its upload
// protocol dialog: the settings row's counters (one UPDATE … RETURNING
// each, so two workstations never share a number), the batch's provider,
// the invoices with their client and item sums, the invoices already in a
// batch, the grid's rows, the upload page and the protocol link. Every
// invoice list is bound.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::nfse_transmission {

// rps_ultimo_lote + 1, stored (a null counter counts as 0); 0 without a settings row.
qint64 ProximoNumeroLote(db::Database& db);
// rps_ultimo_numero + 1, stored: the year and the number left-padded to 11
// digits ("201100000000791"); the number 0 without a settings row.
QString ProximoNumeroRps(db::Database& db, const QDate& hoje);
// The same with rps_UltimoPedidoCancelamento.
QString ProximoPedidoCancelamento(db::Database& db, const QDate& hoje);

struct PrestadorLote {
    QString cnpj; // digits
    QString inscricao;
    QString municipio;
    bool operator==(const PrestadorLote&) const = default;
};
// The distinct providers of the invoices' units: the firm (its CNPJ, the
// settings row's inscricaom and rps_codigo_municipio) for a unit with
// usar_rps_automatico 0, else the unit's own. An invoice without unit adds none.
QList<PrestadorLote> PrestadoresDasNotas(db::Database& db, const QStringList& notas, const QString& cnpjFirma);

// Whether any of the invoices already belongs to a batch (rps_numero not empty).
bool AlgumaNotaEmLote(db::Database& db, const QStringList& notas);

// One invoice of a batch with its client, the settings row and its items.
struct NotaLoteRps {
    QString numero;
    QVariant rpsTipo, naturezaOperacao, regimeTributacao, optanteSimples, incentivadorCultural;
    QString listaServico, tributacaoMunicipio, obs;
    Currency desconto;
    QString municipioPrestacao; // rps_codigo_municipio of the settings row
    // Item sums (zero without items) and the largest ISS rate (percentage).
    Currency valorServicos, valorPis, valorCofins, valorInss, valorIr, valorCsll, valorIss, valorIssRetido;
    double maiorAliquota = 0;
    QString descricaoItens; // the item descriptions joined by " - "
    // The client.
    QString clienteCodigo, clienteInscricao, clienteRazao, clienteEndereco;
    QVariant clienteNumero;
    QString clienteBairro, clienteMunicipio, clienteUf, clienteCep, clienteFone, clienteEmail;
};
// The invoices in the database's order, one row each.
QList<NotaLoteRps> NotasDoLote(db::Database& db, const QStringList& notas);
// Adds the items of the listed invoices to the rows of the same number: the
// item sums, the largest ISS rate and the joined descriptions.
void SomaItensNotasLote(db::Database& db, const QStringList& notas, QList<NotaLoteRps>& linhas);

// The grid's rows: the invoices of the register's list.
struct NotaGradeLote {
    QString numero;
    QDate data;
    QString nome;
    Currency valor;
    QVariant status;
};
QList<NotaGradeLote> NotasDaGrade(db::Database& db, const QStringList& notas);

// rps_url of the settings row (the city hall's upload page).
QString EnderecoEnvioLote(db::Database& db);
// One bound update: rps_status the status, rps_numero the batch, protocolo_numero the protocol.
// A value longer than its column throws invoices::ErroNFSe and nothing is written.
void VinculaProtocolo(db::Database& db, const QStringList& notas, qint64 numeroLote, const QString& protocolo, int status = 0);

} // namespace lavrix::nfse_transmission
