#pragma once
// What the Nova Lima NFS-e path reads and writes: the provider units of an
// invoice, the parameters' counters, the RPS data of one invoice and the
// invoice's transmission columns. Every value is bound; each counter is
// one atomic statement.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace lavrix::nfse_transmission {

// A unit marked to use its own data (usar_rps_automatico = 1).
struct UnidadePrestadorNL {
    QString descricao, cnpj, inscricao, municipio, socios;
};
// The units of that code marked to use their own data.
std::vector<UnidadePrestadorNL> UnidadesAutomaticasNotaNL(db::Database& db, const QString& nota);

// The parameter's integer value plus one, stored and returned by one
// UPDATE ... RETURNING (a missing row starts at 1).
qint64 ProximoContadorParametroNL(db::Database& db, const QString& sigla);

// One invoice's RPS data, as its columns are named in the RPS data query.
struct DadosRpsNL {
    QString nota;
    int tipo = 1;
    QDateTime dataEmissao;      // the server's current time
    QDateTime dataCompetencia;  // the invoice's Data
    int naturezaOperacao = 1, optanteSimples = 2, incentivadorCultural = 2;
    Currency valorServicos, valorPis, valorCofins, valorInss, valorIr, valorCsll;
    Currency valorDeducoes, outrasRetencoes, descontoIncondicionado, descontoCondicionado;
    bool issRetido = false;     // the items' r_iss sum to anything but 0
    double aliquota = 0;        // the largest a_iss (percent)
    QString processoSuspensao;
    QString cnpjCpfCliente;     // the client's code
    QString codigoMunicipioIncidencia;  // the client's municipality for nature 2, else "-0000"
    QString tCpfCnpj, tInscricaoMunicipal, razaoSocial, email, fone;
    QString endereco, numero, complemento, bairro, codigoMunicipio, uf, cep;
    QString descricaoItens;     // the items' descriptions joined by " - "
    QString observacao;         // the invoice's Obs
};
std::optional<DadosRpsNL> LeDadosRpsNL(db::Database& db, const QString& nota);

// rps_Homologacao of the invoice.
void GravaAmbienteNL(db::Database& db, const QString& nota, bool homologacao);
// The service item with the description "Advocacia" when no row has that code.
void InsereListaServicoNL(db::Database& db, const QString& codigo);
// RPS, batch, series "A", service item and CNAE of the invoice; false when no row changed.
bool GravaRpsNotaNL(db::Database& db, const QString& nota, const QString& rps, const QString& lote,
                    const QString& servico, const QString& cnae);
// The answer's code and message (cut to their columns); zeraStatus also sets Status 0.
void GravaRetornoNotaNL(db::Database& db, const QString& nota, const QString& codigo, const QString& mensagem,
                        bool zeraStatus);
// rps_status 1 with the batch and its protocol.
// A value longer than its column throws invoices::ErroNFSe and nothing is written.
void GravaProtocoloNotaNL(db::Database& db, const QString& nota, const QString& lote, const QString& protocolo);

struct NFSeGravadaNL {
    QString numero, codigoVerificacao;
    QString dataEmissao, dataCompetencia;  // "dd/mm/yyyy"
    QString protocolo;                     // empty: the protocol is kept
};
// One update: the NFS-e's number, code, dates, rps_Status and Status 1, and
// the protocol marker when given; false when no row changed.
// A value longer than its column throws invoices::ErroNFSe and nothing is written.
bool GravaNFSeNotaNL(db::Database& db, const QString& nota, const NFSeGravadaNL& n);
// Status 3.
void CancelaNotaNL(db::Database& db, const QString& nota);

struct RpsNotaNL {
    QString rps, numeroNfse;
};
RpsNotaNL LeRpsNotaNL(db::Database& db, const QString& nota);

} // namespace lavrix::nfse_transmission
