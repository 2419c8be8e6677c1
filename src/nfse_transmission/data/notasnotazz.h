#pragma once
// The statements of the Notazz gateway: the invoice as a request reads it
// (with its client, service, municipality and unit), the sums of its items,
// the attempt counter, the write-backs of create, consult and cancel, the
// audit rows, the stored XML, and the screen's listings over the numbers
// the register handed on (always bound as a list of values).
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace lavrix::nfse_transmission {

// The invoice view of one request (texts empty when NULL, numbers 0).
struct NotaNotazz {
    qint64 id = 0;
    QString numero, cliente, unidade, obs, cnae, listaServico, numeroNFSe;
    QString idProcessamento, externalId;
    std::optional<Currency> valor;     // NULL: none
    QDate data;
    std::optional<bool> issRetido;     // NULL: none
    Currency valorISS, valorCSLL, valorCOFINS, valorPIS, valorIR;
    int contadorEnvios = 0, statusNotazz = 0, ambienteNotazz = 1;
    // The client.
    QString razaoCli, ieCli, imCli, tipoPessoaCli, ruaCli, numeroCli, complementoCli, bairroCli, cidadeCli, ufCli, cepCli,
        telefoneCli, emailCli;
    QString descricaoServico, nomeMunicipio, ufMunicipio;
    // The unit.
    QString cnpjUnidade;
    bool usaNFeUnidade = false, destaqueImpostos = false;
    double aliquotaISS = 0, aliquotaIRRF = 0, aliquotaCSLL = 0, aliquotaCOFINS = 0, aliquotaPIS = 0, aliquotaINSS = 0;
    double extISS = 0, extIRRF = 0, extCSLL = 0, extCOFINS = 0, extPIS = 0;
};
std::optional<NotaNotazz> LeNotaNotazz(db::Database& db, qint64 id);

// The retained amounts of the invoice's items and their largest ISS rate.
struct ItensNotazz {
    Currency cofins, csll, inss, irrf, pis, iss, maiorAliquotaISS;
};
ItensNotazz LeItensNotazz(db::Database& db, const QString& numero);

// ContadorEnviosNotazz + 1 written at once (NULL counts as 0); the new count.
int AvancaContadorNotazz(db::Database& db, qint64 id);
// A homologation run's leftovers cleared, only when AmbienteNotazz is 0.
void LimpaHomologacaoNotazz(db::Database& db, qint64 id);
void GravaErroEnvioNotazz(db::Database& db, qint64 id, int ambiente);
void GravaEnvioNotazz(db::Database& db, qint64 id, const QString& idProcessamento, const QString& externalId,
                      const QDateTime& emissao, int ambiente);
// One UPDATE of the reply's columns (names from the consultation table only).
void GravaConsultaNotazz(db::Database& db, qint64 id, const QList<QPair<QString, QVariant>>& colunas);
// A cancellation confirmed by the gateway: the receivables freed and the
// invoice cancelled (date and user kept when already set). The caller holds
// the transaction.
void GravaCancelamentoConfirmadoNotazz(db::Database& db, qint64 id, const QString& numero, const QString& usuario,
                                       const QString& motivo);
// The cancellation request accepted: the cancellation columns and state 5.
void GravaCancelamentoPedidoNotazz(db::Database& db, qint64 id, const QString& usuario, const QString& motivo);

// One audit row stamped with the workstation's time.
void GravaAuditoriaNotazz(db::Database& db, qint64 id, const QString& metodo, int ambiente, const QString& envio,
                          const QString& retorno, const QString& usuario);

// The downloaded XML of (invoice number, NFS-e number): inserted with the
// workstation's time, or the existing row updated with the server's date.
void GravaXMLNotazzNaBase(db::Database& db, const QString& numero, const QString& numeroNFSe, const QString& xml,
                          const QString& usuario);

// The screen's listings.
enum class ListaNotazz { Envio, Consulta, Cancelamento, Links };
struct NotaNotazzListada {
    QString numero, nome;
    Currency valor;
    QString numeroNFSe;
    int status = 0, ambiente = 1;
    bool usaNotazz = false;
};
QList<NotaNotazzListada> ListaNotasNotazz(db::Database& db, ListaNotazz lista, const QStringList& notas, int ambiente);

// Whether one of the numbers belongs to no unit or to a unit without the gateway.
bool NotasForaDaNotazz(db::Database& db, const QStringList& notas);

struct NotaIdNotazzTela {
    qint64 id = 0;
    QString numero;
};
// The ids of the numbers, in the order given.
QList<NotaIdNotazzTela> IdsNotasNotazz(db::Database& db, const QStringList& notas);

struct LinkNotazz {
    QString numero, nome;
    int status = 0;
    QString linkPDF, linkXML;
};
// The links of the invoices whose unit uses the gateway.
QList<LinkNotazz> LinksNotazz(db::Database& db, const QList<qint64>& ids);

} // namespace lavrix::nfse_transmission
