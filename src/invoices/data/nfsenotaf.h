#pragma once
// What the register's NFS-e tabs read and write: the stored documents to
// mail, the gateway's invoice by id_nf and its downloaded XML, the older
// lot buttons' statements, a unit's NFS-e settings and service
// associations, the municipal service list and an invoice's lot.
#include "invoices/rules/nfsenotaf.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lavrix::invoices {

// The stored documents of the listed invoices with their recipients, by
// client and the invoice's NFS-e number.
std::vector<DocumentoEmailNFSe> LeDocumentosEmailNFSe(db::Database& db, const QStringList& notas);

struct NotaIdNotazz {
    QString numero, numeroNFSe;
};
std::optional<NotaIdNotazz> LeNotaPorIdNf(db::Database& db, const QString& idNf);
// Whether (invoice, NFS-e number) has a stored document.
bool ExisteXMLNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe);
// The stored row's user, time (the server's) and document replaced.
void AtualizaXMLNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe, const QString& xml,
                     const QString& usuario);

// The older lot buttons, each in one transaction; the invoices changed.
int EliminaLoteNotaF(db::Database& db, qint64 lote);
int ValidaLoteNotaF(db::Database& db, qint64 lote);

// A unit's NFS-e settings (Rirod_Unidade), as stored.
struct UnidadeDadosNFSe {
    QString tipoRps, naturezaOperacao, regimeTributacao, optanteSimples, incentivoCultural, incentivoFiscal;
    QString tributacao, tipoServico, codigoCnae, codigoMunicipio;
    double aliquotaIss = 0;
};
std::optional<UnidadeDadosNFSe> LeUnidadeDadosNFSe(db::Database& db, const QString& unidade);

struct AssociacaoServicoNFSe {
    QString servico, cnae, ctiss;
};
// The unit's associations whose entry type prefixes the entry type of a
// receivable of the invoice; when none, those without entry type.
std::vector<AssociacaoServicoNFSe> AssociacoesServicoDaNota(db::Database& db, const QString& unidade, const QString& nota);

struct ServicoMunicipalNFSe {
    QString codigo, descricao, municipio;
};
// rirod_lista_servico of the municipality (all rows without one), by the normalised code.
std::vector<ServicoMunicipalNFSe> ListaServicosNFSe(db::Database& db, const QString& municipio);

// rirod_cnae by code (its description in descricao).
std::vector<ServicoMunicipalNFSe> ListaCnaeNFSe(db::Database& db);

// The general defaults of the settings row.
struct PadraoGeralNFSe {
    QVariant tipo, natureza, regime, optanteSimples, incentivadorCultural, listaServico, tributacao;
    QString cnae;
};
PadraoGeralNFSe LePadraoGeralNFSe(db::Database& db);

// The lot of the invoice numbered so (the newest), with its situation.
struct LoteDaNotaNFSe {
    QString numero, protocolo, situacao, mensagem;
    QDateTime envio, resposta;
};
std::optional<LoteDaNotaNFSe> LeLoteDaNota(db::Database& db, const QString& nota, const QString& lote);

} // namespace lavrix::invoices
