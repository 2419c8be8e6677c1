#pragma once
// The statements of the per-unit NFS-e wizard: the invoice lists over the
// numbers the register handed on (always bound as a list of values), the
// pending lots of every unit, the lot look-up with its manual protocol, the
// lot message of an invoice, the Notazz units of a selection, the stored
// documents to export and the items whose retentions are checked.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lavrix::nfse_transmission {

// Which invoices a list keeps: the extra conditions of each operation.
enum class ListaNFSe { Enviar, ConsultaRps, Cancelar, Imprimir, Visualizar };

struct PedidoListaNFSe {
    ListaNFSe lista = ListaNFSe::Enviar;
    QStringList notas;       // the universe: the register's invoice numbers
    QList<int> status;       // Imprimir: the Status values kept
    QStringList ordem;       // ORDER BY columns, already validated (F.Numero …)
};

struct NotaNFSeListada {
    QString numero, lote, cliente;
    Currency valor;
    QString numeroNFSe;
    QString situacao;        // code of the newest lot's situation; empty without a lot
    QString descricaoSituacao;
};

// Every invoice of the list, each with its newest lot (the greatest
// codigo_nfse_lote of its lot rows) and that lot's situation.
QList<NotaNFSeListada> NotasNFSeListadas(db::Database& db, const PedidoListaNFSe& pedido);

// The numero_lote of the first lot in situation 4 holding one of the
// invoices without rejection; empty when none.
QString LoteNaoProcessadoDasNotas(db::Database& db, const QStringList& notas);

struct LotePendenteNFSe {
    qint64 codigo = 0;
    QString numeroLote, prefeitura;
    QDateTime dataEnvio;
    QString situacao, unidade, codigoUnidade;
    int quantidade = 0;
};
// Every lot in situation 1 or 4 whose municipality is known.
QList<LotePendenteNFSe> LotesPendentesNFSe(db::Database& db);

struct UnidadeNFSe {
    QString codigo, descricao, cnpj;
};
// The units with a municipality, by description.
QList<UnidadeNFSe> UnidadesComMunicipio(db::Database& db);

struct LoteNFSe {
    qint64 codigo = 0;
    QString numeroLote, protocolo;
    QDateTime dataEnvio, dataResposta;
    QString situacao, mensagem;
};
// The newest lot of that number for the unit's CNPJ.
std::optional<LoteNFSe> LocalizaLoteNFSe(db::Database& db, const QString& numeroLote, const QString& cnpj);
// The newest lot of that number holding the invoice.
std::optional<LoteNFSe> LoteDaNotaNFSe(db::Database& db, const QString& nota, const QString& numeroLote);

struct NotaDoLote {
    QString numero, cliente;
    Currency valor;
    QString rps;
};
// The lot's invoices by number, descending.
QList<NotaDoLote> NotasDoLoteNFSe(db::Database& db, qint64 codigoLote);

// The lot's num_protocolo; true when the lot exists.
// A value longer than its column throws invoices::ErroNFSe and nothing is written.
bool GravaProtocoloLote(db::Database& db, qint64 codigoLote, const QString& protocolo);

// How many of the invoices belong to a unit that issues through Notazz.
int NotasDeUnidadeNotazz(db::Database& db, const QStringList& notas);

struct XmlNFSeExportacao {
    QString numeroNFSe, nota, email, cnpj, razao;
};
// The stored documents of the invoices, with the invoice's e-mail and its unit.
QList<XmlNFSeExportacao> XmlsParaExportar(db::Database& db, const QStringList& notas);

struct ItemRetencaoNFSe {
    Currency valorOr, desconto;
    Currency irrf, csll, pis, cofins, iss, inss;  // stored on the item
    QString cliente, tipo, unidade;
    qint64 cprIdent = 0;
    QDate dtDigit, dtAceite, dtProgr, dtVencim;
};
// The invoices' items joined to their receivables (nulls as 0).
QList<ItemRetencaoNFSe> ItensRetencaoNFSe(db::Database& db, const QStringList& notas);
// The settings row's RetemCRDtEmissao.
bool RetemCRPelaEmissao(db::Database& db);

} // namespace lavrix::nfse_transmission
