#pragma once
// The per-city NFS-e print (installations that do not issue per business
// unit): every listed unit's invoices with its city's layout, all in one
// PDF, units in their order.
#include "invoices/reports/layoutnfse.h"
#include "platform/db/database.h"
#include "platform/report/compositereport.h"
#include "shell/main/instalacao.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace lavrix::invoices {

// The pages of every unit whose first invoice is of Belo Horizonte or Nova
// Lima; a unit of another city prints nothing. Empty when none prints.
std::unique_ptr<report::CompositeReport> MontaNFSeCidades(db::Database& db, const QStringList& notas, bool enderecoCobranca,
                                                          const OpcoesLayoutNFSe& opcoes,
                                                          const shell::PerfilInstalacao& firma);

// Writes the PDF: to the file when it is not blank and its folder exists,
// else with the default name, opened. A failure: "Erro ao imprimir NFSe."
// and its reason. Answers the PDF written, if any.
QString ImprimeNFSeCidades(db::Database& db, const QStringList& notas, bool enderecoCobranca, const QString& arquivoPdf);

// One city's print as that city's NFS-e screen runs it (Belo Horizonte's
// "Imprimir NFS-e" and "Imprimir várias NFS-e", Nova Lima's "Imprimir
// várias NFS-e").
struct PedidoNFSeCidade {
    LayoutCidadeNFSe cidade = LayoutCidadeNFSe::BeloHorizonte;
    QStringList notas;
    QString ordem;                 // edtOrdenacaoImp: its first character
    bool enderecoCobranca = false; // cbImpEnderecoCob
    bool enviaEmail = false;       // chkEnviaEmail: with Yelvar, mailed without preview
    // Belo Horizonte's one-NFS-e print: the first listed invoice with the
    // firm as provider, the billing address, the firm's municipality and no stamp.
    bool umaNota = false;
};

struct NFSeCidadeMontada {
    std::unique_ptr<report::BandedReport> relatorio; // null without rows
    std::vector<LinhaNFSeCidade> linhas;             // as read, one per page
};

// The pages of the request, in its order; Nova Lima's provider data come
// from DadosPrestadorNovaLima.
NFSeCidadeMontada MontaNFSeCidade(db::Database& db, const PedidoNFSeCidade& pedido, const OpcoesLayoutNFSe& opcoes,
                                  const shell::PerfilInstalacao& firma);

// "NOTAS FISCAIS DE BELO HORIZONTE-MG" or "NOTAS FISCAIS DE NOVA LIMA-MG".
QString TituloNFSeCidade(LayoutCidadeNFSe cidade);

// The print: "Não foram retornados dados para impressão da nota" without
// rows; else the report runner with the city's title and, for Yelvar, the
// mail question afterwards; Yelvar with enviaEmail mails at once instead.
// False when nothing was printed or mailed.
bool ImprimeNFSeCidade(db::Database& db, const PedidoNFSeCidade& pedido);

// The mail of a print's first invoice: the pages as "NFSe_Lote_" + its batch
// number + ".pdf" in the report folder and the invoice's own stored NFS-e
// XML (none stored: the PDF alone), in the program's mail dialog to the
// taker's address with "NFS-e - " + the firm's name. False when the PDF
// could not be written.
bool EnviaEmailNFSeCidade(db::Database& db, report::Report& relatorio, const LinhaNFSeCidade& primeira,
                          const QString& nomeFirma);

} // namespace lavrix::invoices
