#pragma once
// The statements of Belo Horizonte's NFS-e screen: the invoices of a batch
// with their taker (the invoice's own payer when UsaPRConta = 1, else the
// client), the NFS-e numbers to cancel, the invoice of an RPS, the
// providers a batch may have (the invoices' units, the firm) and the
// invoice's own RPS number. Every invoice list is bound.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace lavrix::nfse_transmission {

// One invoice of a batch: the columns of AbreDadosRps.
struct DadosRpsNFSe {
    QString nota;
    QString Tipo; // rps_tipo as text, empty when null
    QString vNaturezaOperacao, vRegimeEspecialTributacao, vOptanteSimplesNacional, vIncentivadorCultural;
    QString vItemListaServico, vCodigoTributacaoMunicipio, vCodigoMunicipio;
    QString CnpjCpfCliente, tCpfCnpj, tInscricaoMunicipal;
    QString vRazaoSocial, vEmailTomador, vFoneTomador;
    QString eEndereco, eNumero, eComplemento, eBairro, eUf, eCep, eCodigoMunicipio;
    QString CNAE;
    bool rps_Enviada = false;
    QString obs;
    bool temObs = false;    // Obs not null
    QString descricaoItens; // " - " before each non-empty trimmed item description
    // Item sums (zero without items) and the largest ISS rate (percentage).
    Currency valorServicos, valorPis, valorCofins, valorInss, valorIr, valorCsll, valorIss, somaIssRetido;
    double maiorAliquota = 0;
};
// The listed invoices that exist, in number order, one row each.
QList<DadosRpsNFSe> AbreDadosRps(db::Database& db, const QStringList& notas);

struct DadosCancelamentoNFSe {
    QString nota;
    QString NumeroNFSe;
};
// Numero_NFSe of the listed invoices, in number order.
QList<DadosCancelamentoNFSe> AbreDadosCancelamento(db::Database& db, const QStringList& notas);

struct DadosConsultaRps {
    QString nota;
    QString Tipo;
};
// The invoice whose rps_NumRPS is numeroRps; nullopt when none.
std::optional<DadosConsultaRps> AbreDadosConsultaRps(db::Database& db, const QString& numeroRps);

// A provider's data: CNPJ digits, registration, municipality, partners' text.
struct DadosPrestadorNFSe {
    QString descricao; // the unit's
    QString cnpj, inscricao, municipio, socios;
};
// The units of the listed invoices with usar_rps_automatico = 1 (nulls as empty), in code order.
QList<DadosPrestadorNFSe> UnidadesRpsDasNotas(db::Database& db, const QStringList& notas);
// The listed invoices without unit or whose unit does not use its own data.
qint64 NotasSemUnidadeRps(db::Database& db, const QStringList& notas);
// The settings row's InscricaoM, rps_codigo_municipio and Rps_Socios (no
// CNPJ: the firm's is the installation's); nullopt without a settings row.
std::optional<DadosPrestadorNFSe> PrestadorDaFirma(db::Database& db);
// The unit with that code and usar_rps_automatico = 1; nullopt when none.
std::optional<DadosPrestadorNFSe> UnidadeRps(db::Database& db, const QString& unidade);

// The invoice's stored rps_NumRPS, empty when none or blank.
QString RpsDaNota(db::Database& db, const QString& nota);
// rps_NumRPS = rps and rps_SerieRPS = serie when the invoice has none.
void GravaRpsNota(db::Database& db, const QString& nota, const QString& rps, const QString& serie);

} // namespace lavrix::nfse_transmission
