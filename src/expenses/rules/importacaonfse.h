#pragma once
// Importing NFS-e issued outside the program (ImportarNFSe): each document
// of the NFS-e document list, in order, finds its unit and client (creating
// the client and its municipality when the user may and wants), is refused
// when its values are out of range (retentions whose sum overflows, a rate
// that is no number, an amount beyond its column's digits), its
// substitution target is missing or it is already registered,
// completes the invoice the program sent without an answer, or becomes a new
// invoice with its item and stored document, keeping the numbering of a
// substituted NFS-e. The run is one transaction, each document that writes
// part way a savepoint in it, the plain new invoices written in batches; the units' data, the invoices of the documents' numbers
// and the invoice counter are read once. The run
// answers its report lines, the clients it created, the warning flag and the
// stop (a stopped run keeps the documents before it).
#include "core/routines/andamento.h"
#include "invoices/nfse/listanfse.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::expenses {

struct LinhaImportacaoNFSe {
    QString arquivo;              // the file's name
    QString numero;
    QString mensagem;
    bool operator==(const LinhaImportacaoNFSe&) const = default;
};

struct ClienteCriadoNFSe {
    QString cpfCnpj;              // as read (empty when the taker has none)
    QString nome;
};

struct ContextoImportacaoNFSe {
    QString provedor;             // the provider of the program's NFS-e configuration
    core::Andamento andamento;    // the documents done; a Cancel leaves nothing written
    // New invoices written in batches and only the takers' clients read
    // (false: each document written as it is read and the whole client
    // register indexed, the reference the batched run is compared with).
    bool gravacaoEmLote = true;
};

struct ResultadoImportacaoNFSe {
    QList<LinhaImportacaoNFSe> linhas;
    QList<ClienteCriadoNFSe> clientes;
    bool advertencia = false;
    bool interrompida = false;
    QString mensagemParada;       // the stop's warning (empty when already told)
    int importadas = 0;           // new invoices
    bool cancelada = false;       // the user cancelled: nothing written, nothing reported
};

// Loads the files into the document list in the given order; throws
// invoices::ErroNFSe for a file that cannot be read or is not XML.
QList<invoices::DocumentoNFSe> CarregaDocumentosNFSe(const QStringList& arquivos);

// The run. A taker not registered is offered for registration to a user
// passing the client registry's access (the refusal told). The question
// "Cadastro" and the failures of the service and
// municipality lists go through the prompt service; database failures not
// named by the run roll back the document they occur in and reach the caller.
ResultadoImportacaoNFSe ImportarNFSe(db::Database& db, const QList<invoices::DocumentoNFSe>& documentos,
                                     const ContextoImportacaoNFSe& ctx);

// The rate stored on the invoice: a fraction (0 < rate <= 0.09) as a percentage.
double AliquotaNotaImportada(double aliquota);
// The first CNAE code whose digits begin with the document's CNAE digits; empty when none.
QString CodigoCNAECadastrado(const QStringList& codigos, const QString& cnae);

// The summary's lines: title block, table head, one row and separator per
// line, and the clients block when clients were created.
QStringList ResumoImportacaoNFSe(const ResultadoImportacaoNFSe& r);
// "ResumoImportNFSe.txt" in the user's data folder.
QString ArquivoResumoImportacaoNFSe();
// Writes the lines (UTF-8, one per line), an older file deleted first.
bool GravaResumoImportacaoNFSe(const QString& arquivo, const QStringList& linhas);
// "Importação realizada com advertência(s) !" or "Importação realizada com sucesso !".
QString MensagemFinalImportacaoNFSe(const ResultadoImportacaoNFSe& r);

// The São Paulo text export converted into NFS-e documents: the converter
// writes one XML file per record into the folder and answers their names.
// Installed by its subsystem; "not available" until then.
class ConversaoTxtNFSeSP {
public:
    virtual ~ConversaoTxtNFSeSP() = default;
    virtual QStringList converte(const QStringList& arquivos, const QString& pasta) = 0;
};

} // namespace lavrix::expenses
